// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/app/signal_quit.hpp"

#include <QSocketNotifier>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>
#include <utility>

#include <sys/socket.h>
#include <unistd.h>

namespace harnoly::ui {
namespace {

constexpr std::array<int, 3> kSignals{SIGTERM, SIGHUP, SIGINT};

// Read by the handler: a lock-free atomic is safe there.
std::atomic<int> write_fd{-1};
static_assert(std::atomic<int>::is_always_lock_free);

// Seconds from the first signal to the alarm; 0 for none.
std::atomic<unsigned> deadline_seconds{0};
std::atomic<bool> deadline_set{false};
static_assert(std::atomic<unsigned>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

std::array<struct sigaction, kSignals.size()> previous{};
std::array<bool, kSignals.size()> installed{};

// Only async-signal-safe calls: write(), alarm() and errno.
extern "C" void write_signal_byte(int) {
    const int saved_errno = errno;
    if (const unsigned seconds = deadline_seconds.load(); seconds > 0 && !deadline_set.exchange(true))
        alarm(seconds);
    const char byte = 1;
    // A full buffer already holds a byte the loop has not read: dropping this one loses nothing.
    [[maybe_unused]] const ssize_t written = write(write_fd.load(), &byte, 1);
    errno = saved_errno;
}

bool ignored_at_start(int signal) {
    struct sigaction current {};
    return sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

}  // namespace

SignalQuit::SignalQuit(std::function<void()> on_signal, unsigned deadline, QObject* parent)
    : QObject(parent), _on_signal(std::move(on_signal)) {
    std::array<int, 2> fds{};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, fds.data()) != 0) {
        std::cerr << "harnoly: cannot make the socket pair for quit signals (" << std::strerror(errno)
                  << "); a quit signal ends the program without saving\n";
        return;
    }
    _read_fd = fds[0];
    write_fd.store(fds[1]);
    deadline_seconds.store(deadline);
    deadline_set.store(false);
    _notifier = new QSocketNotifier(_read_fd, QSocketNotifier::Read, this);
    connect(_notifier, &QSocketNotifier::activated, this, &SignalQuit::_drain);

    struct sigaction action {};
    action.sa_handler = write_signal_byte;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        installed[i] = !ignored_at_start(kSignals[i]) && sigaction(kSignals[i], &action, &previous[i]) == 0;
    }
}

SignalQuit::~SignalQuit() {
    if (_read_fd < 0)
        return;
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        if (installed[i])
            sigaction(kSignals[i], &previous[i], nullptr);
        installed[i] = false;
    }
    delete _notifier;  // before its descriptor goes
    close(write_fd.exchange(-1));
    close(_read_fd);
}

void SignalQuit::_drain() {
    std::array<char, 64> bytes{};
    ssize_t got = 0;
    do {
        got = read(_read_fd, bytes.data(), bytes.size());
    } while (got > 0 || (got < 0 && errno == EINTR));
    // Several signals at once end the program once.
    _on_signal();
}

}  // namespace harnoly::ui
