// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Finding notes, sermons and events by their text: short and long queries in
// Korean and English, text that looks like markup or SQL, and an index that
// follows every change of the rows.
#include "core/records/search.hpp"

#include "core/records/database.hpp"
#include "core/records/snippet.hpp"
#include "tests/support/records_test.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace harnoly::search {
namespace {

using date::make;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A hit as one line: date, kind, field and the snippet with the match in [[ ]].
std::string shown(const Hit& hit) {
    return hit.date_key + " " + std::string(kind_key(hit.kind)) + " " + hit.field + " " +
           snippet::marked(hit.snippet, hit.match_start, hit.match_length, "[[", "]]");
}

std::vector<std::string> shown(const std::vector<Hit>& hits) {
    std::vector<std::string> lines;
    for (const Hit& hit : hits)
        lines.push_back(shown(hit));
    return lines;
}

using SearchTest = test_support::OpenRecordsTest;

TEST_F(SearchTest, FindsKoreanAndEnglishOfEveryLengthAndInsideWords) {
    database::save_note(make(2026, 3, 1), "김 집사 심방. Visited Mr. Kim at home.");
    database::save_sermon(make(2026, 3, 8), "Grace abounding", "은혜가 넘치는 삶");
    database::add_event(
        make(2026, 3, 15),
        database::EventFields{.title = "당회", .place = "교육관", .details = "Budget at Zion hall"});

    struct Case {
        const char* query;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"심", {"2026-03-01 note content 김 집사 [[심]]방. Visited Mr. Kim at home."}},
        {"당회", {"2026-03-15 event title [[당회]]"}},
        {"교육관", {"2026-03-15 event place [[교육관]]"}},
        {"넘치는 삶", {"2026-03-08 sermon text 은혜가 [[넘치는 삶]]"}},
        {"z", {"2026-03-15 event details Budget at [[Z]]ion hall"}},
        {"mr", {"2026-03-01 note content 김 집사 심방. Visited [[Mr]]. Kim at home."}},
        {"KIM", {"2026-03-01 note content 김 집사 심방. Visited Mr. [[Kim]] at home."}},
        {"abound", {"2026-03-08 sermon title Grace [[abound]]ing"}},
        {"udge", {"2026-03-15 event details B[[udge]]t at Zion hall"}},
        {"혜가", {"2026-03-08 sermon text 은[[혜가]] 넘치는 삶"}},
        {"치는", {"2026-03-08 sermon text 은혜가 넘[[치는]] 삶"}},
        {"은혜 없는", {}},
        {"없", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(shown(find(c.query)), c.expected);
    }
    EXPECT_THAT(find(""), IsEmpty());
    EXPECT_THAT(find(" \n"), IsEmpty());
}

TEST_F(SearchTest, NewestFirstNotesThenSermonsThenEventsOnOneDate) {
    database::add_event(make(2026, 5, 3), "예배 후 소모임");
    database::save_sermon(make(2026, 5, 3), "", "소모임으로 부르심");
    database::save_note(make(2026, 5, 3), "구역 소모임");
    database::save_note(make(2026, 4, 26), "소모임 없음");
    database::add_event(make(2026, 6, 1), "교사 소모임");

    for (const char* query : {"모임", "소모임"}) {  // the scan and the index answer alike
        SCOPED_TRACE(query);
        std::vector<std::string> order;
        for (const Hit& hit : find(query))
            order.push_back(hit.date_key + " " + std::string(kind_key(hit.kind)));
        EXPECT_THAT(order, ElementsAre("2026-06-01 event", "2026-05-03 note", "2026-05-03 sermon",
                                       "2026-05-03 event", "2026-04-26 note"));
    }
    EXPECT_EQ(find("모임", 2).size(), 2u);
}

// Quotes, operators, wildcards and markup are characters like any other: each
// finds only the text holding it, shown exactly as stored.
TEST_F(SearchTest, MarkupAndQueryLanguageInTheTextAreMatchedLiterally) {
    const std::string text = "<b>굵게</b> '); DROP TABLE notes; -- 100% a_b \"인용\" NEAR(x y) c* \\e a OR b";
    database::save_note(make(2026, 2, 1), text);
    database::save_note(make(2026, 2, 2), "plain text: b, x, y, c, e, ab, 100 percent");

    for (const std::string query :
         {"<b>", "</b>", "DROP TABLE notes;", "'); DROP", "100%", "%", "a_b", "_", "\"인용\"", "\"",
          "NEAR(x y)", "c*", "*", "\\e", "\\", "OR", "a OR b", "b>"}) {
        SCOPED_TRACE(query);
        const std::vector<Hit> hits = find(query);
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_EQ(hits[0].date_key, "2026-02-01");
        // Cut before the match at most, never changed.
        const std::string shown = hits[0].snippet;
        EXPECT_NE(text.find(shown.starts_with("…") ? shown.substr(std::string("…").size()) : shown),
                  std::string::npos)
            << shown;
        const std::string marked =
            snippet::marked(hits[0].snippet, hits[0].match_start, hits[0].match_length, "[", "]");
        EXPECT_NE(marked.find("[" + query + "]"), std::string::npos) << marked;
    }
    EXPECT_EQ(database::load_note(make(2026, 2, 2)), "plain text: b, x, y, c, e, ab, 100 percent");
    EXPECT_THROW(find("\xC3"), std::invalid_argument);
}

std::string repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

TEST_F(SearchTest, LongTextsAreCutAroundTheMatchOnOneLine) {
    database::save_note(make(2026, 1, 4), repeated("가나다 ", 40) + "찾을\t말씀\n" + repeated("라마바 ", 40));

    EXPECT_THAT(find("찾을 말씀"), IsEmpty()) << "a tab in the text is not the query's space";
    const std::vector<Hit> hits = find("찾을\t말씀");
    ASSERT_EQ(hits.size(), 1u);
    // kBefore code points before the match, kWidth in all, cut ends marked.
    EXPECT_EQ(snippet::marked(hits[0].snippet, hits[0].match_start, hits[0].match_length, "[", "]"),
              "…다 " + repeated("가나다 ", 7) + "[찾을 말씀] " + repeated("라마바 ", 16) + "…");
}

// Each kind of row, added, edited and deleted: the index answers what the
// table holds and keeps one entry per row.
TEST_F(SearchTest, TheIndexFollowsAddEditAndDeleteOfEveryKind) {
    const Date day = make(2026, 7, 5);
    struct Kind {
        const char* name;
        const char* index;
        const char* table;
        std::function<void(const std::string&)> add_or_edit;
        std::function<void()> remove;
    };
    std::int64_t event = 0;
    const Kind kinds[] = {
        {"note", "notes_search", "notes", [&](const std::string& t) { database::save_note(day, t); },
         [&] { raw().exec("DELETE FROM notes"); }},
        {"sermon", "sermons_search", "sermon_texts",
         [&](const std::string& t) { database::save_sermon(day, t + " 제목", t); },
         [&] { raw().exec("DELETE FROM sermon_texts"); }},
        {"event", "events_search", "events",
         [&](const std::string& t) {
             const database::EventFields fields{.title = t, .place = t + " place", .details = t + " details"};
             if (event == 0) {
                 event = database::add_event(day, fields);
             } else {
                 database::update_event(event, day, fields);
             }
         },
         [&] { database::delete_event(event); }},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const auto in_step = [&] {
            EXPECT_EQ(rows_of(std::string("SELECT count(*) FROM ") + kind.index),
                      rows_of(std::string("SELECT count(*) FROM ") + kind.table));
        };
        kind.add_or_edit("alphabet soup");
        EXPECT_EQ(find("alphabet").size(), 1u);
        in_step();
        kind.add_or_edit("betamax tape");
        EXPECT_THAT(find("alphabet"), IsEmpty());
        EXPECT_EQ(find("betamax").size(), 1u);
        in_step();
        kind.remove();
        EXPECT_THAT(find("betamax"), IsEmpty());
        in_step();
    }
}

// Earlier programs wrote notes with INSERT OR REPLACE, which removes the old
// row without its delete trigger: its text must not be found any more.
TEST_F(SearchTest, ARowReplacedByAnEarlierProgramIsFoundByItsNewTextOnly) {
    database::save_note(make(2026, 8, 1), "옛 메모 alphabet");
    database::save_note(make(2026, 8, 2), "다음 날");
    SQLite::Database db = raw();
    db.exec("INSERT OR REPLACE INTO notes (date_key, content) VALUES ('2026-08-01', '새 메모 betamax')");

    EXPECT_THAT(find("alphabet"), IsEmpty());
    EXPECT_THAT(shown(find("betamax")), ElementsAre("2026-08-01 note content 새 메모 [[betamax]]"));
    EXPECT_THAT(shown(find("메모")), ElementsAre("2026-08-01 note content 새 [[메모]] betamax"));
}

}  // namespace
}  // namespace harnoly::search
