// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// harnoly-cli search, backup, restore and export-notes on a records file.
#include "cli/cli.hpp"

#include "core/records/database.hpp"
#include "tests/cli/run_cli.hpp"
#include "tests/support/records_test.hpp"
#include "tests/support/temp_dir.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace harnoly::cli {
namespace {

namespace fs = std::filesystem;
using date::make;
using test_support::read_bytes;
using test_support::run_cli;
using ::testing::HasSubstr;
using ::testing::StartsWith;

const std::string kFixtureDenom = std::string(HARNOLY_FIXTURES_DIR) + "/denom/special_2026.json";

// Each test fills a records file of its own through the database calls and then works on it with
// the command, so changes such as a restore cannot reach another test.
class CliRecords : public ::testing::Test {
protected:
    void SetUp() override {
        database::setup(dir_.path() / "data");
        database::init_db();
    }

    std::string db_file() const { return database::db_path().string(); }

    // Puts --denom in front and --db at the end. It cannot be used for arguments with the "--"
    // marker, after which the added --db would be read as text.
    test_support::Result cli(std::vector<std::string> args) const {
        args.insert(args.begin(), {"--denom", kFixtureDenom});
        args.insert(args.end(), {"--db", db_file()});
        return run_cli(args);
    }

    test_support::TempDir dir_;
};

TEST_F(CliRecords, SearchPrintsOneLinePerHitWithTheMatchMarked) {
    // The line break in this note has to come out as a blank, so that a hit stays on one line.
    database::save_note(make(2026, 3, 1), "김 집사 심방\n<b>다음 주</b>");
    database::add_event(make(2026, 3, 8), database::EventFields{.title = "당회", .details = "심방 보고"});

    const auto r = cli({"search", "심방"});
    ASSERT_EQ(r.status, kExitOk) << r.err;
    // The newest date comes first. The event is found by its details, not its title, and the text
    // shown is the one that matched.
    EXPECT_EQ(r.out, "2026-03-08\tevent\t«심방» 보고\n2026-03-01\tnote\t김 집사 «심방» <b>다음 주</b>\n");
    // Markup in a note is ordinary text: it can be searched for, and it is printed as it was
    // written, inside the marks as well.
    EXPECT_EQ(cli({"search", "<b>다음"}).out, "2026-03-01\tnote\t김 집사 심방 «<b>다음» 주</b>\n");
    // Finding nothing prints nothing, whereas a search without any text is a usage error.
    EXPECT_EQ(cli({"search", "없는 말"}).out, "");
    EXPECT_EQ(cli({"search"}).status, kExitUsage);
}

// At the limit the rows stop, and standard error says there were more.
TEST_F(CliRecords, SearchSaysWhenItStoppedAtTheLimit) {
    struct Case {
        int notes;
        std::size_t lines;
        std::string err;
    };
    // Exactly 500 hits are the whole result and need no message. One more still prints 500 lines,
    // and only then does standard error say that something was left out.
    const Case cases[] = {
        {500, 500, ""},
        {501, 500, "harnoly-cli: search: more than 500 found; only the first 500 are shown\n"},
    };
    // Carried over from case to case, so the second adds just the one note still lacking. The
    // cases must therefore stand in order of rising `notes`.
    int saved = 0;
    for (const Case& c : cases) {
        // Each note gets its own day, counted from 2020-01-01, so that no note replaces another
        // and the hits equal the notes.
        for (; saved < c.notes; ++saved)
            database::save_note(date::add_days(make(2020, 1, 1), saved), "심방");
        const auto r = cli({"search", "심방"});
        ASSERT_EQ(r.status, kExitOk) << r.err;
        EXPECT_EQ(static_cast<std::size_t>(std::count(r.out.begin(), r.out.end(), '\n')), c.lines) << c.notes;
        EXPECT_EQ(r.err, c.err) << c.notes;
    }
}

TEST_F(CliRecords, TextStartingWithADashIsSearchedAfterTheEndOfOptions) {
    database::save_note(make(2026, 3, 1), "광고 -주보 마감");
    // run_cli is called directly because --db must come before the "--" here.
    const auto r = run_cli({"--denom", kFixtureDenom, "--db", db_file(), "search", "--", "-주보"});
    ASSERT_EQ(r.status, kExitOk) << r.err;
    EXPECT_EQ(r.out, "2026-03-01\tnote\t광고 «-주보» 마감\n");
    // Without the marker it is an option this program does not know.
    EXPECT_EQ(cli({"search", "-주보"}).status, kExitUsage);
    // After the marker an option's name is text to look for.
    EXPECT_EQ(run_cli({"--denom", kFixtureDenom, "--db", db_file(), "search", "--", "--db"}).out, "");
}

TEST_F(CliRecords, BackupThenRestoreBringsTheEarlierTextBack) {
    database::save_note(make(2026, 3, 1), "처음 메모");
    const fs::path copy = dir_.path() / "copy.db";

    const auto backed_up = cli({"backup", copy.string()});
    ASSERT_EQ(backed_up.status, kExitOk) << backed_up.err;
    EXPECT_EQ(backed_up.out, "backed up " + db_file() + " to " + copy.string() + "\n");
    // Changed after the copy was made, so the restore has something to undo.
    database::save_note(make(2026, 3, 1), "나중 메모");

    const auto restored = cli({"restore", copy.string()});
    ASSERT_EQ(restored.status, kExitOk) << restored.err;
    // The kept file's name goes on after "before-restore-" with a part that the test does not fix,
    // so only the beginning is compared.
    EXPECT_THAT(restored.out, StartsWith("restored " + db_file() + " from " + copy.string() +
                                         "\n"
                                         "the previous file is kept as " +
                                         db_file() + ".before-restore-"));
    EXPECT_EQ(database::load_note(make(2026, 3, 1)), "처음 메모");
}

TEST_F(CliRecords, ARefusedRestoreSaysWhyAndChangesNothing) {
    const fs::path foreign = dir_.path() / "foreign.db";
    // A sound SQLite database with a table of its own: it can be opened, so the refusal has to
    // come from what is in it. The temporary object closes the file at the end of the statement.
    SQLite::Database(foreign, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE).exec("CREATE TABLE t (x)");
    const std::string bytes = read_bytes(db_file());

    const auto r = cli({"restore", foreign.string()});
    EXPECT_EQ(r.status, kExitData);
    EXPECT_THAT(r.err, HasSubstr("is not a Harnoly records file"));
    EXPECT_EQ(r.out, "");
    // The whole file is compared with its bytes from before, so even a change that leaves the
    // records alike would show.
    EXPECT_EQ(read_bytes(db_file()), bytes);

    // The target's directories do not exist. The backup fails with kExitData, and the message
    // names the records file it was copying.
    const auto missing = cli({"backup", (dir_.path() / "no" / "such" / "dir" / "x.db").string()});
    EXPECT_EQ(missing.status, kExitData);
    EXPECT_THAT(missing.err, HasSubstr("backup of " + db_file()));
}

TEST_F(CliRecords, ExportNotesNamesTheFilesItWrote) {
    database::save_note(make(2026, 4, 5), "부활절 메모");
    const fs::path out = dir_.path() / "archive";

    const auto r = cli({"export-notes", "2026-01-01", "2026-12-31", out.string(), "--lang", "en"});
    ASSERT_EQ(r.status, kExitOk) << r.err;
    // The range covers twelve months, but only April has a text, so one file is written and named.
    EXPECT_EQ(r.out, (out / "2026-04.md").string() + "\n");
    EXPECT_THAT(read_bytes(out / "2026-04.md"), HasSubstr("(Sun) · Easter Sunday\n"));
    EXPECT_THAT(read_bytes(out / "2026-04.md"), HasSubstr("### Note\n\n부활절 메모\n"));

    EXPECT_EQ(r.err, "");

    // The bad key is put in by SQL because save_note takes a Date and not a key as text. The
    // connection is a temporary, closed again before the command opens the file.
    SQLite::Database(db_file(), SQLite::OPEN_READWRITE)
        .exec("INSERT INTO notes (date_key, content) VALUES ('2026-02-30', '없는 날')");
    const auto skipped = cli({"export-notes", "2026-01-01", "2026-12-31", out.string()});
    ASSERT_EQ(skipped.status, kExitOk) << skipped.err;
    EXPECT_EQ(skipped.out, (out / "2026-04.md").string() + "\n");
    // A text that cannot be placed on a day does not stop the export: the status stays kExitOk and
    // the good file is written, but the key is named so that the text is not lost unnoticed.
    EXPECT_EQ(skipped.err,
              "harnoly-cli: export-notes: 1 stored text(s) under a key that is no date were not exported: "
              "'2026-02-30'\n");

    // A missing output directory and a range in the wrong order are both usage errors.
    EXPECT_EQ(cli({"export-notes", "2026-01-01", "2026-12-31"}).status, kExitUsage);
    EXPECT_EQ(cli({"export-notes", "2026-12-31", "2026-01-01", out.string()}).status, kExitUsage);
}

}  // namespace
}  // namespace harnoly::cli
