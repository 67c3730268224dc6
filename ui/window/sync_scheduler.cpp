// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/window/sync_scheduler.hpp"

#include <QThread>

#include <exception>
#include <utility>

namespace harnoly::ui {

// Runs sync jobs one at a time in a worker thread. Both timers, start and sync_now go through
// _request, which calls _run at once or, while a worker exists, sets _again so that one more run
// follows, however many requests came. run_guarded turns a throw into a failed outcome, and
// _finish collects the outcome, clears the worker and emits sync_finished before any repeat.
SyncOutcome run_guarded(const SyncJob& job) {
    SyncOutcome failed{.state = SyncOutcome::State::failed};
    try {
        return job();
    } catch (const std::exception& e) {
        failed.error = QString::fromUtf8(e.what());
    } catch (...) {
        failed.error = QStringLiteral("an unexpected failure");
    }
    return failed;
}

SyncScheduler::SyncScheduler(SyncJob job, Timing timing, QObject* parent)
    : QObject(parent), _job(std::move(job)) {
    set_timing(timing);
    _debounce.setSingleShot(true);
    connect(&_period, &QTimer::timeout, this, &SyncScheduler::_request);
    connect(&_debounce, &QTimer::timeout, this, &SyncScheduler::_request);
}

void SyncScheduler::set_timing(Timing timing) {
    _period.setInterval(timing.period);
    _debounce.setInterval(timing.debounce);
}

SyncScheduler::~SyncScheduler() {
    if (_worker != nullptr) {
        _worker->wait();
        delete _worker;
    }
}

void SyncScheduler::start() {
    _started = true;
    _period.start();
    _request();
}

void SyncScheduler::changed() {
    if (_started)
        _debounce.start();
}

void SyncScheduler::sync_now() {
    _asked = true;
    _request();
}

void SyncScheduler::_request() {
    // The run about to start, or the one noted in _again, covers the changes the debounce was
    // waiting on.
    _debounce.stop();
    if (_worker != nullptr) {
        _again = true;
        return;
    }
    _run();
}

// The worker gets its own copy of the job and writes only the outcome,
// which this thread reads after the worker has ended.
void SyncScheduler::_run() {
    // Clearing _asked here lets a sync_now during this run mark the next one.
    _running_asked = std::exchange(_asked, false);
    _outcome = std::make_shared<SyncOutcome>();
    _worker = QThread::create([job = _job, outcome = _outcome] { *outcome = run_guarded(job); });
    _worker->setObjectName(QStringLiteral("sync_worker"));
    connect(_worker, &QThread::finished, this, &SyncScheduler::_finish);
    emit sync_started();
    _worker->start();
}

void SyncScheduler::_finish() {
    _worker->wait();
    delete _worker;
    _worker = nullptr;
    SyncOutcome outcome = *_outcome;
    outcome.asked = _running_asked;
    _outcome.reset();
    const bool again = std::exchange(_again, false);
    emit sync_finished(outcome);
    // A slot on sync_finished may already have started a worker through sync_now; a second _run
    // would overwrite its pointer.
    if (again && _worker == nullptr)
        _run();
}

}  // namespace harnoly::ui
