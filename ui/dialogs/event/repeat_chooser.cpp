// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/dialogs/event/repeat_chooser.hpp"

#include "core/calendar/day_names.hpp"
#include "core/records/recurrence.hpp"
#include "text/lang.hpp"
#include "text/qt_date.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace harnoly::ui {
namespace {

// The entries of the repeat list, in order.
enum Kind { none, daily, weekly, monthly_day, monthly_nth, monthly_last, yearly, custom };
// These values are also the positions in the end list, so _add_end has to add its entries in this
// order. Kind differs: its values travel as item data, because some of its entries can be absent.
enum EndKind { never, until_date, after_count };

// The weekday name of `d` in the current language: "일요일" / "Sunday".
QString weekday_name(Date d) {
    // QLocale counts Monday as 1 up to Sunday as 7, while weekday_index counts from Monday as 0,
    // hence the 1 added.
    if (lang::is_en())
        return QLocale(QLocale::English).dayName(date::weekday_index(d) + 1);
    return lang::weekdays().at(date::sunday_first_index(d)) + u"요일"_s;
}

}  // namespace

// The lists are connected only after _build has made every row, because _update_visibility touches
// all of them.
RepeatChooser::RepeatChooser(Date start, QWidget* parent) : QWidget(parent), _start(start) {
    _build();
    _update_visibility();
    connect(kind, &QComboBox::currentIndexChanged, this, &RepeatChooser::_update_visibility);
    connect(end_kind, &QComboBox::currentIndexChanged, this, &RepeatChooser::_update_visibility);
}

void RepeatChooser::set_start(Date start) {
    // The old start is kept for _tick_start_weekday, while _fill_kinds below already words its
    // entries from the new one.
    const Date previous = std::exchange(_start, start);
    const int chosen = _chosen_kind();
    // Moving from the 25th to the 18th of a 31-day month loses the "last" entry, so the choice
    // becomes the numbered weekday, here the third.
    _fill_kinds(chosen == monthly_last && !recurrence::last_of_its_weekday(start) ? monthly_nth : chosen);
    _tick_start_weekday(previous);
    // _fill_kinds blocks the list's signals, so the rows and the note are brought up to date by
    // hand.
    _update_visibility();
}

// Reads the entry's data, not its position: without "last" in the list, yearly and custom move up
// by one.
int RepeatChooser::_chosen_kind() const { return kind->currentData().toInt(); }

// The start's weekday is always among the weekly days; the old one goes
// when it was the only one.
void RepeatChooser::_tick_start_weekday(Date previous) {
    const auto own = static_cast<std::size_t>(date::weekday_index(_start));
    const auto old = static_cast<std::size_t>(date::weekday_index(previous));
    // Counted before any box changes. With only Tuesday ticked, a move to Thursday clears Tuesday
    // and ticks Thursday; with Tuesday and Friday ticked, both stay and Thursday joins them.
    const bool old_alone = std::count_if(weekday_boxes.begin(), weekday_boxes.end(),
                                         [](QCheckBox* b) { return b->isChecked(); }) == 1 &&
                           weekday_boxes[old]->isChecked();
    if (old_alone)
        weekday_boxes[old]->setChecked(false);
    // The previous start's box was locked, so all are unlocked before the new one is locked.
    for (QCheckBox* box : weekday_boxes)
        box->setEnabled(true);
    weekday_boxes[own]->setChecked(true);
    // Locked so the user cannot untick it; that also keeps the list of weekly days from being
    // empty in rule().
    weekday_boxes[own]->setEnabled(false);
}

void RepeatChooser::_build() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    _add_kinds(layout);
    _add_interval(layout);
    _add_weekdays(layout);
    _add_end(layout);
}

void RepeatChooser::_add_kinds(QBoxLayout* layout) {
    kind = new QComboBox(this);
    kind->setObjectName(u"repeat_kind"_s);
    _fill_kinds(none);
    layout->addWidget(kind);
    start_note = new QLabel(this);
    start_note->setObjectName(u"repeat_start_note"_s);
    start_note->setTextFormat(Qt::PlainText);
    start_note->setWordWrap(true);
    start_note->hide();
    layout->addWidget(start_note);
}

// Each entry carries its kind; "last" is there only when the start is the last.
void RepeatChooser::_fill_kinds(int chosen) {
    // Clearing and refilling changes the current index, which would run _update_visibility on a
    // half-filled list. Callers refresh the rows themselves afterwards.
    const QSignalBlocker quiet(kind);
    kind->clear();
    const int nth = recurrence::week_of_month(_start);
    const QString weekday = weekday_name(_start);
    kind->addItem(lang::t(u"repeat_none"_s), none);
    kind->addItem(lang::t(u"repeat_daily"_s), daily);
    kind->addItem(lang::t(u"repeat_weekly"_s), weekly);
    kind->addItem(lang::t(u"repeat_monthly_day"_s, {{u"day"_s, date::day_of(_start)}}), monthly_day);
    kind->addItem(
        lang::t(u"repeat_monthly_nth"_s, {{u"n"_s, nth},
                                          {u"nth"_s, QString::fromStdString(names::ordinal_en(nth))},
                                          {u"weekday"_s, weekday}}),
        monthly_nth);
    if (recurrence::last_of_its_weekday(_start))
        kind->addItem(lang::t(u"repeat_monthly_last"_s, {{u"weekday"_s, weekday}}), monthly_last);
    kind->addItem(lang::t(u"repeat_yearly"_s), yearly);
    // Offered only while a stored rule is being kept, so _custom_rule has to be set before this
    // runs.
    if (!_custom_rule.empty())
        kind->addItem(lang::t(u"repeat_custom"_s), custom);
    // findData() gives -1 for a kind that is not in the list; the maximum turns that into 0, the
    // "none" entry.
    kind->setCurrentIndex(std::max(0, kind->findData(chosen)));
}

void RepeatChooser::_add_interval(QBoxLayout* layout) {
    auto* interval_row = new QHBoxLayout;
    interval_label = new QLabel(lang::t(u"repeat_every"_s), this);
    interval_label->setTextFormat(Qt::PlainText);
    interval = new QSpinBox(this);
    interval->setObjectName(u"repeat_interval"_s);
    interval->setRange(1, 99);
    interval_row->addWidget(interval_label);
    interval_row->addWidget(interval);
    interval_row->addStretch();
    layout->addLayout(interval_row);
}

// Monday first, as the rules count; the event's own weekday ticked.
void RepeatChooser::_add_weekdays(QBoxLayout* layout) {
    weekday_row = new QWidget(this);
    auto* weekdays_layout = new QHBoxLayout(weekday_row);
    weekdays_layout->setContentsMargins(0, 0, 0, 0);
    const QStringList names = lang::weekdays();  // Sunday first
    for (int i = 0; i < 7; ++i) {
        // Turns the Sunday-first names into Monday-first boxes: i = 0 takes name 1, Monday, and i
        // = 6 takes name 0, Sunday.
        auto* box = new QCheckBox(names.at((i + 1) % 7), weekday_row);
        box->setObjectName(u"repeat_weekday_%1"_s.arg(i));
        weekday_boxes[static_cast<std::size_t>(i)] = box;
        weekdays_layout->addWidget(box);
    }
    // Needs all seven boxes to exist. None is ticked yet, so passing the start as its own previous
    // date simply ticks and locks its box.
    _tick_start_weekday(_start);
    layout->addWidget(weekday_row);
}

void RepeatChooser::_add_end(QBoxLayout* layout) {
    auto* end_row = new QHBoxLayout;
    end_kind = new QComboBox(this);
    end_kind->setObjectName(u"repeat_end"_s);
    end_kind->addItems({lang::t(u"end_never"_s), lang::t(u"end_until"_s), lang::t(u"end_count"_s)});
    until = new QDateEdit(to_qdate(_start), this);
    until->setObjectName(u"repeat_until"_s);
    until->setCalendarPopup(true);
    until->setDisplayFormat(u"yyyy-MM-dd"_s);
    count = new QSpinBox(this);
    count->setObjectName(u"repeat_count"_s);
    count->setRange(1, 999);
    count->setValue(10);
    end_row->addWidget(end_kind);
    end_row->addWidget(until);
    end_row->addWidget(count);
    end_row->addStretch();
    layout->addLayout(end_row);
}

// A custom rule hides the interval and end rows as "none" does, since rule() returns its text
// whole and reads none of those fields. Hidden fields keep their values and show them again when
// another kind is picked.
void RepeatChooser::_update_visibility() {
    const int chosen = _chosen_kind();
    const bool repeats = chosen != none && chosen != custom;
    interval_label->setVisible(repeats);
    interval->setVisible(repeats);
    weekday_row->setVisible(chosen == weekly);
    end_kind->setVisible(repeats);
    until->setVisible(repeats && end_kind->currentIndex() == until_date);
    count->setVisible(repeats && end_kind->currentIndex() == after_count);
    _update_note();
}

void RepeatChooser::_update_note() {
    // Only a kept rule can pass the start by; the other kinds are built around the start and need
    // no note.
    const bool passed_by =
        _chosen_kind() == custom && !recurrence::rule_falls_on_start(_custom_rule, _start, "");
    start_note->setVisible(passed_by);
    if (passed_by)
        start_note->setText(lang::t(u"repeat_start_note"_s, {{u"date"_s, lang::fmt_date(_start)}}));
}

// Splits a rule into the fields when recurrence::choice_of can read it against the current start,
// and otherwise keeps its text for the "custom" entry. It ends early for an empty or a custom
// rule, leaving the interval, weekday and end fields as they were.
void RepeatChooser::set_rule(const std::string& rule, bool timed) {
    // Cleared first, so that a rule kept from an earlier call is not offered again.
    _custom_rule.clear();
    const std::optional<recurrence::RuleChoice> choice =
        rule.empty() ? std::nullopt : recurrence::choice_of(rule, _start, timed);
    if (!rule.empty() && !choice)
        _custom_rule = rule;
    // For a rule that was read, "custom" is not in the list, so this falls back to "none" until
    // the matching kind is picked below.
    _fill_kinds(rule.empty() ? none : custom);
    _update_visibility();
    if (!choice)
        return;
    using recurrence::Frequency;
    int index = yearly;
    switch (choice->frequency) {
        case Frequency::daily:
            index = daily;
            break;
        case Frequency::weekly:
            index = weekly;
            break;
        case Frequency::monthly:
            // A week of 0 means the day number, as in "the 15th"; -1 means the last such weekday;
            // other values mean the numbered weekday.
            index = choice->week_of_month == 0    ? monthly_day
                    : choice->week_of_month == -1 ? monthly_last
                                                  : monthly_nth;
            break;
        case Frequency::yearly:
            index = yearly;
            break;
    }
    kind->setCurrentIndex(kind->findData(index));
    interval->setValue(choice->interval);
    // Boxes left ticked from an earlier rule would otherwise be added to this one's days.
    for (QCheckBox* box : weekday_boxes)
        box->setChecked(false);
    for (const int day : choice->weekdays)
        weekday_boxes[static_cast<std::size_t>(day)]->setChecked(true);
    // Ticks and locks the start's weekday again after the clearing above; a rule without weekdays
    // ends up with that box alone.
    _tick_start_weekday(_start);
    if (choice->until) {
        end_kind->setCurrentIndex(until_date);
        until->setDate(to_qdate(*choice->until));
    } else if (choice->count) {
        end_kind->setCurrentIndex(after_count);
        count->setValue(*choice->count);
    } else {
        end_kind->setCurrentIndex(never);
    }
}

// The reverse of set_rule: gathers the visible choices into a RuleChoice and has
// recurrence::build_rule write the text. "None" and "custom" return before the interval and end
// fields are read.
std::string RepeatChooser::rule(bool timed) const {
    using recurrence::Frequency;
    recurrence::RuleChoice choice;
    switch (_chosen_kind()) {
        case none:
            return {};
        case custom:
            return _custom_rule;
        case daily:
            choice.frequency = Frequency::daily;
            break;
        case weekly:
            choice.frequency = Frequency::weekly;
            // Days are gathered in rising order from Monday as 0, so Tuesday and Friday give 1 and
            // 4.
            for (int i = 0; i < 7; ++i) {
                if (weekday_boxes[static_cast<std::size_t>(i)]->isChecked())
                    choice.weekdays.push_back(i);
            }
            break;
        case monthly_day:
            choice.frequency = Frequency::monthly;
            break;
        case monthly_nth:
            choice.frequency = Frequency::monthly;
            // Taken from the start as it is now, so the rule follows a date changed through
            // set_start.
            choice.week_of_month = recurrence::week_of_month(_start);
            break;
        case monthly_last:
            choice.frequency = Frequency::monthly;
            choice.week_of_month = -1;
            break;
        default:
            choice.frequency = Frequency::yearly;
            break;
    }
    choice.interval = interval->value();
    // The end list has one current entry, so a rule gets a last date or a count but not both;
    // "never" sets neither.
    if (end_kind->currentIndex() == until_date)
        choice.until = from_qdate(until->date());
    if (end_kind->currentIndex() == after_count)
        choice.count = count->value();
    return recurrence::build_rule(choice, _start, timed);
}

}  // namespace harnoly::ui
