// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The check that keeps an enum-indexed table in step, and its look-up.
#include "core/system/enum_table.hpp"

#include <gtest/gtest.h>

namespace harnoly {
namespace {

// Checks that a table indexed by an enum holds the row of each enumerator at that enumerator's own
// index, and that looking a row up by enumerator gives the row or null. Small constant tables, one
// in step and the others broken in different ways, feed both tests.
enum class Colour { red, green, blue };

struct Entry {
    Colour colour;
    int value;
};

constexpr Entry kInStep[] = {{Colour::red, 1}, {Colour::green, 2}, {Colour::blue, 3}};
constexpr Entry kSwapped[] = {{Colour::red, 1}, {Colour::blue, 3}, {Colour::green, 2}};
constexpr Entry kShort[] = {{Colour::red, 1}, {Colour::green, 2}};
// Has the right number of rows, so a count alone would pass it; index 1 holds red where green
// belongs.
constexpr Entry kRepeated[] = {{Colour::red, 1}, {Colour::red, 2}, {Colour::blue, 3}};

TEST(EnumTable, OnlyATableWithEveryEnumeratorAtItsOwnIndexIsInStep) {
    EXPECT_TRUE(indexed_by_enum(kInStep, &Entry::colour, Colour::blue));
    EXPECT_FALSE(indexed_by_enum(kSwapped, &Entry::colour, Colour::blue));
    EXPECT_FALSE(indexed_by_enum(kShort, &Entry::colour, Colour::blue));
    EXPECT_FALSE(indexed_by_enum(kRepeated, &Entry::colour, Colour::blue));
}

TEST(EnumTable, LooksUpByIndexAndFindsNothingPastTheEnd) {
    EXPECT_EQ(entry_of(kInStep, Colour::green)->value, 2);
    EXPECT_EQ(entry_of(kInStep, Colour::blue)->value, 3);
    // Blue has index 2 and the table two rows, so the look-up must stop at the size.
    EXPECT_EQ(entry_of(kShort, Colour::blue), nullptr);
}

}  // namespace
}  // namespace harnoly
