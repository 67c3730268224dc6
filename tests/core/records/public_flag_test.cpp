// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// An event's public mark through every writer and reader of the records, and
// the record of what was sent to a public collection.
#include "core/records/backup.hpp"
#include "core/records/database.hpp"
#include "core/records/public_published.hpp"
#include "core/records/restore.hpp"
#include "core/records/series_split.hpp"
#include "tests/support/records_test.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace harnoly::database {
namespace {

using date::make;
using ::testing::ElementsAre;
using ::testing::Pair;

// Checks that an event's is_public flag comes back as written, and that the record of published
// items and tokens is kept apart for each collection. SetUp opens the records, so tests can write
// straight away. The first test drives the writers through a table of callbacks and reads the flag
// back by day and title; the others read stored events, raw rows or the published map. The last
// one sends both kinds of data through a backup and a restore.
class PublicFlagTest : public test_support::RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        init_db();
    }
};

// The mark of the event or occurrence shown on `day` whose title is `title`.
bool public_on(Date day, const std::string& title) {
    for (const EventRecord& event : get_events(day)) {
        if (event.title == title)
            return event.is_public;
    }
    // Reported as a failure because the false returned next would otherwise pass for an unmarked
    // event.
    ADD_FAILURE() << "no event '" << title << "' on " << date::date_key(day);
    return false;
}

struct WriterCase {
    const char* name;
    bool marked;
    // Writes an event titled "예배" on 2027-03-07 (its shown date), marked or not.
    std::function<void(bool marked)> write;
};

TEST_F(PublicFlagTest, EveryWriterKeepsTheMarkAsGiven) {
    const WriterCase cases[] = {
        {"add", true,
         [](bool m) { add_event(make(2027, 3, 7), EventFields{.title = "예배", .is_public = m}); }},
        {"add", false,
         [](bool m) { add_event(make(2027, 3, 7), EventFields{.title = "예배", .is_public = m}); }},
        {"update", true,
         [](bool m) {
             // The event starts with the opposite mark, so an update that ignored is_public would
             // be noticed.
             const std::int64_t id = add_event(make(2027, 3, 6), EventFields{.title = "x", .is_public = !m});
             update_event(id, make(2027, 3, 7), EventFields{.title = "예배", .is_public = m});
         }},
        {"update", false,
         [](bool m) {
             const std::int64_t id = add_event(make(2027, 3, 6), EventFields{.title = "x", .is_public = !m});
             update_event(id, make(2027, 3, 7), EventFields{.title = "예배", .is_public = m});
         }},
        {"series", true,
         [](bool m) {
             // Starts on Sunday 28 February, so the day read back, 7 March, is the second
             // occurrence and takes its mark from the series.
             add_event(make(2027, 2, 28),
                       EventFields{.title = "예배", .rule = "FREQ=WEEKLY", .is_public = m});
         }},
        {"changed occurrence", false,
         [](bool m) {
             const std::int64_t series = add_event(
                 make(2027, 2, 28), EventFields{.title = "주일", .rule = "FREQ=WEEKLY", .is_public = !m});
             // The occurrence keeps its date; title and mark differ from the series, so the mark
             // read must be the occurrence's own.
             change_occurrence(series, make(2027, 3, 7), make(2027, 3, 7),
                               EventFields{.title = "예배", .is_public = m});
         }},
        {"split series", true,
         [](bool m) {
             const std::int64_t series = add_event(
                 make(2027, 2, 28), EventFields{.title = "주일", .rule = "FREQ=WEEKLY", .is_public = !m});
             // The part from 7 March on becomes a series with its own mark, opposite to that of
             // the first part.
             split_series(series, make(2027, 3, 7), make(2027, 3, 7),
                          EventFields{.title = "예배", .rule = "FREQ=WEEKLY", .is_public = m});
         }},
    };
    for (const WriterCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.marked ? " marked" : " unmarked"));
        // The cases write the same title on the same day, so rows left by an earlier one could be
        // found in place of the new.
        raw().exec("DELETE FROM events; DELETE FROM event_exceptions");
        c.write(c.marked);
        EXPECT_EQ(public_on(make(2027, 3, 7), "예배"), c.marked);
    }
}

TEST_F(PublicFlagTest, StoredEventsAndMovedSeriesKeepTheirMark) {
    const std::int64_t series = add_event(
        make(2027, 2, 28), EventFields{.title = "주일예배", .rule = "FREQ=WEEKLY", .is_public = true});
    change_occurrence(series, make(2027, 3, 7), make(2027, 3, 8), EventFields{.title = "옮긴 예배"});
    add_event(make(2027, 3, 9), EventFields{.title = "심방", .is_public = false});
    // move_series gets a new start and rule but no mark, so the series has to keep the one it had.
    move_series(series, make(2027, 3, 1), "FREQ=WEEKLY;BYDAY=MO");

    const StoredEvents stored = get_stored_events(make(2027, 1, 1), make(2027, 12, 31));
    ASSERT_EQ(stored.series.size(), 1u);
    EXPECT_TRUE(stored.series[0].series.is_public);
    // The event on 9 March is the one single; the occurrence changed above is not listed among
    // them.
    ASSERT_EQ(stored.singles.size(), 1u);
    EXPECT_FALSE(stored.singles[0].is_public);
    EXPECT_TRUE(get_event(series)->is_public);
}

TEST_F(PublicFlagTest, AFileFromBeforeHasNothingPublicAndNothingPublished) {
    add_event(make(2027, 3, 7), "예배");
    // No mark was given when adding, so an event is not public unless that is asked for.
    EXPECT_EQ(rows_of("SELECT is_public FROM events"), "0\n");
    EXPECT_THAT(get_published("https://dav.example/public/"), ::testing::IsEmpty());
}

TEST_F(PublicFlagTest, WhatWasPublishedIsKeptPerCollection) {
    const std::string a = "https://dav.example/a/", b = "https://dav.example/b/";
    save_published(a, {"/a/1.ics", "uid-1", "d1", "\"e1\""});
    save_published(a, {"/a/2.ics", "uid-2", "d2", ""});
    save_published(b, {"/b/1.ics", "uid-1", "d9", "\"e9\""});
    // Saving the same path again in the same collection replaces the entry, so d1 becomes d1b;
    // collection b keeps its d9 although it uses the same UID.
    save_published(a, {"/a/1.ics", "uid-1", "d1b", "\"e1b\""});
    forget_published(a, "/a/2.ics");
    // Forgetting a path that was never saved is no error.
    forget_published(a, "/a/none.ics");

    EXPECT_THAT(get_published(a),
                ElementsAre(Pair("/a/1.ics", PublishedResource{"/a/1.ics", "uid-1", "d1b", "\"e1b\""})));
    EXPECT_THAT(get_published(b),
                ElementsAre(Pair("/b/1.ics", PublishedResource{"/b/1.ics", "uid-1", "d9", "\"e9\""})));

    EXPECT_EQ(get_public_token(a), "");
    save_public_token(a, "token-1");
    save_public_token(b, "token-9");
    // A later save replaces only the token of its own collection, so a ends at token-2 and b stays
    // at token-9.
    save_public_token(a, "token-2");
    EXPECT_EQ(get_public_token(a), "token-2");
    EXPECT_EQ(get_public_token(b), "token-9");
}

TEST_F(PublicFlagTest, BackupAndRestoreKeepTheMarkAndWhatWasPublished) {
    const std::int64_t id = add_event(make(2027, 3, 7), EventFields{.title = "예배", .is_public = true});
    save_published("https://dav.example/a/", {"/a/1.ics", "uid-1", "d1", "\"e1\""});
    const std::filesystem::path copy = db_file().parent_path() / "copy.db";
    backup::copy_database(db_file(), copy);
    // The event and the published entry are both removed after the copy, so what is found below
    // was brought back by the restore.
    delete_event(id);
    forget_published("https://dav.example/a/", "/a/1.ics");
    restore::restore(copy, db_file());

    EXPECT_TRUE(public_on(make(2027, 3, 7), "예배"));
    EXPECT_EQ(get_published("https://dav.example/a/").size(), 1u);
}

}  // namespace
}  // namespace harnoly::database
