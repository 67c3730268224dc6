// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// When the shared calendar syncs: at start, every five minutes while the
// window is open, a moment after the last of a run of changes, and on
// demand. Each sync runs in a thread of its own, so the network never holds
// the window; its outcome comes back to the window's thread as a value, and
// nothing it throws goes further than the thread.
#pragma once

#include "core/sync/public_feed.hpp"
#include "core/sync/sync_run.hpp"

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <utility>

class QThread;

namespace harnoly::ui {

// What one sync came to.
struct SyncOutcome {
    enum class State {
        not_set_up,  // no shared calendar: nothing was tried
        done,
        failed,  // nothing here was changed by the failed step; the next sync picks up
    };
    // (Every member has an initializer, so designated initializers may name a few.)
    State state = State::not_set_up;
    sync::SyncReport report{};        // when done
    sync::PublishReport published{};  // when done and a public collection is set
    QString error{};                  // when failed: why, as the sync or the keyring said it
    bool no_password = false;         // failed before any request: the keyring gave no password
    int pending = 0;                  // changes here still waiting to be sent
    bool asked = false;               // the user asked for this sync (Sync now), not a timer

    // The sync changed what this machine shows.
    bool changed_here() const {
        return state == State::done &&
               (report.received > 0 || report.removed_here > 0 || !report.conflicts.empty());
    }
};

// One whole sync, run in the worker thread. It may throw; the scheduler
// turns a throw into a failed outcome.
using SyncJob = std::function<SyncOutcome()>;

class SyncScheduler : public QObject {
    Q_OBJECT
public:
    struct Timing {
        std::chrono::milliseconds period = std::chrono::minutes(5);
        // Changes this close together make one sync.
        std::chrono::milliseconds debounce = std::chrono::seconds(5);
    };

    SyncScheduler(SyncJob job, Timing timing, QObject* parent = nullptr);
    // Waits for a sync still running: its last step is written whole.
    ~SyncScheduler() override;

    void set_job(SyncJob job) { _job = std::move(job); }
    void set_timing(Timing timing);
    // Syncs now, then every period. Before it, only sync_now syncs.
    void start();
    // An event changed here: once started, a sync follows when the changes
    // stop for the debounce time.
    void changed();
    // Syncs now, as the user asked; while a sync runs, one more follows it.
    void sync_now();
    bool running() const { return _worker != nullptr; }

signals:
    void sync_started();
    void sync_finished(const harnoly::ui::SyncOutcome& outcome);

private:
    // A sync now, or one more after the running one.
    void _request();
    void _run();
    void _finish();

    SyncJob _job;
    QTimer _period;
    QTimer _debounce;
    QThread* _worker = nullptr;
    std::shared_ptr<SyncOutcome> _outcome;  // written by the worker, read once it ended
    bool _again = false;
    bool _asked = false;          // the next sync was asked for by the user
    bool _running_asked = false;  // the running one was
    bool _started = false;
};

// Runs `job`, catching whatever it throws into a failed outcome.
SyncOutcome run_guarded(const SyncJob& job);

}  // namespace harnoly::ui
