// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// A setting with two values that others follow: the language and the theme.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace harnoly::ui {

using ChangeHandler = std::function<void(const QString& value)>;

namespace detail {
class Handlers;
}

// Keeps a handler registered while it lives; destroyed or reset, the handler
// is never called again. Safe to outlive the switch it came from.
class Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription();

    void reset();

private:
    friend class Switch;
    Subscription(std::weak_ptr<detail::Handlers> handlers, std::uint64_t id);

    std::weak_ptr<detail::Handlers> _handlers;
    std::uint64_t _id = 0;
};

class Switch {
public:
    // Starts at `first`.
    Switch(QString first, QString second);

    const QString& current() const { return _current; }
    bool at_second() const { return _current == _second; }

    // Moves to the other value, then calls every handler subscribed when the
    // call began and still subscribed at its turn, in subscription order. The
    // switch stands when a handler throws; the others still run and the first
    // exception is rethrown at the end.
    void toggle();

    [[nodiscard]] Subscription subscribe(ChangeHandler handler);

private:
    QString _first;
    QString _second;
    QString _current;
    std::shared_ptr<detail::Handlers> _handlers;
};

}  // namespace harnoly::ui
