// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Change listeners shared by the language and theme switches.
#pragma once

#include <QString>

#include <concepts>
#include <cstdint>
#include <functional>
#include <vector>

namespace harnoly::ui {

// A callback that receives the new language code or theme mode. It is the
// pair (object, handler): the same handler of the same object compares equal,
// so a registry can tell a second registration and find it again on removal.
struct Listener {
    void* owner = nullptr;
    void (*call)(void* owner, const QString& value) = nullptr;

    bool operator==(const Listener&) const = default;

    // Listener::of<&Panel::_on_lang_changed>(this)
    template <auto Method, class T>
        requires std::invocable<decltype(Method), T&, const QString&>
    static Listener of(T* obj) {
        return {obj, [](void* o, const QString& value) { std::invoke(Method, *static_cast<T*>(o), value); }};
    }

    // Listener::of<&free_function>()
    template <auto Function>
        requires std::invocable<decltype(Function), const QString&>
    static Listener of() {
        return {nullptr, [](void*, const QString& value) { std::invoke(Function, value); }};
    }
};

// An ordered list of listeners.
class ListenerList {
public:
    // Appends `listener` unless it is registered already.
    void add_once(const Listener& listener);
    // Appends `listener` even when it is registered already.
    void add(const Listener& listener);
    // Takes the first registration of `listener` out; nothing when there is none.
    void remove_first(const Listener& listener);

    // Calls, in registration order, every listener that was registered when
    // the call began and has not been removed before its turn: a listener
    // added meanwhile waits for the next notification, and one removed
    // meanwhile (its owner may be gone) is not called. A listener that throws
    // does not stop the others; the first exception is rethrown at the end.
    void notify(const QString& value);

private:
    struct Registration {
        Listener listener;
        std::uint64_t id;
    };
    std::vector<Registration> _registrations;  // ascending id
    std::uint64_t _next_id = 0;
};

}  // namespace harnoly::ui
