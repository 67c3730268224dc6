// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The day's events in the day panel.
#pragma once

#include "core/calendar/date.hpp"
#include "core/records/database.hpp"
#include "text/failed_action.hpp"
#include "ui/window/panel_parts.hpp"

#include <optional>
#include <vector>

class QListWidget;
class QPushButton;
class QWidget;

namespace harnoly::ui {

class ConflictCopyBar;
class SectionTitle;

// Under the events section's title: the day's events, one row each (a
// conflict copy marked, with its choice below while it is chosen), and the
// add, edit and delete buttons. Adding and editing open the event dialog;
// deleting asks first, and for an occurrence of a series both ask whether
// the change is for it alone or for the whole series.
class EventsSection : public PanelSection {
    Q_OBJECT
public:
    explicit EventsSection(QWidget* panel);

    // Lists `events`, those of `day`, in their order.
    void show_events(Date day, const std::vector<database::EventRecord>& events);
    void relabel();
    void restyle();

signals:
    // An event of `d` was added, changed or deleted.
    void events_changed(harnoly::Date d);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _list(const std::vector<database::EventRecord>& events);
    void _colour_rows();
    // The list as tall as its rows (within limits); the note box takes the rest.
    void _fit_event_list();
    void _refresh_events();
    // The event chosen in the list; none without a choice.
    const database::EventRecord* _chosen_event() const;
    void _add_event();
    void _edit_event();
    void _delete_event();
    void _after_event_change(FailedAction action);

    std::optional<Date> _day;                    // whose events are listed
    std::vector<database::EventRecord> _events;  // the list's rows, in order
    SectionTitle* _title = nullptr;
    QListWidget* event_list = nullptr;
    ConflictCopyBar* _conflict_bar = nullptr;  // shown while a conflict copy is chosen
    QPushButton* add_event_btn = nullptr;
    QPushButton* edit_event_btn = nullptr;
    QPushButton* del_event_btn = nullptr;
};

}  // namespace harnoly::ui
