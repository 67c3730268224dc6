// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Starts each test in Korean and leaves Korean behind, with no listener of
// the test still registered.
#pragma once

#include "text/lang.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace harnoly::test {

class LangTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(lang::is_en()) << "an earlier test left English on"; }

    void TearDown() override {
        for (const ui::Listener& l : _registered) lang::remove_listener(l);
        if (lang::is_en()) lang::toggle();
    }

    void listen(const ui::Listener& l) {
        lang::add_listener(l);
        _registered.push_back(l);
    }

    static void switch_to_english() {
        if (!lang::is_en()) lang::toggle();
    }

private:
    std::vector<ui::Listener> _registered;
};

}  // namespace harnoly::test
