// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Where harnoly-cli writes: `ics -o`, `pdf -o`, `backup` and `export-notes`
// write through links, refuse anything that is no regular file with one line
// and exit status 1, and `backup` keeps a file already there unless --force.
#include "cli/cli.hpp"
#include "tests/cli/run_cli.hpp"

#include "core/records/database.hpp"
#include "tests/support/output_targets.hpp"
#include "tests/support/records_test.hpp"
#include "tests/support/temp_dir.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <string>
#include <vector>

namespace harnoly::cli {
namespace {

namespace fs = std::filesystem;
using test_support::OutputTargets;
using test_support::OutputWriter;
using test_support::run_cli;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

const std::string kDenom = std::string(HARNOLY_DATA_DIR) + "/denom.json";

// Every test works from a store with one note, which the backup test later looks for in the copy.
class CliOutputPaths : public ::testing::Test {
protected:
    void SetUp() override {
        database::setup(dir_.path());
        database::init_db();
        database::save_note(date::make(2026, 4, 5), "부활절 메모");
    }

    std::string db() const { return database::db_path().string(); }

    // The command line `words` gives for a path, run: empty when it succeeded,
    // else its one line of error without the line break.
    static OutputWriter command(std::function<std::vector<std::string>(const std::string&)> words) {
        // `words` is captured by copy because the writer is called after command() has returned,
        // when the parameter no longer exists.
        return [words](const fs::path& path) -> std::string {
            const test_support::Result r = run_cli(words(path.string()));
            if (r.status == kExitOk)
                return "";
            // These checks are EXPECT and not ASSERT, because a failing ASSERT returns without a
            // value, which a function returning a string cannot do.
            EXPECT_EQ(r.status, kExitData) << r.err;
            EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
            return r.err.substr(0, r.err.size() - 1);
        };
    }

    test_support::TempDir dir_;
};

TEST_F(CliOutputPaths, EachFileWrittenGoesThroughLinksAndNeverReplacesWhatIsNoRegularFile) {
    struct Case {
        const char* name;
        std::function<std::vector<std::string>(const std::string&)> words;
    };
    // Each entry builds the full command line for one path, so the same two checks run unchanged
    // on three commands. The lambdas that need db() capture `this`; the cases do not outlive the
    // test body, so the fixture is still there when they run.
    const std::vector<Case> cases{
        {"ics",
         [](const std::string& path) {
             // No --db here: ics takes it with --events only, and this file holds church days
             // alone.
             return std::vector<std::string>{"--denom",    kDenom, "ics", "2026-04-01",
                                             "2026-04-30", "-o",   path};
         }},
        {"pdf",
         [this](const std::string& path) {
             return std::vector<std::string>{"--denom", kDenom, "pdf",  "month", "2026-04",
                                             "-o",      path,   "--db", db()};
         }},
        {"backup --force",
         [this](const std::string& path) {
             // --force is needed because backup otherwise refuses a file already there, as the
             // next test shows, and could not be written over one.
             return std::vector<std::string>{"--db", db(), "backup", "--force", path};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh targets for each command, so nothing one command wrote can influence the next. The
        // refusals are checked first, before any target has been written to.
        const OutputTargets targets;
        test_support::expect_refusals(targets, command(c.words));
        test_support::expect_written_through(targets, command(c.words));
    }
}

TEST_F(CliOutputPaths, BackupKeepsAFileAlreadyThereUnlessForced) {
    const OutputTargets targets;
    // Taken before the first run and compared after the loop, so a refusal that still altered a
    // target would show.
    const std::vector<std::string> before = targets.state();
    // The link leads to a file that exists, so backup has to look at what the link points to and
    // refuse both names alike.
    for (const char* name : {"file.out", "link-to-file"}) {
        SCOPED_TRACE(name);
        const std::string target = targets.path(name).string();
        const auto r = run_cli({"--db", db(), "backup", target});
        EXPECT_EQ(r.status, kExitData);
        // The message has to name the path as it was typed, for the link too.
        EXPECT_THAT(r.err, HasSubstr(target));
        EXPECT_THAT(r.err, HasSubstr("the file exists and is left as it is (--force replaces it)\n"));
        EXPECT_EQ(r.out, "");
    }
    EXPECT_EQ(targets.state(), before);

    // A new file needs no --force, even through a link; one there does.
    EXPECT_EQ(run_cli({"--db", db(), "backup", targets.path("dangling-link").string()}).status, kExitOk);
    // Here the option follows the file name, while the test above puts it before: both orders must
    // work.
    EXPECT_EQ(run_cli({"--db", db(), "backup", targets.path("file.out").string(), "--force"}).status,
              kExitOk);
    // Opened read-only, so the check cannot create or change the file. Reading the note from SetUp
    // proves that file.out now holds a working database and not just new bytes.
    SQLite::Database copy(targets.path("file.out").string(), SQLite::OPEN_READONLY);
    EXPECT_EQ(copy.execAndGet("SELECT content FROM notes").getString(), "부활절 메모");
    // --force is refused by a command that has no use for it, instead of being silently ignored.
    EXPECT_EQ(run_cli({"--force", "ics", "2026-04-01", "2026-04-30"}).status, kExitUsage);
}

TEST_F(CliOutputPaths, ExportNotesRefusesAMonthFileThatIsNoRegularFile) {
    const fs::path out = dir_.path() / "notes";
    fs::create_directories(out);
    // Notes for April go to 2026-04.md, so the FIFO sits exactly where the export must write.
    // Opening a FIFO for writing normally waits for a reader: a command that opened it before
    // checking its type could hang this test rather than fail it.
    ASSERT_EQ(::mkfifo((out / "2026-04.md").c_str(), 0644), 0);
    const auto r =
        run_cli({"--denom", kDenom, "--db", db(), "export-notes", "2026-04-01", "2026-04-30", out.string()});
    EXPECT_EQ(r.status, kExitData);
    EXPECT_EQ(r.err, "harnoly-cli: " + (out / "2026-04.md").string() + ": not a regular file (a FIFO)\n");
    // The FIFO must still be the only entry, so no partly written file may be left beside it.
    EXPECT_THAT(test_support::file_names_in(out), ElementsAre("2026-04.md"));
    EXPECT_TRUE(fs::is_fifo(out / "2026-04.md"));
}

}  // namespace
}  // namespace harnoly::cli
