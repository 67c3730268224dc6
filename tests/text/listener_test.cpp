// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "text/listener.hpp"

#include "tests/text/recorder.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

using harnoly::test::Recorder;
using harnoly::ui::Listener;
using harnoly::ui::ListenerList;
using Log = std::vector<QString>;
using namespace Qt::StringLiterals;

namespace {

// Checks how listeners are identified, ordered, removed and called. Each test fills a ListenerList
// with small handler objects that write to a log, runs notify() and compares the log, so one
// comparison shows both who was called and in what order. Handlers that throw or change the list
// during a call cover the harder cases. The free function has no object to hold a log pointer, so
// it writes to this global, which a test must clear before use.
Log free_log;
void free_handler(const QString& value) { free_log.push_back("free:" + value); }

// Two handlers with the same signature on one object, so that only the member function tells their
// listeners apart.
struct TwoHandlers {
    Log* log;
    void first(const QString& value) { log->push_back("first:" + value); }
    void second(const QString& value) { log->push_back("second:" + value); }
};

// Each object carries its own message, which lets a test tell which of several failures came out
// of notify().
struct Thrower {
    std::string message;
    void on_change(const QString&) { throw std::runtime_error(message); }
};

// Listeners built separately compare equal when object and handler match; this is what lets
// add_once and remove_first find a registration without a stored handle.
TEST(ListenerTest, IdentityIsTheObjectTogetherWithItsHandler) {
    Log log;
    Recorder a{"a", &log};
    Recorder b{"b", &log};
    TwoHandlers two{&log};

    EXPECT_EQ(Listener::of<&Recorder::on_change>(&a), Listener::of<&Recorder::on_change>(&a));
    EXPECT_NE(Listener::of<&Recorder::on_change>(&a), Listener::of<&Recorder::on_change>(&b));
    EXPECT_NE(Listener::of<&TwoHandlers::first>(&two), Listener::of<&TwoHandlers::second>(&two));
    EXPECT_EQ(Listener::of<&free_handler>(), Listener::of<&free_handler>());
}

// The handlers are registered in an order that is neither alphabetical nor grouped by object, so
// only registration order gives the expected log. The free handler's log is separate, so only its
// being called once is checked, not its place.
TEST(ListenerTest, CallsEveryListenerInRegistrationOrder) {
    Log log;
    Recorder a{"a", &log};
    TwoHandlers two{&log};
    free_log.clear();
    ListenerList list;
    list.add(Listener::of<&TwoHandlers::second>(&two));
    list.add(Listener::of<&free_handler>());
    list.add(Listener::of<&Recorder::on_change>(&a));
    list.add(Listener::of<&TwoHandlers::first>(&two));

    list.notify("en");

    EXPECT_EQ(log, (Log{"second:en", "a:en", "first:en"}));
    EXPECT_EQ(free_log, (Log{"free:en"}));
}

TEST(ListenerTest, AddOnceIgnoresASecondRegistrationAndAddDoesNot) {
    Log log;
    Recorder a{"a", &log};
    Recorder b{"b", &log};
    ListenerList once;
    once.add_once(Listener::of<&Recorder::on_change>(&a));
    once.add_once(Listener::of<&Recorder::on_change>(&b));
    // The repeat is dropped and the first registration keeps its place: the order stays a, b.
    once.add_once(Listener::of<&Recorder::on_change>(&a));
    once.notify("x");
    EXPECT_EQ(log, (Log{"a:x", "b:x"}));

    log.clear();
    ListenerList every;
    every.add(Listener::of<&Recorder::on_change>(&a));
    every.add(Listener::of<&Recorder::on_change>(&b));
    every.add(Listener::of<&Recorder::on_change>(&a));
    every.notify("x");
    EXPECT_EQ(log, (Log{"a:x", "b:x", "a:x"}));
}

// Starting from a, b, a, the first removal takes the front entry and leaves b, a, hence "b:1"
// before "a:1". The second leaves only b. Removing the stranger, which was never added, changes
// nothing.
TEST(ListenerTest, RemoveFirstTakesOutOneRegistrationAndIgnoresStrangers) {
    Log log;
    Recorder a{"a", &log};
    Recorder b{"b", &log};
    Recorder stranger{"s", &log};
    ListenerList list;
    list.add(Listener::of<&Recorder::on_change>(&a));
    list.add(Listener::of<&Recorder::on_change>(&b));
    list.add(Listener::of<&Recorder::on_change>(&a));

    list.remove_first(Listener::of<&Recorder::on_change>(&stranger));
    list.remove_first(Listener::of<&Recorder::on_change>(&a));
    list.notify("1");
    list.remove_first(Listener::of<&Recorder::on_change>(&a));
    list.notify("2");

    EXPECT_EQ(log, (Log{"b:1", "a:1", "b:2"}));
}

// The throwing listeners stand between a and b, so "b:en" in the log proves that the round went on
// after both failures. The second error is dropped; callers see only the first.
TEST(ListenerTest, AThrowingListenerDoesNotStopTheOthersAndTheFirstErrorIsRethrown) {
    Log log;
    Recorder a{"a", &log};
    Recorder b{"b", &log};
    Thrower first{"first failure"};
    Thrower second{"second failure"};
    ListenerList list;
    list.add(Listener::of<&Recorder::on_change>(&a));
    list.add(Listener::of<&Thrower::on_change>(&first));
    list.add(Listener::of<&Thrower::on_change>(&second));
    list.add(Listener::of<&Recorder::on_change>(&b));

    try {
        list.notify("en");
        // Reached only if notify() returns normally; without it the test would pass when no
        // exception came out.
        ADD_FAILURE() << "notify swallowed the failures";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "first failure");
    }
    EXPECT_EQ(log, (Log{"a:en", "b:en"}));
}

// Changes the list it is registered in while a notification runs.
struct Meddler {
    // The list is held by pointer because the handler must change the very list that is calling
    // it, not a copy.
    ListenerList* list;
    Listener target;
    bool add_target;
    void on_change(const QString&) {
        if (add_target) {
            list->add(target);
        } else {
            list->remove_first(target);
        }
    }
};

// The first round adds `late` but does not call it. The second round calls it once and adds it
// again; that second registration also waits, so the log holds one "late:2" and not two.
TEST(ListenerTest, AListenerAddedDuringANotificationWaitsForTheNextOne) {
    Log log;
    Recorder late{"late", &log};
    ListenerList list;
    Meddler adder{&list, Listener::of<&Recorder::on_change>(&late), true};
    list.add_once(Listener::of<&Meddler::on_change>(&adder));

    list.notify("1");
    EXPECT_TRUE(log.empty());
    list.notify("2");
    EXPECT_EQ(log, (Log{"late:2"}));
}

// The remover stands before its target, so the target is gone before its turn comes. The second
// `a` after it shows that the removal does not make the running round skip or repeat a neighbour.
TEST(ListenerTest, AListenerRemovedDuringANotificationIsNotCalledAnyMore) {
    Log log;
    Recorder a{"a", &log};
    Recorder doomed{"doomed", &log};
    ListenerList list;
    Meddler remover{&list, Listener::of<&Recorder::on_change>(&doomed), false};
    list.add(Listener::of<&Recorder::on_change>(&a));
    list.add(Listener::of<&Meddler::on_change>(&remover));
    list.add(Listener::of<&Recorder::on_change>(&doomed));
    list.add(Listener::of<&Recorder::on_change>(&a));

    list.notify("1");

    EXPECT_EQ(log, (Log{"a:1", "a:1"}));
}

}  // namespace
