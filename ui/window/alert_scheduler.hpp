// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Reminders while the program runs: a timer set to the next alert (looking
// again at least every few minutes, so that a machine waking from sleep
// catches up soon), planned again whenever the records change; each alert
// shown once through the notifier, and the minute looked up to kept in the
// records, so that a start shows once what fell due while it was closed.
#pragma once

#include "core/records/alert_plan.hpp"
#include "ui/window/alert_notifier.hpp"

#include <QDateTime>
#include <QObject>

#include <functional>
#include <optional>

class QTimer;

namespace harnoly::ui {

// The longest the timer sleeps.
inline constexpr int kMaxSleepMs = 5 * 60 * 1000;

// `time` on the local wall clock, to the minute.
database::LocalMinute local_minute(const QDateTime& time);

class AlertScheduler : public QObject {
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    // Takes `notifier` as its child. The clock is the system's unless a test
    // gives its own.
    AlertScheduler(AlertNotifier* notifier, QObject* parent, Clock clock = &QDateTime::currentDateTime);

    // The first look: what fell due since the previous run (kCatchUpDays at
    // most), then the timer.
    void start();
    // The records changed: the timer is set again.
    void replan();
    // Shows what fell due by the clock's present and sets the timer; the
    // timer calls it.
    void check();

    // When the next alert falls due, as last planned; no value for none within the plan.
    std::optional<database::LocalMinute> next_alert() const { return _next; }
    // How long the timer sleeps, in milliseconds; below 0 when it is stopped.
    int sleep_ms() const;

signals:
    // An alert's note was opened: the window shows its day.
    void day_opened(harnoly::Date day);

private:
    void _plan(const QDateTime& now);
    void _keep_checked();

    AlertNotifier* _notifier;
    Clock _clock;
    QTimer* _timer;
    std::optional<database::AlertPlanner> _planner;
    std::optional<database::LocalMinute> _next;
    bool _keeping = true;  // false once the records refused the check time
};

}  // namespace harnoly::ui
