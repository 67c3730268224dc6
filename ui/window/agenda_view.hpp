// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The agenda: the coming days as one list from a "from" date on, each listed
// day's heading (date, name, liturgical colour) over its events (time, title,
// place). It reads on into later weeks as it is scrolled.
#pragma once

#include "core/calendar/date.hpp"
#include "ui/window/date_view.hpp"

#include <QWidget>

class QDateEdit;
class QLabel;
class QListView;
class QModelIndex;
class QPushButton;

namespace harnoly::ui {

class AgendaModel;

// Keys in the list: arrows, Page Up/Down, Home/End move the current row
// (its day becomes the selected one), Enter opens the event as a double
// click does. The "today" button lists from today.
class AgendaView : public QWidget, public DateView {
    Q_OBJECT
public:
    explicit AgendaView(QWidget* parent = nullptr);

    // Each throws what the records throw, the list staying as it was.
    // Lists the days from `d` on, the date field showing `d`.
    void show_from(Date d);
    // Makes `d` the current day, showing it from its heading when it is
    // listed, else (or before anything is listed) listing from `d` on;
    // emits nothing.
    void select_date(Date d) override;
    // Reads the listed days again (the records changed), keeping the
    // current row's day and the scroll position.
    void refresh() override;
    // Takes the texts of the current language (the days read again).
    void relabel() override;
    // Takes the colours of the current theme; reads nothing.
    void restyle() override;

    Date from() const;
    AgendaModel* model() const { return _model; }

signals:
    // The current row moved to another day (by the user).
    void date_selected(harnoly::Date d);
    // An event of `d` was changed in the dialog.
    void events_changed(harnoly::Date d);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _build();
    void _connect();
    void _on_current_changed(const QModelIndex& current);
    void _open(const QModelIndex& index);
    void _set_current(int row);

    AgendaModel* _model = nullptr;
    QLabel* from_lbl = nullptr;
    QDateEdit* from_edit = nullptr;
    QPushButton* today_btn = nullptr;
    QListView* agenda_list = nullptr;
    bool _quiet = false;   // the current row moved by the program: nothing emitted
    bool _listed = false;  // show_from has listed something
};

}  // namespace harnoly::ui
