// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Starts each test in Korean and leaves Korean behind, with no handler of
// the test still subscribed.
#pragma once

#include "text/lang.hpp"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace harnoly::test {

class LangTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(lang::is_en()) << "an earlier test left English on"; }

    void TearDown() override {
        _subscriptions.clear();
        if (lang::is_en())
            lang::toggle();
    }

    void listen(ui::ChangeHandler handler) { _subscriptions.push_back(lang::subscribe(std::move(handler))); }

    static void switch_to_english() {
        if (!lang::is_en())
            lang::toggle();
    }

private:
    std::vector<ui::Subscription> _subscriptions;
};

}  // namespace harnoly::test
