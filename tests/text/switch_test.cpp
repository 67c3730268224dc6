// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "text/switch.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

using harnoly::ui::Subscription;
using harnoly::ui::Switch;
using Log = std::vector<QString>;

namespace {

// Logs "name:value/current" so a test sees the switch as each handler saw it.
auto recorder(const QString& name, Log& log, const Switch& owner) {
    // The handler copies `name` but holds `log` and `owner` by reference, so both must be alive
    // whenever it runs. `owner.current()` is read at call time: the entry "b:en/en" shows that the
    // switch had already changed when b was told.
    return [name, &log, &owner](const QString& value) {
        log.push_back(name + u':' + value + u'/' + owner.current());
    };
}

TEST(SwitchTest, TogglesBetweenItsTwoValuesAndHandlersSeeTheNewOneInOrder) {
    Switch s("ko", "en");
    Log log;
    // b subscribes before a, so the expected log can only come from calling handlers in the order
    // they subscribed, not by name.
    const Subscription b = s.subscribe(recorder("b", log, s));
    const Subscription a = s.subscribe(recorder("a", log, s));
    EXPECT_EQ(s.current(), "ko");
    EXPECT_FALSE(s.at_second());

    s.toggle();
    EXPECT_TRUE(s.at_second());
    s.toggle();
    EXPECT_EQ(log, (Log{"b:en/en", "a:en/en", "b:ko/ko", "a:ko/ko"}));
}

TEST(SwitchTest, ASubscriptionEndsWithItsLifeOrResetAndMovesWithItsOwner) {
    Switch s("light", "dark");
    Log log;
    std::optional<Subscription> scoped{s.subscribe(recorder("scoped", log, s))};
    Subscription reset = s.subscribe(recorder("reset", log, s));
    Subscription moved_from = s.subscribe(recorder("moved", log, s));
    Subscription moved_to = std::move(moved_from);
    moved_from.reset();  // empty after the move: ends nothing

    scoped.reset();
    reset.reset();
    s.toggle();
    EXPECT_EQ(log, (Log{"moved:dark/dark"}));

    // Assigning over a live subscription has to end the one it held, so the second toggle adds
    // nothing to the log.
    moved_to = Subscription();
    s.toggle();
    EXPECT_EQ(log.size(), 1u);
}

TEST(SwitchTest, ASubscriptionMayOutliveItsSwitch) {
    Log log;
    // Declared outside the block, so it still holds its subscription when the switch is destroyed;
    // the reset below must then do nothing harmful.
    Subscription survivor;
    {
        Switch s("ko", "en");
        survivor = s.subscribe(recorder("x", log, s));
    }
    survivor.reset();
    EXPECT_TRUE(log.empty());
}

TEST(SwitchTest, AThrowingHandlerLeavesTheSwitchDoneTheOthersCalledAndTheFirstErrorRethrown) {
    Switch s("ko", "en");
    Log log;
    const Subscription a = s.subscribe(recorder("a", log, s));
    // The two throwing handlers sit between a and b: b in the log shows that the calls go on after
    // a failure, and the caught text shows which of the two errors is kept.
    const Subscription first = s.subscribe([](const QString&) { throw std::runtime_error("first failure"); });
    const Subscription second =
        s.subscribe([](const QString&) { throw std::runtime_error("second failure"); });
    const Subscription b = s.subscribe(recorder("b", log, s));

    try {
        s.toggle();
        ADD_FAILURE() << "toggle swallowed the failures";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "first failure");
    }
    EXPECT_TRUE(s.at_second());
    EXPECT_EQ(log, (Log{"a:en/en", "b:en/en"}));
}

TEST(SwitchTest, SubscribingDuringASwitchWaitsForTheNextOneAndEndingSkipsTheRest) {
    Switch s("ko", "en");
    Log log;
    Subscription late;
    bool meddled = false;
    std::optional<Subscription> doomed;
    const Subscription meddler = s.subscribe([&](const QString&) {
        // `std::exchange` gives false on the first toggle and true afterwards, so the second
        // toggle does not replace `late` again.
        if (std::exchange(meddled, true))
            return;
        late = s.subscribe(recorder("late", log, s));
        doomed.reset();
    });
    // Subscribed after the meddler, so the meddler ends it before its turn comes in the same
    // toggle.
    doomed.emplace(s.subscribe(recorder("doomed", log, s)));

    s.toggle();
    EXPECT_TRUE(log.empty());
    s.toggle();
    EXPECT_EQ(log, (Log{"late:ko/ko"}));
}

}  // namespace
