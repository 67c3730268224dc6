// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// SIGTERM, SIGHUP and SIGINT (a logout, a closed terminal, Ctrl+C) end the
// program the way closing its window does, so typed text is saved. The
// handler only writes a byte to a socket pair; the event loop reads it.
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace harnoly::ui {

class SignalQuit : public QObject {
    Q_OBJECT
public:
    // Installs the handlers (a signal ignored when the program started, as
    // under nohup, stays ignored); `on_signal` runs in the event loop after a
    // signal arrives (once for signals arriving together). One object at a
    // time. When the socket pair cannot be made, says so on standard error
    // and leaves the signals as they were. With a `deadline` in seconds, the
    // first signal also sets an alarm (SIGALRM) that ends the program then,
    // should the event loop be held up or the quit itself hang.
    explicit SignalQuit(std::function<void()> on_signal, unsigned deadline = 0, QObject* parent = nullptr);
    // Puts the previous handlers back.
    ~SignalQuit() override;

    SignalQuit(const SignalQuit&) = delete;
    SignalQuit& operator=(const SignalQuit&) = delete;

private:
    void _drain();

    std::function<void()> _on_signal;
    int _read_fd = -1;
    QSocketNotifier* _notifier = nullptr;
};

}  // namespace harnoly::ui
