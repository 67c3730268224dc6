// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The window's views of the calendar (month, week, agenda) in one stacked
// area, each chosen from the View menu by its own entry and shortcut; one
// of them shows at a time.
#pragma once

#include "ui/window/date_view.hpp"

#include <QKeySequence>
#include <QObject>
#include <QString>

#include <vector>

class QAction;
class QActionGroup;
class QMenu;
class QStackedWidget;
class QWidget;

namespace harnoly::ui {

class ViewSwitch : public QObject {
    Q_OBJECT
public:
    // The views stand in `stack`; their entries go at the top of `menu`.
    ViewSwitch(QStackedWidget* stack, QMenu* menu);

    // Adds `widget` (in the stack), which is `view`, under `key` (as the
    // preferences keep it), its entry named by the text `term`.
    QAction* add(const QString& key, const QString& term, const QKeySequence& shortcut, QWidget* widget,
                 DateView* view);
    // Shows the view of `key`; an unknown key changes nothing. Emits switched when another view shows.
    void show_view(const QString& key);

    DateView* current() const;
    QString current_key() const;
    // Every view, for the language and the theme.
    std::vector<DateView*> views() const;
    void relabel();

signals:
    void switched(const QString& key);

private:
    struct Entry {
        QString key;
        QString term;
        QAction* action;
        QWidget* widget;
        DateView* view;
    };
    const Entry* _current_entry() const;

    QStackedWidget* _stack;
    QMenu* _menu;
    QAction* _before;  // the menu's first entry before the views were added
    QActionGroup* _group;
    std::vector<Entry> _entries;
};

}  // namespace harnoly::ui
