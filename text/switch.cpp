// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "text/switch.hpp"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

namespace harnoly::ui {
namespace detail {

// Lets handlers follow a setting with two values. The switch owns the handler list through a
// shared pointer, while a subscription holds a weak pointer and an id, so resetting one after the
// switch is gone does nothing. Toggling stores the new value before it walks the list, so a
// handler that reads the switch already sees it.
class Handlers {
public:
    std::uint64_t add(ChangeHandler handler) {
        _entries.push_back({std::move(handler), _next_id});
        return _next_id++;
    }

    void remove(std::uint64_t id) {
        const auto it = std::ranges::find(_entries, id, &Entry::id);
        if (it != _entries.end())
            _entries.erase(it);
    }

    void notify(const QString& value) {
        // Walk by id rather than by position: handlers may subscribe or
        // unsubscribe while we are calling them.
        const std::uint64_t end_id = _next_id;
        std::uint64_t next_id = 0;
        std::exception_ptr first_failure;
        for (;;) {
            const auto it = std::ranges::lower_bound(_entries, next_id, {}, &Entry::id);
            // With ids 0, 1 and 2, end_id is 3. If handler 0 removes 1 and subscribes another as
            // 3, the walk goes on to 2 and stops at 3.
            if (it == _entries.end() || it->id >= end_id)
                break;
            next_id = it->id + 1;
            const ChangeHandler handler = it->handler;  // the entry may go while it runs
            try {
                handler(value);
            } catch (...) {
                if (!first_failure)
                    first_failure = std::current_exception();
            }
        }
        if (first_failure)
            std::rethrow_exception(first_failure);
    }

private:
    struct Entry {
        ChangeHandler handler;
        std::uint64_t id;
    };
    std::vector<Entry> _entries;  // ascending id
    std::uint64_t _next_id = 0;
};

}  // namespace detail

Subscription::Subscription(std::weak_ptr<detail::Handlers> handlers, std::uint64_t id)
    : _handlers(std::move(handlers)), _id(id) {}

// Empties the source's pointer, so destroying the moved-from object removes nothing, although its
// id stays behind.
Subscription::Subscription(Subscription&& other) noexcept
    : _handlers(std::exchange(other._handlers, {})), _id(other._id) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // Unregisters the handler held so far; overwriting the pointer and id alone would leave it
        // registered with no subscription to remove it.
        reset();
        _handlers = std::exchange(other._handlers, {});
        _id = other._id;
    }
    return *this;
}

Subscription::~Subscription() { reset(); }

void Subscription::reset() {
    if (const auto handlers = _handlers.lock())
        handlers->remove(_id);
    // Makes a second reset, or the destructor after a reset, find nothing to do.
    _handlers.reset();
}

Switch::Switch(QString first, QString second)
    : _first(std::move(first)),
      _second(std::move(second)),
      _current(_first),
      _handlers(std::make_shared<detail::Handlers>()) {}

void Switch::toggle() {
    _current = at_second() ? _first : _second;
    const QString value = _current;  // a handler may toggle again
    _handlers->notify(value);
}

Subscription Switch::subscribe(ChangeHandler handler) {
    return {_handlers, _handlers->add(std::move(handler))};
}

}  // namespace harnoly::ui
