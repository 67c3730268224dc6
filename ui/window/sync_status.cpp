// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/window/sync_status.hpp"

#include "text/code_points.hpp"
#include "text/lang.hpp"

using namespace Qt::StringLiterals;

namespace harnoly::ui {
namespace {

// Turns the state of the syncs into one status line and its tool tip. show_running, show_outcome
// and show_pending change the stored state, then relabel rebuilds both texts from it through
// _line, once with a short limit for the failure's cause and once with this long one.
// _last_success outlives a failed sync, so the failure text can still give the time of the last
// good one.
constexpr qsizetype kTipLength = 2000;
// Enough of a server's answer to say what; the tool tip has the rest.
constexpr qsizetype kShownCause = 100;

QString clock_text(const QDateTime& at) { return at.toString(u"HH:mm"_s); }

// A server's answer may hold line breaks and any length: one line, cut.
QString one_line(const QString& text, qsizetype length) {
    // Line breaks and runs of spaces become single spaces before the cut. With length 4, "ab", a
    // line break and "cdef" give "ab cdef", then "ab c…": the ellipsis comes on top of the length.
    QString flat = text.simplified();
    const QString cut = left_code_points(flat, length);
    return cut.size() < flat.size() ? cut + u"…"_s : flat;
}

}  // namespace

SyncStatus::SyncStatus(QWidget* parent) : QLabel(parent) {
    setObjectName(u"sync_status"_s);
    // The line can carry a server's words, which must not be rendered as markup.
    setTextFormat(Qt::PlainText);
    hide();
}

void SyncStatus::show_running() {
    _running = true;
    relabel();
}

void SyncStatus::show_outcome(const SyncOutcome& outcome, const QDateTime& at) {
    _running = false;
    // Without a shared calendar the timers' syncs say nothing: only one
    // asked for tells where to set it up.
    if (outcome.state == SyncOutcome::State::not_set_up && !outcome.asked) {
        // Both go, so the line empties and hides, and a later failure names no earlier success.
        _last.reset();
        _last_success.reset();
        relabel();
        return;
    }
    _last = outcome;
    if (outcome.state == SyncOutcome::State::done)
        _last_success = at;
    relabel();
}

void SyncStatus::show_pending(int pending) {
    if (!_last || _last->state == SyncOutcome::State::not_set_up)
        return;
    _last->pending = pending;
    relabel();
}

void SyncStatus::relabel() {
    const QString line = _line(kShownCause);
    // The cause was already cut to 100, which leaves room in the 160 for the texts that follow it.
    setText(one_line(line, kShownLength));
    setToolTip(_line(kTipLength));
    setVisible(!line.isEmpty());
}

QString SyncStatus::_line(qsizetype cause_length) const {
    if (_running)
        return lang::t(u"sync_running"_s);
    if (!_last)
        return {};
    switch (_last->state) {
        case SyncOutcome::State::not_set_up:
            return lang::t(u"sync_not_set_up"_s);
        case SyncOutcome::State::done: {
            // show_outcome sets _last_success whenever it stores a done outcome, so it has a value
            // here.
            QString line = lang::t(u"sync_done"_s, {{u"time"_s, clock_text(*_last_success)}});
            if (!_last->report.conflicts.empty())
                line += lang::t(u"sync_conflicts"_s,
                                {{u"n"_s, static_cast<int>(_last->report.conflicts.size())}});
            return line + _waiting_text();
        }
        case SyncOutcome::State::failed:
            return _failure_text(cause_length) + _waiting_text();
    }
    return {};
}

QString SyncStatus::_failure_text(qsizetype cause_length) const {
    const QString error = one_line(_last->error, cause_length);
    const QString cause = _last->no_password ? lang::t(u"sync_no_password"_s, {{u"cause"_s, error}}) : error;
    QString text = lang::t(u"sync_failed"_s, {{u"cause"_s, cause}});
    if (_last_success)
        text += lang::t(u"sync_last"_s, {{u"time"_s, clock_text(*_last_success)}});
    return text;
}

QString SyncStatus::_waiting_text() const {
    return _last->pending > 0 ? lang::t(u"sync_pending"_s, {{u"n"_s, _last->pending}}) : QString();
}

}  // namespace harnoly::ui
