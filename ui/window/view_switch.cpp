// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/window/view_switch.hpp"

#include "text/lang.hpp"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QStackedWidget>

using namespace Qt::StringLiterals;

namespace harnoly::ui {

// Keeps a stacked widget and a group of exclusive menu entries in step. add makes the entry for a
// view and connects its trigger to show_view, which checks the action, swaps the page, moves the
// focus and emits switched. The current view is not stored but found by matching the stack's
// current widget against _entries. The menu's own entries must be there before construction, as
// the first of them marks where the views' entries end.
ViewSwitch::ViewSwitch(QStackedWidget* stack, QMenu* menu)
    : QObject(stack), _stack(stack), _menu(menu), _group(new QActionGroup(this)) {
    _group->setExclusive(true);
    const QList<QAction*> actions = menu->actions();
    _before = actions.isEmpty() ? nullptr : actions.first();
    menu->insertSeparator(_before);
}

QAction* ViewSwitch::add(const QString& key, const QString& term, const QKeySequence& shortcut,
                         QWidget* widget, DateView* view) {
    auto* action = new QAction(lang::t(term), _menu);
    action->setObjectName(key + u"_view_action"_s);
    action->setCheckable(true);
    action->setShortcut(shortcut);
    _group->addAction(action);
    // Before the separator that follows the views' entries.
    const QList<QAction*> actions = _menu->actions();
    // The separator stands just before _before, or last in a menu that began empty. With month,
    // separator and _before in the menu, indexOf gives 2, so the new action goes in at 1, after
    // month: views keep the order they were added in.
    const qsizetype separator = _before == nullptr ? actions.size() - 1 : actions.indexOf(_before) - 1;
    _menu->insertAction(actions.value(separator), action);
    if (_stack->indexOf(widget) < 0)
        _stack->addWidget(widget);
    _entries.push_back({key, term, action, widget, view});
    // The first view shows at once, without switched being emitted.
    if (_entries.size() == 1) {
        action->setChecked(true);
        _stack->setCurrentWidget(widget);
        _stack->setFocusProxy(widget);
    }
    connect(action, &QAction::triggered, this, [this, key] { show_view(key); });
    return action;
}

void ViewSwitch::show_view(const QString& key) {
    for (const Entry& entry : _entries) {
        if (entry.key != key)
            continue;
        // setChecked does not emit triggered, so this cannot call show_view again.
        entry.action->setChecked(true);
        if (_stack->currentWidget() == entry.widget)
            return;
        // Read before the swap, because the old page loses the focus once it is hidden.
        const bool had_focus = _stack->currentWidget() != nullptr && _stack->currentWidget()->hasFocus();
        _stack->setCurrentWidget(entry.widget);
        _stack->setFocusProxy(entry.widget);
        if (had_focus || _stack->window()->focusWidget() == nullptr)
            entry.widget->setFocus();
        emit switched(key);
        return;
    }
}

const ViewSwitch::Entry* ViewSwitch::_current_entry() const {
    for (const Entry& entry : _entries) {
        if (entry.widget == _stack->currentWidget())
            return &entry;
    }
    return nullptr;
}

DateView* ViewSwitch::current() const {
    const Entry* entry = _current_entry();
    return entry == nullptr ? nullptr : entry->view;
}

QString ViewSwitch::current_key() const {
    const Entry* entry = _current_entry();
    return entry == nullptr ? QString() : entry->key;
}

std::vector<DateView*> ViewSwitch::views() const {
    std::vector<DateView*> all;
    for (const Entry& entry : _entries)
        all.push_back(entry.view);
    return all;
}

void ViewSwitch::relabel() {
    for (const Entry& entry : _entries)
        entry.action->setText(lang::t(entry.term));
}

}  // namespace harnoly::ui
