// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Copies of the records file: consistent while another program writes, never
// replacing a good copy with a failed one, and rotated to 7 daily and 4 weekly.
#include "core/records/backup.hpp"

#include "core/records/database.hpp"
#include "tests/support/file_size_limit.hpp"
#include "tests/support/output_targets.hpp"
#include "tests/support/records_test.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace harnoly::backup {
namespace {

namespace fs = std::filesystem;
using date::make;
using test_support::read_bytes;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

// Gives the tests a records file with exactly one known note in it, whose text then serves to
// recognise a good copy.
class BackupTest : public test_support::OpenRecordsTest {
protected:
    void SetUp() override {
        // The override hides the base version, so that one is called by hand, and first, because
        // the note is saved into the records it prepares.
        OpenRecordsTest::SetUp();
        database::save_note(make(2026, 12, 24), "성탄 전야 준비");
    }
};

// Each write adds a note and an event in one transaction, so a consistent
// copy holds as many of one as of the other.
TEST_F(BackupTest, ACopyTakenWhileAnotherConnectionWritesIsConsistent) {
    // Both variables are shared between the two threads without a lock, hence atomic.
    std::atomic<bool> stop{false};
    std::atomic<int> written{0};
    std::thread writer([&] {
        // The writer has a connection of its own and waits up to 5000 ms for a lock, so a copy in
        // progress delays its writes instead of making them fail.
        SQLite::Database db(db_file(), SQLite::OPEN_READWRITE, 5000);
        const std::string filler(2000, 'x');
        for (int i = 0; !stop; ++i) {
            SQLite::Transaction transaction(db);
            SQLite::Statement note(db, "INSERT INTO notes (date_key, content) VALUES (?, ?)");
            // Keys such as "w0" are no dates, so the counts with LIKE 'w%' below leave out the
            // note from SetUp.
            note.bind(1, "w" + std::to_string(i));
            note.bind(2, filler);
            note.exec();
            SQLite::Statement event(db, "INSERT INTO events (date_key, title) VALUES (?, ?)");
            event.bind(1, "w" + std::to_string(i));
            event.bind(2, filler);
            event.exec();
            transaction.commit();
            // Counted after the commit, so the number covers only transactions that are complete
            // in the file.
            ++written;
        }
    });
    // Copying starts only after 20 commits; otherwise the copies could be taken before the writer
    // has done anything, and equal counts of zero would prove nothing.
    while (written < 20)
        std::this_thread::yield();
    for (int i = 0; i < 5; ++i) {
        const fs::path copy = root_ / ("copy" + std::to_string(i) + ".db");
        copy_database(db_file(), copy);
        EXPECT_EQ(rows_in(copy, "PRAGMA integrity_check"), "ok\n");
        EXPECT_EQ(rows_in(copy, "SELECT count(*) FROM notes WHERE date_key LIKE 'w%'"),
                  rows_in(copy, "SELECT count(*) FROM events WHERE date_key LIKE 'w%'"));
        EXPECT_EQ(rows_in(copy, "SELECT content FROM notes WHERE date_key = '2026-12-24'"),
                  "성탄 전야 준비\n");
    }
    // The writer's loop ends only on this flag, so it has to be set before join, which would
    // otherwise wait forever.
    stop = true;
    writer.join();
    EXPECT_GT(written, 20);
}

TEST_F(BackupTest, AFailedCopyLeavesTheEarlierCopyAndNoPartialFile) {
    const fs::path target = root_ / "good.db";
    copy_database(db_file(), target);
    const std::string good = read_bytes(target);

    const fs::path garbage = root_ / "garbage.db";
    // The temporary stream is closed at the end of this statement, so all 8192 bytes are written
    // before the file is used as a source.
    std::ofstream(garbage) << std::string(8192, 'g');
    struct Case {
        fs::path source;
        const char* why;
    };
    const Case cases[] = {{garbage, "not a database"}, {root_ / "missing.db", "no file"}, {root_, "no file"}};
    // Listed after the garbage file and the good copy exist, so a difference later on can only
    // come from the failed copies.
    const std::vector<std::string> files = test_support::file_names_in(root_);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        try {
            // Replacing is allowed here, so the existing target cannot be the reason for the
            // refusal and the error must come from the source.
            copy_database(c.source, target, file_write::Existing::replace);
            ADD_FAILURE() << "the copy went through";
        } catch (const BackupError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.source.string()));
            EXPECT_THAT(e.what(), HasSubstr(target.string()));
            EXPECT_THAT(e.what(), HasSubstr(c.why));
        }
        EXPECT_EQ(read_bytes(target), good);
        EXPECT_EQ(test_support::file_names_in(root_), files);
    }
    EXPECT_THROW(copy_database(db_file(), root_), BackupError) << "a directory is no target";
}

test_support::OutputWriter copier(const fs::path& source, file_write::Existing existing) {
    // source and existing are captured by value because the returned function outlives this call.
    // The inner lambda may capture by reference, as error_of has run it by the time it returns.
    return [source, existing](const fs::path& target) {
        return test_support::error_of([&] { copy_database(source, target, existing); });
    };
}

TEST_F(BackupTest, ACopyIsWrittenThroughLinksAndNeverReplacesWhatIsNoRegularFile) {
    const test_support::OutputTargets targets;
    test_support::expect_refusals(targets, copier(db_file(), file_write::Existing::replace));
    test_support::expect_written_through(targets, copier(db_file(), file_write::Existing::replace));
    EXPECT_EQ(rows_in(targets.path("new.out"), "SELECT content FROM notes"), "성탄 전야 준비\n");
    EXPECT_EQ(rows_in(targets.path("file.out"), "SELECT content FROM notes"), "성탄 전야 준비\n");
}

TEST_F(BackupTest, AFileAtTheTargetIsKeptUnlessReplacingIsAsked) {
    const test_support::OutputTargets targets;
    const std::vector<std::string> before = targets.state();
    // A plain path, a link and a link to a link all have to be seen as an existing file.
    for (const char* name : {"file.out", "link-to-file", "link-to-link"}) {
        SCOPED_TRACE(name);
        const fs::path target = targets.path(name);
        try {
            // Without a third argument the copy refuses an existing file, and reports that with a
            // type of its own, BackupExists.
            copy_database(db_file(), target);
            ADD_FAILURE() << "the copy replaced " << target;
        } catch (const BackupExists& e) {
            EXPECT_THAT(e.what(), HasSubstr(target.string()));
            EXPECT_THAT(e.what(), HasSubstr("the file exists and is left as it is"));
        }
    }
    EXPECT_EQ(targets.state(), before);
    // The copy is written to the link and read back from file.out, which shows that the link was
    // followed.
    copy_database(db_file(), targets.path("link-to-file"), file_write::Existing::replace);
    EXPECT_EQ(rows_in(targets.path("file.out"), "SELECT content FROM notes"), "성탄 전야 준비\n");
}

// A copy that fails half-way (a file size limit standing in for a full disk)
// leaves the earlier file, and neither the copy nor SQLite's journal of it.
TEST_F(BackupTest, ACopyThatFailsHalfWayLeavesNothingBehind) {
    // The long note makes the database larger than the 8192 byte limit set below. It has to be
    // saved first, since the limit would stop this write as well.
    database::save_note(make(2026, 12, 25), std::string(100000, 'x'));
    const test_support::OutputTargets targets;
    const std::vector<std::string> before = targets.state();
    {
        // The inner block ends the lifetime of the limit before the state of the targets is read
        // again.
        const test_support::FileSizeLimit limit(8192);
        EXPECT_THROW(copy_database(db_file(), targets.path("link-to-file"), file_write::Existing::replace),
                     BackupError);
        EXPECT_THROW(copy_database(db_file(), targets.path("dangling-link")), BackupError);
    }
    EXPECT_EQ(targets.state(), before);
}

// Rotation runs on each of the days in turn, so a weekly copy in the final list has survived the
// rotations of all the days after it.
TEST_F(BackupTest, DailyCopiesAreMadeOnceADayAndRotatedToSevenDailyAndFourWeekly) {
    const fs::path dir = data_dir_ / "backups";
    fs::create_directories(dir);
    // Neither of these two files is a daily copy, the second because there is no month 13, and
    // rotation has to leave both alone.
    std::ofstream(dir / "keep-me.txt") << "not a daily copy";
    std::ofstream(dir / "church_calendar-2025-13-01.db") << "not a date";

    // 2026-01-01 to 2026-03-04, a Wednesday.
    for (Date d = make(2026, 1, 1); d <= make(2026, 3, 4); d = date::add_days(d, 1)) {
        const DailyResult made = make_daily_copy(db_file(), d);
        // An assertion, because the next line dereferences the same optional.
        ASSERT_EQ(made.made, daily_copy(db_file(), d));
        EXPECT_TRUE(fs::exists(*made.made));
        EXPECT_FALSE(make_daily_copy(db_file(), d).made) << "a second start the same day copies nothing";
    }
    EXPECT_EQ(daily_copy(db_file(), make(2026, 3, 4)), dir / "church_calendar-2026-03-04.db");
    // The seven daily copies run from 26 February to 4 March. Going back from there, the newest
    // older copy of four weeks starting on Monday is kept: Wednesday 25 February, then the Sundays
    // 22, 15 and 8 February. With the two foreign files that makes 13 names, compared in sorted
    // order.
    EXPECT_THAT(
        test_support::file_names_in(dir),
        ElementsAreArray({"church_calendar-2025-13-01.db", "church_calendar-2026-02-08.db",
                          "church_calendar-2026-02-15.db", "church_calendar-2026-02-22.db",
                          "church_calendar-2026-02-25.db", "church_calendar-2026-02-26.db",
                          "church_calendar-2026-02-27.db", "church_calendar-2026-02-28.db",
                          "church_calendar-2026-03-01.db", "church_calendar-2026-03-02.db",
                          "church_calendar-2026-03-03.db", "church_calendar-2026-03-04.db", "keep-me.txt"}));
    EXPECT_EQ(rows_in(dir / "church_calendar-2026-02-08.db", "SELECT content FROM notes"),
              "성탄 전야 준비\n");
}

TEST_F(BackupTest, RotationNeverRemovesTheCopyJustMade) {
    // A clock set back: two months of later copies exist, and today's is the oldest.
    std::vector<Date> copies;
    for (Date d = make(2026, 5, 1); d <= make(2026, 6, 30); d = date::add_days(d, 1))
        copies.push_back(d);
    // Sorted by date, this copy would be the first to go, so it has to be exempt by name. It is
    // kept on top of the seven daily and four weekly copies: of 62 dates 12 stay and 50 are
    // removed.
    const Date today = make(2026, 4, 1);
    copies.push_back(today);

    const std::vector<Date> removed = dates_to_remove(copies, today);

    // 06-24..06-30 daily; the newest older copy of the weeks from 06-22, 06-15, 06-08 and 06-01.
    std::set<Date> kept{today, make(2026, 6, 7), make(2026, 6, 14), make(2026, 6, 21), make(2026, 6, 23)};
    for (int day = 24; day <= 30; ++day)
        kept.insert(make(2026, 6, day));
    std::set<Date> expected;
    for (Date d : copies) {
        if (!kept.contains(d))
            expected.insert(d);
    }
    EXPECT_EQ(std::set<Date>(removed.begin(), removed.end()), expected);
    // The sets above hide duplicates, so the sizes are compared too: a date listed twice for
    // removal would show here.
    EXPECT_EQ(removed.size(), expected.size());
    EXPECT_TRUE(dates_to_remove({today}, today).empty());
}

TEST_F(BackupTest, NoRecordsFileMeansNoCopy) {
    fs::remove(db_file());
    const DailyResult result = make_daily_copy(db_file(), make(2026, 1, 1));
    EXPECT_FALSE(result.made);
    // Not even the directory may appear when there is nothing to copy.
    EXPECT_FALSE(fs::exists(data_dir_ / "backups"));
}

}  // namespace
}  // namespace harnoly::backup
