// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "text/listener.hpp"

#include <algorithm>
#include <exception>

namespace harnoly::ui {

// Keeps registrations in a vector that stays sorted by id, because ids only grow and new entries
// go at the end. A notification can therefore find its place again by binary search after a
// listener has changed the list. Plain adding lets duplicates in, and each removal takes out just
// one of them.
void ListenerList::add_once(const Listener& listener) {
    const bool registered = std::ranges::any_of(
        _registrations, [&](const Registration& r) { return r.listener == listener; });
    if (!registered) add(listener);
}

void ListenerList::add(const Listener& listener) { _registrations.push_back({listener, _next_id++}); }

void ListenerList::remove_first(const Listener& listener) {
    const auto it = std::ranges::find(_registrations, listener, &Registration::listener);
    if (it != _registrations.end()) _registrations.erase(it);
}

void ListenerList::notify(const QString& value) {
    // Walk by registration id rather than by position: listeners may add or
    // remove registrations while we are calling them.
    const std::uint64_t end_id = _next_id;
    std::uint64_t next_id = 0;
    std::exception_ptr first_failure;
    for (;;) {
        const auto it = std::ranges::lower_bound(_registrations, next_id, {}, &Registration::id);
        if (it == _registrations.end() || it->id >= end_id) break;
        // With ids 0, 1 and 2, if listener 0 removes 1, the next search starts at 1 and lands on
        // 2.
        next_id = it->id + 1;
        // Copied, since the call may move or erase the vector's element.
        const Listener listener = it->listener;
        try {
            listener.call(listener.owner, value);
        } catch (...) {
            if (!first_failure) first_failure = std::current_exception();
        }
    }
    if (first_failure) std::rethrow_exception(first_failure);
}

}  // namespace harnoly::ui
