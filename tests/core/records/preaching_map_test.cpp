// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The preaching map's counts: sermons per book and year, each sermon once
// however often it names the book, and the books never preached.
#include "core/records/preaching_map.hpp"

#include "core/records/database.hpp"
#include "tests/support/history_records.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace harnoly::preaching_map {
namespace {

using date::make;

// Checks how sermons are counted per Bible book and year, and which books are left over. Books are
// numbered from zero in Bible order, so John, the 43rd, is 42. The fixture's four sermons feed the
// coverage counts and the list behind a single cell, and one of them lies before the span.
constexpr int kGenesis = 0, kJohn = 42, kRomans = 44;

class PreachingMapTest : public test_support::HistoryRecordsTest {
protected:
    void SetUp() override {
        HistoryRecordsTest::SetUp();
        // Names John in the title and twice in the text, in two chapters, yet adds one to John's
        // count for 2024.
        database::save_sermon(make(2024, 3, 31), "요 20:1-18", "요한복음 20:1-10, 또 요한복음 21:1");
        database::save_sermon(make(2024, 4, 7), "", "John 20:19-31; Romans 8:28");
        database::save_sermon(make(2025, 1, 5), "창 1:1", "");
        database::save_sermon(make(2023, 12, 31), "요 1:1", "");  // before the span
    }
};

TEST_F(PreachingMapTest, CountsSermonsByBookAndYear) {
    const Coverage map = coverage(2024, 2025);
    EXPECT_EQ(map.count(kJohn, 2024), 2);
    EXPECT_EQ(map.count(kRomans, 2024), 1);
    EXPECT_EQ(map.count(kGenesis, 2025), 1);
    EXPECT_EQ(map.count(kJohn, 2025), 0);
    EXPECT_EQ(map.total(kJohn), 2);
    EXPECT_EQ(map.highest(), 2);
    const std::vector<int> unpreached = map.unpreached();
    // 66 books less Genesis, John and Romans.
    EXPECT_EQ(unpreached.size(), 63U);
    EXPECT_EQ(std::ranges::count(unpreached, kJohn), 0);
    EXPECT_EQ(unpreached.front(), 1);  // Exodus: Genesis was preached
}

TEST_F(PreachingMapTest, ListsTheSermonsOfACell) {
    const std::vector<SermonLine> lines = sermons_naming(kJohn, 2024);
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0].date, make(2024, 3, 31));
    EXPECT_EQ(lines[0].first_line, "요한복음 20:1-10, 또 요한복음 21:1");
    EXPECT_EQ(lines[1].date, make(2024, 4, 7));
    EXPECT_TRUE(sermons_naming(kJohn, 2025).empty());
}

TEST_F(PreachingMapTest, RefusesSpansItCannotDraw) {
    EXPECT_THROW(coverage(2025, 2024), std::invalid_argument);
    // Both end years count, so 1 to kMaxYears is exactly the longest span and this is one year too
    // many; the next line fails on year 0.
    EXPECT_THROW(coverage(1, kMaxYears + 1), std::invalid_argument);
    EXPECT_THROW(coverage(0, 10), std::invalid_argument);
    EXPECT_NO_THROW(coverage(1, kMaxYears));
}

}  // namespace
}  // namespace harnoly::preaching_map
