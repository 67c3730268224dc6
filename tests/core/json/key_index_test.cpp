// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/json/key_index.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace harnoly {
namespace {

// A key index is built from hashes in list order, with a callback that gives the key at a
// position. Keys owns the strings and supplies both. build() returns the first position whose key
// came earlier, or nullopt, and find() returns the last position of a key.
struct Keys {
    std::vector<std::string> keys;

    std::vector<std::size_t> hashes() const {
        std::vector<std::size_t> all;
        for (const std::string& key : keys)
            all.push_back(KeyIndex::hash(key));
        return all;
    }
    // The callback holds this and returns views into keys, so the object must outlive it and the
    // strings must stay unchanged while a view is in use.
    auto key_at() const {
        return [this](std::uint32_t at) -> std::string_view { return keys[at]; };
    }
};

// Enough keys that runs of taken slots meet and wrap around the table's end.
TEST(KeyIndex, FindsTheLastPositionOfEachKeyAndNothingElse) {
    Keys list;
    // Positions 2000 to 2999 repeat day_0 to day_999, so 2000 is the first repeat.
    for (int i = 0; i < 3000; ++i)
        list.keys.push_back("day_" + std::to_string(i % 2000));
    KeyIndex index;
    EXPECT_EQ(index.build(list.hashes(), list.key_at()), 2000u) << "the first key seen before";
    for (int i = 0; i < 2000; ++i) {
        const std::string key = "day_" + std::to_string(i);
        // day_5 sits at 5 and 2005 and must be found at 2005; day_1500 sits only at 1500.
        const auto last = static_cast<std::uint32_t>(i < 1000 ? i + 2000 : i);
        EXPECT_EQ(index.find(key, list.key_at()), last) << key;
    }
    for (const char* absent : {"day_2000", "", "day_", "Day_1"})
        EXPECT_EQ(index.find(absent, list.key_at()), std::nullopt) << absent;
}

// Keys alike in all but their end share hash slots' neighbourhoods; only an
// equal key counts as repeated.
TEST(KeyIndex, BuildNamesTheFirstRepeatedPosition) {
    struct Case {
        std::vector<std::string> keys;
        std::optional<std::uint32_t> repeated;
    };
    // In x, y, y, x the answer is 2, since y repeats before x does. The empty string is a key like
    // others.
    const Case cases[] = {
        {{}, std::nullopt},   {{"a", "b", "c"}, std::nullopt}, {{"a", "A", "a "}, std::nullopt},
        {{"a", "b", "a"}, 2}, {{"x", "y", "y", "x"}, 2},       {{"", ""}, 1},
    };
    for (const Case& c : cases) {
        const Keys list{c.keys};
        KeyIndex index;
        EXPECT_EQ(index.build(list.hashes(), list.key_at()), c.repeated) << ::testing::PrintToString(c.keys);
    }
}

TEST(KeyIndex, AnEmptyListFindsNothing) {
    const Keys list;
    KeyIndex index;
    // Lookup must work before build() too. With no keys, calling the callback would read past an
    // empty vector.
    EXPECT_EQ(index.find("advent_1", list.key_at()), std::nullopt);
    EXPECT_EQ(index.build(list.hashes(), list.key_at()), std::nullopt);
    EXPECT_EQ(index.find("advent_1", list.key_at()), std::nullopt);
    EXPECT_EQ(index.find("", list.key_at()), std::nullopt);
}

}  // namespace
}  // namespace harnoly
