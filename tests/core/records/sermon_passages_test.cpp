// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The passages index follows every way a sermon is saved, and a file of the
// layout before it gets the index of the sermons it already holds.
#include "core/records/database.hpp"
#include "tests/support/history_records.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace harnoly::database {
namespace {

using date::make;

class SermonPassagesTest : public test_support::HistoryRecordsTest {
protected:
    std::string index() const {
        return rows_of(
            "SELECT date_key, book, from_chapter, from_verse, to_chapter, to_verse FROM sermon_passages"
            " ORDER BY date_key, rowid");
    }
};

TEST_F(SermonPassagesTest, EachWayOfSavingKeepsTheIndexInStep) {
    const Date d = make(2025, 8, 10);
    save_sermon(d, "막달라 마리아 (요 20:11-18)", "John 3:16 PM 예배 후, 창 12:1-9");
    EXPECT_EQ(index(), "2025-08-10|42|20|11|20|18\n2025-08-10|0|12|1|12|9\n");

    save_sermon_text(d, "이제 본문은 로마서 8장");  // the title stays and keeps its passage
    EXPECT_EQ(index(), "2025-08-10|42|20|11|20|18\n2025-08-10|44|8|1|8|1000\n");

    EXPECT_EQ(save_sermon_if_unchanged(d, load_sermon(d), Sermon{"무제", "시편 23편"}), std::nullopt);
    EXPECT_EQ(index(), "2025-08-10|18|23|1|23|1000\n");

    // A save refused because another writer came first leaves the index as that writer left it.
    EXPECT_NE(save_sermon_if_unchanged(d, Sermon{"old", "old"}, Sermon{"x", "요 1:1"}), std::nullopt);
    EXPECT_EQ(index(), "2025-08-10|18|23|1|23|1000\n");

    save_sermon(d, "", "");
    EXPECT_EQ(index(), "");
}

// The index is written in the sermon's own transaction: when its write
// fails, the sermon is not saved either, so the two never disagree.
TEST_F(SermonPassagesTest, AFailedIndexWriteLeavesTheSermonAsItWas) {
    const Date d = make(2025, 8, 10);
    save_sermon(d, "막달라 마리아", "요 20:11-18");
    // The index's table set aside makes its write fail (a file's own triggers never run).
    raw().exec("ALTER TABLE sermon_passages RENAME TO sermon_passages_aside");
    EXPECT_THROW(save_sermon(d, "도마", "요 20:19-31"), std::runtime_error);
    EXPECT_THROW(save_sermon_text(d, "요 21:1"), std::runtime_error);
    EXPECT_THROW(save_sermon_if_unchanged(d, load_sermon(d), Sermon{"x", "요 1:1"}), std::runtime_error);
    EXPECT_EQ(load_sermon(d), (Sermon{"막달라 마리아", "요 20:11-18"}));
    raw().exec("ALTER TABLE sermon_passages_aside RENAME TO sermon_passages");
    EXPECT_EQ(index(), "2025-08-10|42|20|11|20|18\n");
}

TEST_F(SermonPassagesTest, AFileOfTheLayoutBeforeIsIndexedWhenOpened) {
    {
        SQLite::Database db = raw();
        db.exec("DROP TABLE sermon_passages; DROP TABLE sermon_series; PRAGMA user_version = " +
                std::to_string(kSchemaVersion - 1));
        db.exec(
            "INSERT INTO sermon_texts (date_key, title, text) VALUES"
            " ('2024-03-31', '부활의 아침', '요한복음 20:1-18'), ('2024-04-07', 'Doubt', 'John 20:19-31'),"
            " ('2024-04-14', '제목만', '')");
    }
    const OpenResult opened = init_db();
    EXPECT_EQ(opened.found_version, kSchemaVersion - 1);
    EXPECT_EQ(index(), "2024-03-31|42|20|1|20|18\n2024-04-07|42|20|19|20|31\n");
    EXPECT_EQ(rows_of("PRAGMA user_version"), std::to_string(kSchemaVersion) + "\n");
}

}  // namespace
}  // namespace harnoly::database
