// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Before on these readings, by the Easter cycle: Easter 2027 (year B) lists
// the sermons of Easter 2024 and 2021 by its lectionary key, then the
// sermon of 2025-08-10 on 요한복음 20:11-18 by the gospel it shares.
#include "core/records/preaching_history.hpp"

#include "core/calendar/passage_finder.hpp"
#include "core/records/database.hpp"
#include "core/records/sermon_text_parts.hpp"
#include "tests/support/history_records.hpp"

#include <gtest/gtest.h>

#include <string>

namespace harnoly::history {
namespace {

using date::make;

std::string listed(const std::vector<Entry>& entries) {
    std::string text;
    for (const Entry& e : entries) {
        text += date::date_key(e.date) + (e.reason == Reason::same_readings ? " key" : " shares ") +
                (e.reason == Reason::shared_passage ? scripture::passage_text(e.passage) : "") + " " +
                e.title + " / " + e.first_line + "\n";
    }
    return text;
}

class PreachingHistoryTest : public test_support::HistoryRecordsTest {
protected:
    void SetUp() override {
        HistoryRecordsTest::SetUp();
        database::save_sermon(make(2024, 3, 31), "빈 무덤 앞에서", "\n  마가복음 16:1-8\n둘째 줄");
        database::save_sermon(make(2021, 4, 4), "부활의 아침", "");  // names no passage
        database::save_sermon(make(2025, 8, 10), "막달라 마리아", "본문: 요한복음 20:11-18");
        // Unrelated: another book, a year of another letter, the week before, and later than the day.
        database::save_sermon(make(2025, 8, 17), "믿음", "로마서 8:28 / 3:16 PM 모임");
        database::save_sermon(make(2022, 4, 17), "부활주일 (다해)", "누가복음 24:1-12");
        database::save_sermon(make(2024, 3, 24), "종려주일", "빌립보서 2:5-11");
        database::save_sermon(make(2027, 4, 4), "의심하는 도마", "요 20:1-18");
    }

    static std::vector<scripture::Passage> easter_b() {
        return reading_passages(*lectionary::get_readings("easter", "B"));
    }
};

TEST_F(PreachingHistoryTest, EasterListsItsEarlierEastersThenTheSharedGospel) {
    EXPECT_EQ(listed(before_on(make(2027, 3, 28), easter_b())),
              "2024-03-31 key 빈 무덤 앞에서 / 마가복음 16:1-8\n"
              "2021-04-04 key 부활의 아침 / \n"
              "2025-08-10 shares 요한복음 20:11-18 막달라 마리아 / 본문: 요한복음 20:11-18\n");
}

TEST_F(PreachingHistoryTest, AWeekdayOfNoFeastListsNothing) {
    EXPECT_EQ(listed(before_on(make(2027, 3, 30), easter_b())), "");
}

// Alternatives count: Mark 16 is the other gospel of Easter B.
TEST_F(PreachingHistoryTest, AnAlternativeReadingIsShared) {
    database::save_sermon(make(2026, 1, 11), "두려움", "막 16:8");
    const std::vector<Entry> entries = before_on(make(2027, 3, 28), easter_b());
    ASSERT_EQ(entries.size(), 4U);
    EXPECT_EQ(entries[2].date, make(2026, 1, 11));
    EXPECT_EQ(scripture::passage_text(entries[2].passage), "마가복음 16:8");
}

// A verse next to the readings is not shared: 20:19 is past Easter's 20:1-18.
TEST_F(PreachingHistoryTest, OverlapIsByVerse) {
    database::save_sermon(make(2026, 4, 12), "도마", "요한복음 20:19-31");
    EXPECT_EQ(before_on(make(2027, 3, 28), easter_b()).size(), 3U);
}

TEST(FirstLine, CutsAtCodePoints) {
    EXPECT_EQ(database::sermon_parts::first_line("\n\t \n  가나다라  \n다음", 3), "가나다");
    EXPECT_EQ(database::sermon_parts::first_line(" \r\n\t"), "");
}

}  // namespace
}  // namespace harnoly::history
