// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Checks the shipped data/lectionary.json against the calendar's keys and the RCL.
#include "core/calendar/lectionary.hpp"
#include "tests/core/calendar/reading_set_printer.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace harnoly::lectionary {
namespace {

using ::testing::ElementsAre;

// The Korean book names the English display knows, longest first so that
// "예레미야애가" is taken before "예레미야".
constexpr std::array<std::string_view, 66> kKoreanBooks{
    "데살로니가전서", "데살로니가후서", "예레미야애가", "고린도전서", "고린도후서", "갈라디아서",
    "디모데전서",     "디모데후서",     "베드로전서",   "베드로후서", "요한계시록", "사도행전",
    "마태복음",       "마가복음",       "누가복음",     "요한복음",   "에베소서",   "빌립보서",
    "골로새서",       "빌레몬서",       "히브리서",     "야고보서",   "요한일서",   "요한이서",
    "요한삼서",       "출애굽기",       "여호수아",     "사무엘상",   "사무엘하",   "열왕기상",
    "열왕기하",       "느헤미야",       "예레미야",     "로마서",     "디도서",     "유다서",
    "창세기",         "레위기",         "민수기",       "신명기",     "사사기",     "역대상",
    "역대하",         "에스라",         "에스더",       "전도서",     "이사야",     "에스겔",
    "다니엘",         "호세아",         "아모스",       "오바댜",     "하박국",     "스바냐",
    "스가랴",         "말라기",         "룻기",         "욥기",       "시편",       "잠언",
    "아가",           "요엘",           "요나",         "미가",       "나훔",       "학개"};

// Zero-based, so the word for n is at n - 1. The largest index used below is 7, from epiphany_9
// with its offset of 1; a longer range needs more words here, since the look-up has no bounds
// check.
constexpr std::array<const char*, 8> kOrdinals{"첫째",   "둘째",   "셋째",   "넷째",
                                               "다섯째", "여섯째", "일곱째", "여덟째"};

// Every key a Sunday or feast receives, with the title the English display translates.
std::vector<std::pair<std::string, std::string>> titled_keys() {
    std::vector<std::pair<std::string, std::string>> keys;
    // Adds one key for each n from `from` to `to`, both included. The offset lets the ordinal in
    // the title lag behind the number in the key: epiphany_3 with offset 1 takes index 3 - 1 - 1 =
    // 1, the word for "second".
    const auto numbered = [&](const char* prefix, int from, int to, const char* season, int ordinal_offset) {
        for (int n = from; n <= to; ++n) {
            keys.emplace_back(prefix + std::to_string(n),
                              std::string(season) + " " + kOrdinals[n - 1 - ordinal_offset] + " 주일");
        }
    };
    numbered("advent_", 1, 4, "대림절", 0);
    keys.insert(keys.end(), {{"christmas", "성탄절"},
                             {"christmas_1", "성탄절 후 첫째 주일"},
                             {"christmas_2", "성탄절 후 둘째 주일"},
                             {"epiphany", "주현절"},
                             {"baptism_of_lord", "주님의 세례 주일"}});
    // Starts at 3 because the first Sunday after the Epiphany is the Baptism and has its own key
    // above, which leaves the second Sunday as the first numbered one.
    numbered("epiphany_", 3, 9, "주현절 후", 1);
    keys.insert(keys.end(), {{"transfiguration", "주님의 산상 변모 주일"}, {"ash_wednesday", "재의 수요일"}});
    // Stops at 5, as the sixth Sunday of Lent goes by palm_sunday.
    numbered("lent_", 1, 5, "사순절", 0);
    keys.insert(keys.end(), {{"palm_sunday", "종려주일 (고난주일)"},
                             {"maundy_thursday", "세족 목요일"},
                             {"good_friday", "성 금요일"},
                             {"holy_saturday", "성 토요일"},
                             {"holy_monday", "고난주간 월요일"},
                             {"holy_tuesday", "고난주간 화요일"},
                             {"holy_wednesday", "고난주간 수요일"},
                             {"easter", "부활주일"}});
    // Easter Day counts as the first Sunday of its season under the key easter, so the numbers
    // start at 2 and, with no offset, easter_2 reads "second".
    numbered("easter_", 2, 7, "부활절", 0);
    keys.insert(
        keys.end(),
        {{"ascension", "주님의 승천일"}, {"pentecost", "성령강림주일"}, {"trinity", "삼위일체 주일"}});
    // These titles carry the number in digits, so they bypass kOrdinals. The Sunday that would be
    // 29 is christ_the_king.
    for (int n = 3; n <= 28; ++n)
        keys.emplace_back("proper_" + std::to_string(n), "성령강림절 후 고유 " + std::to_string(n));
    keys.emplace_back("christ_the_king", "왕이신 그리스도 주일");
    return keys;
}

// Empty when `reading` begins with a known book and holds no other non-ASCII text.
std::string reading_fault(std::string reading) {
    // The space after the name is part of the match, so a longer word that merely begins with a
    // book's name doesn't count.
    const bool starts_with_book =
        std::any_of(kKoreanBooks.begin(), kKoreanBooks.end(),
                    [&](std::string_view book) { return reading.starts_with(std::string(book) + " "); });
    if (!starts_with_book)
        return "does not begin with a known book name";
    // Here the order of kKoreanBooks matters. Were "예레미야" replaced first, "예레미야애가" would leave
    // "애가" behind and be reported as unknown text.
    for (const std::string_view book : kKoreanBooks) {
        // Replaces every occurrence, since one reading may name several books, as "시편 45:10-17; 아가
        // 2:8-13" does. Searching again from the same position is enough to move on, because the
        // "B" put there can't match a Korean name. Sizes and positions are in bytes throughout.
        for (auto at = reading.find(book); at != std::string::npos; at = reading.find(book, at)) {
            reading.replace(at, book.size(), "B");
        }
    }
    // Without the cast, the bytes of UTF-8 text would be negative where char is signed, pass the
    // comparison and hide any leftover Korean.
    const bool ascii = std::all_of(reading.begin(), reading.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return ascii ? "" : "holds text other than book names: " + reading;
}

// The tests here only read the shipped file, and from two sides: titled_keys lists what must be
// present with its exact title, while hand-written samples pin down the content of single days.
class RealLectionary : public ::testing::Test {
protected:
    // Once for the suite is enough, as no test in it chooses another file. The file is read at the
    // first look-up and then held.
    static void SetUpTestSuite() { set_file(std::filesystem::path(HARNOLY_DATA_DIR) / "lectionary.json"); }
};

// ElementsAre fixes the order and also rejects a fourth year.
TEST_F(RealLectionary, HoldsTheThreeYears) { EXPECT_THAT(get_all_years(), ElementsAre("A", "B", "C")); }

TEST_F(RealLectionary, EverySundayAndFeastHasItsTitleAndFourKnownReadings) {
    // The key list is the same for each letter; only the readings may differ between years.
    for (const char* letter : {"A", "B", "C"}) {
        for (const auto& [key, title] : titled_keys()) {
            const ReadingSet* set = get_readings(key, letter);
            // Fatal, because the lines below dereference the pointer.
            ASSERT_NE(set, nullptr) << key << " in " << letter;
            // A missing title fails here as well, since an empty optional never equals a string.
            EXPECT_EQ(set->title, title) << key << " in " << letter;
            // The four members are paired with their names so that one loop can check them and a
            // failure still says which reading is wrong.
            for (const auto& [field, reading] :
                 {std::pair{"ot", set->ot}, std::pair{"psalm", set->psalm},
                  std::pair{"epistle", set->epistle}, std::pair{"gospel", set->gospel}}) {
                ASSERT_TRUE(reading.has_value()) << key << "/" << field << " in " << letter;
                EXPECT_EQ(reading_fault(*reading), "")
                    << key << "/" << field << " in " << letter << ": " << *reading;
            }
        }
    }
}

// Weekdays read the Sunday or feast before them, so the file holds no key of a weekday's own.
TEST_F(RealLectionary, HoldsNoWeekdayKeys) {
    for (const char* letter : {"A", "B", "C"}) {
        // Mostly the numbers just outside the ranges of titled_keys: 2 and 10 around epiphany 3 to
        // 9, lent_6 after 5, easter_1 before 2, proper_29 after 28.
        for (const char* gone : {"epiphany_2", "epiphany_10", "lent_6", "easter_1", "proper_29", "ot_misc"}) {
            EXPECT_EQ(get_readings(gone, letter), nullptr) << gone << " in " << letter;
        }
    }
}

TEST_F(RealLectionary, WellKnownDaysMatchTheRcl) {
    struct Day {
        const char* letter;
        const char* key;
        // Filled by position: title, Old Testament, psalm, epistle, gospel. All five have the same
        // type, so the compiler won't notice two values that are swapped.
        ReadingSet readings;
    };
    // The comparison is exact, down to parentheses, verse letters and the semicolon between two
    // passages, so any change of wording in the data file must be repeated here.
    for (const Day& d : {
             Day{"A",
                 "advent_1",
                 {"대림절 첫째 주일", "이사야 2:1-5", "시편 122", "로마서 13:11-14", "마태복음 24:36-44"}},
             Day{"A",
                 "epiphany_3",
                 {"주현절 후 둘째 주일", "이사야 49:1-7", "시편 40:1-11", "고린도전서 1:1-9",
                  "요한복음 1:29-42"}},
             Day{"A",
                 "trinity",
                 {"삼위일체 주일", "창세기 1:1-2:4a", "시편 8", "고린도후서 13:11-13", "마태복음 28:16-20"}},
             Day{"A",
                 "proper_9",
                 {"성령강림절 후 고유 9", "창세기 24:34-38, 42-49, 58-67", "시편 45:10-17; 아가 2:8-13",
                  "로마서 7:15-25a", "마태복음 11:16-19, 25-30"}},
             Day{"B",
                 "advent_1",
                 {"대림절 첫째 주일", "이사야 64:1-9", "시편 80:1-7, 17-19", "고린도전서 1:3-9",
                  "마가복음 13:24-37"}},
             Day{"B",
                 "epiphany_3",
                 {"주현절 후 둘째 주일", "사무엘상 3:1-10, (11-20)", "시편 139:1-6, 13-18",
                  "고린도전서 6:12-20", "요한복음 1:43-51"}},
             Day{"B",
                 "easter",
                 {"부활주일", "사도행전 10:34-43; 이사야 25:6-9", "시편 118:1-2, 14-24",
                  "고린도전서 15:1-11; 사도행전 10:34-43", "요한복음 20:1-18; 마가복음 16:1-8"}},
             Day{"B",
                 "pentecost",
                 {"성령강림주일", "사도행전 2:1-21; 에스겔 37:1-14", "시편 104:24-34, 35b",
                  "로마서 8:22-27; 사도행전 2:1-21", "요한복음 15:26-27; 16:4b-15"}},
             Day{"C",
                 "christmas",
                 {"성탄절", "이사야 9:2-7", "시편 96", "디도서 2:11-14", "누가복음 2:1-14, (15-20)"}},
             Day{"C",
                 "epiphany_9",
                 {"주현절 후 여덟째 주일", "이사야 55:10-13", "시편 92:1-4, 12-15", "고린도전서 15:51-58",
                  "누가복음 6:39-49"}},
             Day{"C",
                 "transfiguration",
                 {"주님의 산상 변모 주일", "출애굽기 34:29-35", "시편 99", "고린도후서 3:12-4:2",
                  "누가복음 9:28-36, (37-43a)"}},
             Day{"C",
                 "proper_10",
                 {"성령강림절 후 고유 10", "아모스 7:7-17", "시편 82", "골로새서 1:1-14",
                  "누가복음 10:25-37"}},
             // The same in all three years.
             Day{"A",
                 "holy_monday",
                 {"고난주간 월요일", "이사야 42:1-9", "시편 36:5-11", "히브리서 9:11-15",
                  "요한복음 12:1-11"}},
             Day{"C",
                 "holy_wednesday",
                 {"고난주간 수요일", "이사야 50:4-9a", "시편 70", "히브리서 12:1-3", "요한복음 13:21-32"}},
             Day{"C",
                 "christ_the_king",
                 {"왕이신 그리스도 주일", "예레미야 23:1-6", "누가복음 1:68-79", "골로새서 1:11-20",
                  "누가복음 23:33-43"}},
         }) {
        // The null check comes first because the comparison reads the whole entry through the
        // pointer.
        const ReadingSet* set = get_readings(d.key, d.letter);
        ASSERT_NE(set, nullptr) << d.key << " in " << d.letter;
        EXPECT_EQ(*set, d.readings) << d.key << " in " << d.letter;
    }
}

}  // namespace
}  // namespace harnoly::lectionary
