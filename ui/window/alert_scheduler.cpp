// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/window/alert_scheduler.hpp"

#include "core/records/events.hpp"

#include <QTimer>
#include <QtDebug>

#include <algorithm>
#include <utility>

namespace harnoly::ui {
namespace {

// Runs reminders as a loop around one single-shot timer. start() makes the planner, which reads
// events through this function; check() asks it what is due, keeps the minute looked up to, hands
// the notes to the notifier and ends in _plan(), which sets the timer whose timeout calls check()
// again. Before start(), check() and replan() do nothing. Exceptions from the records are logged,
// and the loop goes on.
std::vector<database::EventRecord> records_between(Date from, Date to) {
    return database::get_events_between(from, to);
}

}  // namespace

database::LocalMinute local_minute(const QDateTime& time) {
    const QDateTime local = time.toLocalTime();
    const QDate d = local.date();
    const Date day = date::make(d.year(), static_cast<unsigned>(d.month()), static_cast<unsigned>(d.day()));
    // The date's fields are taken as local days with no time zone arithmetic, and seconds are
    // dropped: 14:37:52 gives 14:37.
    return database::LocalMinute{std::chrono::local_days{std::chrono::sys_days{day}.time_since_epoch()}} +
           std::chrono::hours{local.time().hour()} + std::chrono::minutes{local.time().minute()};
}

AlertScheduler::AlertScheduler(AlertNotifier* notifier, QObject* parent, Clock clock)
    : QObject(parent), _notifier(notifier), _clock(std::move(clock)), _timer(new QTimer(this)) {
    _notifier->setParent(this);
    _timer->setSingleShot(true);
    // A coarse timer may be 5 % late: fifteen seconds on a five-minute sleep.
    _timer->setTimerType(Qt::PreciseTimer);
    connect(_timer, &QTimer::timeout, this, &AlertScheduler::check);
    connect(_notifier, &AlertNotifier::opened, this, &AlertScheduler::day_opened);
}

void AlertScheduler::start() {
    try {
        _planner.emplace(&records_between, database::alerts_checked_until());
    } catch (const std::exception& e) {
        qWarning("Harnoly: alerts missed while closed cannot be read: %s", e.what());
        _planner.emplace(&records_between, std::nullopt);
    }
    check();
}

void AlertScheduler::replan() {
    if (_planner)
        _plan(_clock());
}

void AlertScheduler::check() {
    if (!_planner)
        return;
    const QDateTime now = _clock();
    const database::LocalMinute minute = local_minute(now);
    try {
        const std::vector<database::DueAlert> due = _planner->due(minute);
        // Kept before anything is shown: an alert is rather lost to a crash than shown twice.
        _keep_checked();
        for (const AlertNote& note : alert_notes(due, minute))
            _notifier->notify(note);
    } catch (const std::exception& e) {
        qWarning("Harnoly: alerts could not be looked at: %s", e.what());
    }
    // Outside the try: the timer fires once for each start, so a failed look must still set it.
    _plan(now);
}

void AlertScheduler::_keep_checked() {
    if (!_keeping || !_planner->checked())
        return;
    try {
        database::set_alerts_checked_until(*_planner->checked());
    } catch (const std::exception& e) {
        // A read-only file: this run still shows each alert once.
        qWarning("Harnoly: the time alerts were looked at cannot be kept: %s", e.what());
        // Later checks skip the write, so the warning comes once in a run.
        _keeping = false;
    }
}

void AlertScheduler::_plan(const QDateTime& now) {
    try {
        _next = _planner->next(local_minute(now));
    } catch (const std::exception& e) {
        qWarning("Harnoly: the next alert could not be planned: %s", e.what());
        // With no next alert the sleep is the full five minutes, after which check() tries again.
        _next.reset();
    }
    qint64 sleep = kMaxSleepMs;
    if (_next) {
        const qint64 minutes = (*_next - local_minute(now)).count();
        // To the start of the alert's minute, from where in the present minute the clock stands.
        const qint64 into_minute =
            now.toLocalTime().time().second() * 1000LL + now.toLocalTime().time().msec();
        // At 10:01:20.500, an alert at 10:03 is 2 minutes off: 120000 - 20500 = 99500 ms. One in
        // the present minute comes out at or below zero and is clamped to 0.
        sleep = std::clamp<qint64>(minutes * 60'000 - into_minute, 0, kMaxSleepMs);
    }
    _timer->start(static_cast<int>(sleep));
}

// The length the timer was set to, not the time left.
int AlertScheduler::sleep_ms() const { return _timer->isActive() ? _timer->interval() : -1; }

}  // namespace harnoly::ui
