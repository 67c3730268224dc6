// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The shared calendar's one line in the status bar: syncing, the last sync's
// time with what waits to be sent, or why the last sync failed. Empty and
// hidden while no shared calendar is set up, unless a sync was asked for.
#pragma once

#include "ui/window/sync_scheduler.hpp"

#include <QDateTime>
#include <QLabel>

#include <optional>

namespace harnoly::ui {

class SyncStatus : public QLabel {
    Q_OBJECT
public:
    // The line is cut to this many code points; the whole is its tool tip.
    static constexpr qsizetype kShownLength = 160;

    explicit SyncStatus(QWidget* parent = nullptr);

    void show_running();
    // `at`: when the sync ended.
    void show_outcome(const SyncOutcome& outcome, const QDateTime& at);
    // A change made here: the count waiting now.
    void show_pending(int pending);
    // Takes the texts of the current language.
    void relabel();

private:
    // The line with the failure's cause cut to `cause_length` code points.
    QString _line(qsizetype cause_length) const;
    QString _failure_text(qsizetype cause_length) const;
    QString _waiting_text() const;

    bool _running = false;
    std::optional<SyncOutcome> _last;
    std::optional<QDateTime> _last_success;
};

}  // namespace harnoly::ui
