// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/window/events_section.hpp"

#include "core/records/recurrence.hpp"
#include "palette/theme.hpp"
#include "text/lang.hpp"
#include "text/qt_text.hpp"
#include "ui/parts/ask.hpp"
#include "ui/parts/error_report.hpp"
#include "ui/parts/restyle.hpp"
#include "ui/parts/section_title.hpp"
#include "ui/parts/sheets.hpp"
#include "ui/window/event_add.hpp"
#include "ui/window/event_edit.hpp"
#include "ui/window/event_row_text.hpp"
#include "ui/window/event_undo.hpp"
#include "ui/window/panel_parts.hpp"

#include <QColor>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace harnoly::ui {

// Lists one day's events and lets the user add, edit or delete them. show_events sets the day and
// fills the list; each row stores its index into _events, and the buttons, a double click and the
// Delete key find their event through it. After a stored change the list is read again from the
// records and events_changed is emitted. Until a day has been shown, the three actions do nothing.
EventsSection::EventsSection(QWidget* panel) : PanelSection(panel) {
    QVBoxLayout* layout = column();
    _title = add_title(u"sec_events"_s);
    event_list = new QListWidget(panel);
    event_list->setObjectName(u"event_list"_s);
    event_list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // One line each: a crowded day's thousands of rows are not measured one by one.
    event_list->setUniformItemSizes(true);
    set_font(event_list, 12);
    layout->addWidget(event_list);
    // The list is still empty here, so it starts two rows tall.
    _fit_event_list();

    auto* event_buttons = new QHBoxLayout;
    event_buttons->setSpacing(6);
    add_event_btn = new QPushButton(lang::t(u"add_event"_s), panel);
    add_event_btn->setObjectName(u"add_event_btn"_s);
    edit_event_btn = new QPushButton(lang::t(u"edit_event"_s), panel);
    edit_event_btn->setObjectName(u"edit_event_btn"_s);
    del_event_btn = new QPushButton(lang::t(u"delete"_s), panel);
    del_event_btn->setObjectName(u"del_event_btn"_s);
    event_buttons->addWidget(add_event_btn);
    event_buttons->addWidget(edit_event_btn);
    event_buttons->addWidget(del_event_btn);
    event_buttons->addStretch();
    layout->addLayout(event_buttons);

    connect(add_event_btn, &QPushButton::clicked, this, &EventsSection::_add_event);
    connect(edit_event_btn, &QPushButton::clicked, this, &EventsSection::_edit_event);
    connect(event_list, &QListWidget::itemDoubleClicked, this, &EventsSection::_edit_event);
    connect(del_event_btn, &QPushButton::clicked, this, &EventsSection::_delete_event);
    event_list->installEventFilter(this);
}

// The day is set before the rows are filled, because the repeat note on a row is worked out from
// it.
void EventsSection::show_events(Date day, const std::vector<database::EventRecord>& events) {
    _day = day;
    _list(events);
}

// Replaces the rows and _events together, since the index kept in a row is only right for the
// vector it was filled from. Pointers from _chosen_event() end here.
void EventsSection::_list(const std::vector<database::EventRecord>& events) {
    event_list->clear();
    _events = events;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const database::EventRecord& event = events[i];
        auto* item = new QListWidgetItem(event_row_text(event), event_list);
        item->setData(Qt::UserRole, QVariant::fromValue(static_cast<qulonglong>(i)));
        // A refused rule's error takes the tooltip first. Otherwise a series whose rule doesn't
        // fall on the listed day gets a note naming that day.
        if (!event.rule_error.empty())
            item->setToolTip(qt_text(event.rule_error));
        else if (_day && !event.rule.empty() &&
                 !recurrence::rule_falls_on_start(event.rule, *_day, event.start_time))
            item->setToolTip(lang::t(u"repeat_start_note"_s, {{u"date"_s, lang::fmt_date(*_day)}}));
    }
    _colour_rows();
    _fit_event_list();
}

// Each row in its event's colour, made readable in the current theme; a
// colour that does not parse keeps the list's own text colour.
void EventsSection::_colour_rows() {
    for (int row = 0; row < event_list->count(); ++row) {
        QListWidgetItem* item = event_list->item(row);
        const auto index = static_cast<std::size_t>(item->data(Qt::UserRole).toULongLong());
        // An index outside _events gives an invalid colour, handled like one that does not parse.
        const QColor colour =
            index < _events.size() ? QColor::fromString(qt_text(_events[index].color)) : QColor();
        // The empty variant also removes a colour set earlier.
        item->setData(Qt::ForegroundRole,
                      colour.isValid() ? QVariant(theme::list_text_colour(colour)) : QVariant());
    }
}

// Gives a pointer into _events, good until the list is next filled; a caller that needs the event
// for longer copies it.
const database::EventRecord* EventsSection::_chosen_event() const {
    const QListWidgetItem* item = event_list->currentItem();
    if (item == nullptr || !_day)
        return nullptr;
    const auto index = static_cast<std::size_t>(item->data(Qt::UserRole).toULongLong());
    return index < _events.size() ? &_events[index] : nullptr;
}

// Between two and eight rows tall, plus the frame and 6 pixels. With rows of 20 pixels and a frame
// of 1, five events give 5 * 20 + 2 + 6 = 108 and twelve give 8 * 20 + 2 + 6 = 168. An empty list
// has no row to measure, so the font's height stands in.
void EventsSection::_fit_event_list() {
    constexpr int kMinRows = 2;
    constexpr int kMaxRows = 8;  // beyond, the list scrolls
    const int rows = std::clamp(event_list->count(), kMinRows, kMaxRows);
    const int row_height =
        event_list->count() > 0 ? event_list->sizeHintForRow(0) : event_list->fontMetrics().height() + 4;
    event_list->setFixedHeight(rows * row_height + 2 * event_list->frameWidth() + 6);
}

// The Delete key on the event list deletes as the button does (asking first).
bool EventsSection::eventFilter(QObject* watched, QEvent* event) {
    if (watched == event_list && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Delete)) {
        _delete_event();
        // The key is used up here and does not reach the list as well.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// Needs _day to be set; the actions that lead here have checked it.
void EventsSection::_refresh_events() { _list(database::get_events(*_day)); }

void EventsSection::_add_event() {
    if (!_day)
        return;
    if (add_event_dialog(panel(), *_day))
        _after_event_change(FailedAction::add_event);
}

void EventsSection::_edit_event() {
    const database::EventRecord* chosen = _chosen_event();
    // The record is passed by value, so the dialog does not depend on _events.
    if (chosen != nullptr && edit_shown_event(panel(), *chosen, *_day))
        _after_event_change(FailedAction::edit_event);
}

void EventsSection::_delete_event() {
    const database::EventRecord* chosen = _chosen_event();
    if (chosen == nullptr)
        return;
    // Copied, because the pointer would not outlive a refill of _events while the question is
    // open.
    const database::EventRecord event = *chosen;
    // An event of several days is skipped by the day it begins on: one of 3 to 5 March, deleted
    // from the panel of 5 March, is taken out at 3 March.
    const Date day = date::parse_date_key(event.start_date).value_or(*_day);
    const QString title = qt_text(event.title);
    const bool in_series = !event.rule.empty();
    const int answer =
        in_series ? ask(panel(), lang::t(u"ask_scope_delete"_s, {{u"title"_s, title}}),
                        {lang::t(u"scope_this"_s), lang::t(u"scope_series"_s), lang::t(u"dlg_cancel"_s)})
                  : ask(panel(), lang::t(u"ask_delete"_s, {{u"title"_s, title}}),
                        {lang::t(u"delete"_s), lang::t(u"dlg_cancel"_s)});
    // Answer 0 goes ahead in both questions. Answer 1 is the whole series in the first but cancel
    // in the second, so it counts only for a series.
    if (answer != 0 && !(in_series && answer == 1))
        return;
    const bool done = report_failure(panel(), FailedAction::delete_event, [&] {
        event_undo().run({event.id}, [&] {
            if (in_series && answer == 0) {
                database::skip_occurrence(event.series_id, day);
            } else {
                database::delete_event(event.id);
            }
            // Deleting makes no events, so the undo list gets no further ids.
            return std::vector<std::int64_t>{};
        });
    });
    if (done)
        _after_event_change(FailedAction::delete_event);
}

// The list shows the stored events again and the grid hears of the change.
void EventsSection::_after_event_change(FailedAction action) {
    const Date day = *_day;
    report_failure(panel(), action, [this] { _refresh_events(); });
    // Sent even when the refresh above failed, since the change itself is already stored.
    emit events_changed(day);
}

void EventsSection::relabel() {
    _title->relabel();
    add_event_btn->setText(lang::t(u"add_event"_s));
    edit_event_btn->setText(lang::t(u"edit_event"_s));
    del_event_btn->setText(lang::t(u"delete"_s));
}

void EventsSection::restyle() {
    namespace sheets = theme::sheets;
    _title->restyle();
    // The readable shade depends on the theme, so the rows are coloured again from their events.
    _colour_rows();
    set_style(add_event_btn, sheets::button(sheets::Button::accent));
    set_style(edit_event_btn, sheets::button(sheets::Button::accent));
    set_style(del_event_btn, sheets::button(sheets::Button::danger));
}

}  // namespace harnoly::ui
