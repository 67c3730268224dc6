// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/json/key_index.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace harnoly {
namespace {

// Checks that KeyIndex finds the last position of a key in a list of strings, and nothing for a
// key not in it. Keys holds the strings and supplies what the index asks for: the hashes for
// build(), and a callback from position to key for both build() and find().
struct Keys {
    std::vector<std::string> keys;

    std::vector<std::size_t> hashes() const {
        std::vector<std::size_t> all;
        for (const std::string& key : keys)
            all.push_back(KeyIndex::hash(key));
        return all;
    }
    // The callback refers to this object and returns views into its strings, so it must not
    // outlive the object.
    auto key_at() const {
        return [this](std::uint32_t at) -> std::string_view { return keys[at]; };
    }
};

// Enough keys that runs of taken slots meet and wrap around the table's end.
TEST(KeyIndex, FindsTheLastPositionOfEachKeyAndNothingElse) {
    Keys list;
    for (int i = 0; i < 3000; ++i)
        list.keys.push_back("day_" + std::to_string(i % 2000));
    KeyIndex index;
    index.build(list.hashes(), list.key_at());
    for (int i = 0; i < 2000; ++i) {
        const std::string key = "day_" + std::to_string(i);
        // The first 1000 keys occur twice: day_5 sits at 5 and 2005, so 2005 is expected, while
        // day_1500 sits only at 1500.
        const auto last = static_cast<std::uint32_t>(i < 1000 ? i + 2000 : i);
        EXPECT_EQ(index.find(key, list.key_at()), last) << key;
    }
    for (const char* absent : {"day_2000", "", "day_", "Day_1"})
        EXPECT_EQ(index.find(absent, list.key_at()), std::nullopt) << absent;
}

TEST(KeyIndex, AnEmptyListFindsNothing) {
    const Keys list;
    KeyIndex index;
    // Looking up before any build is allowed and finds nothing.
    EXPECT_EQ(index.find("advent_1", list.key_at()), std::nullopt);
    index.build(list.hashes(), list.key_at());
    EXPECT_EQ(index.find("advent_1", list.key_at()), std::nullopt);
    EXPECT_EQ(index.find("", list.key_at()), std::nullopt);
}

}  // namespace
}  // namespace harnoly
