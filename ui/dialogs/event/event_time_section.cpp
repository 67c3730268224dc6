// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The event dialog's all-day box and its start and end times.
#include "ui/dialogs/event/event_time_section.hpp"

#include "text/lang.hpp"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QTimeEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace harnoly::ui {
namespace {

// Offers an all-day box, a start time and an optional end time, and hands the times in and out as
// text in this one format. The two boxes decide which fields are enabled and which times are
// reported; a field that is switched off keeps its value. Moving the start also moves the end,
// measured from the start remembered in _last_start.
const QString kTimeFormat = QStringLiteral("HH:mm");

}  // namespace

EventTimeSection::EventTimeSection(QWidget* parent) : EventDialogSection(parent) {
    add_caption(u"dlg_time"_s);
    auto* row = new QHBoxLayout;
    _all_day = new QCheckBox(lang::t(u"all_day"_s), this);
    _all_day->setObjectName(u"all_day_box"_s);
    _all_day->setChecked(true);
    _start = new QTimeEdit(QTime(10, 0), this);
    _start->setObjectName(u"start_edit"_s);
    _start->setDisplayFormat(kTimeFormat);
    _has_end = new QCheckBox(lang::t(u"dlg_until_time"_s), this);
    _has_end->setObjectName(u"end_box"_s);
    _end = new QTimeEdit(QTime(11, 0), this);
    _end->setObjectName(u"end_edit"_s);
    _end->setDisplayFormat(kTimeFormat);
    row->addWidget(_all_day);
    row->addWidget(_start);
    row->addWidget(_has_end);
    row->addWidget(_end);
    row->addStretch();
    rows()->addLayout(row);

    _update_enabled();
    // Set before the signal is connected: secsTo() from an unset QTime gives 0, so the first move
    // would otherwise drop the end onto the start.
    _last_start = _start->time();
    connect(_start, &QTimeEdit::timeChanged, this, &EventTimeSection::_keep_duration);
    connect(_all_day, &QCheckBox::toggled, this, &EventTimeSection::_update_enabled);
    // Connected after _update_enabled, so listeners to all_day_changed find the fields already
    // switched.
    connect(_all_day, &QCheckBox::toggled, this, &EventTimeSection::all_day_changed);
    connect(_has_end, &QCheckBox::toggled, this, &EventTimeSection::_update_enabled);
}

// The start goes in before the end because setting it runs _keep_duration. From 10:00-11:00, a
// stored 14:00-15:30 first moves the end to 15:00, then sets it to 15:30; the other way round the
// stored end would be shifted.
void EventTimeSection::show_times(const QString& start, const QString& end) {
    _all_day->setChecked(start.isEmpty());
    if (!start.isEmpty())
        _start->setTime(QTime::fromString(start, kTimeFormat));
    _has_end->setChecked(!end.isEmpty());
    if (!end.isEmpty())
        _end->setTime(QTime::fromString(end, kTimeFormat));
    _update_enabled();
}

bool EventTimeSection::timed() const { return !_all_day->isChecked(); }

QString EventTimeSection::start_time() const {
    return timed() ? _start->time().toString(kTimeFormat) : QString();
}

QString EventTimeSection::end_time() const {
    return timed() && _has_end->isChecked() ? _end->time().toString(kTimeFormat) : QString();
}

// Equal times pass: 10:00 to 10:00 is not before. Both times belong to one day, so 23:00 to 01:00
// counts as ending before the start.
bool EventTimeSection::ends_before_start() const {
    return timed() && _has_end->isChecked() && _end->time() < _start->time();
}

// With 10:00-11:00 shown, a start moved to 14:00 gives a duration of 3600 seconds and an end of
// 15:00. The end follows even while its box is unticked.
void EventTimeSection::_keep_duration(QTime start) {
    const int duration = _last_start.secsTo(_end->time());
    // Updated before the early return, so the next move is measured from the start now shown.
    _last_start = start;
    if (duration < 0)
        return;  // already wrong: the dialog says so, and the user sets the end
    const QTime end = start.addSecs(duration);
    // addSecs() wraps at midnight: 23:30 plus an hour is 00:30, which is less than the start, so
    // the end becomes 23:59. The next move then keeps 29 minutes.
    _end->setTime(end < start ? QTime(23, 59) : end);  // past midnight: the day's last minute
}

void EventTimeSection::_update_enabled() {
    _start->setEnabled(timed());
    _has_end->setEnabled(timed());
    _end->setEnabled(timed() && _has_end->isChecked());
}

}  // namespace harnoly::ui
