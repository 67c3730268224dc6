// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The checks before the window: a records file that cannot be opened stops
// the start with a message that says what to do; a lectionary that cannot be
// read leaves the program working without readings.
#include "ui/app/startup_checks.hpp"

#include "core/calendar/lectionary.hpp"
#include "core/records/backup.hpp"
#include "core/records/database.hpp"
#include "text/failed_action.hpp"
#include "text/lang.hpp"
#include "text/readings_availability.hpp"
#include "ui/window/main_window.hpp"

#include "tests/ui/window/window_fixture.hpp"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest/QTest>

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace harnoly::ui {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Runs the start-up checks against the fixture's temporary records folder. Failures are seen
// twice: as entries in `reports`, and as text in `err`, which stands in for standard error.
class StartupTest : public test::WindowFixture {
protected:
    // The lectionary is chosen after the base set-up, so the tests begin with the program's own
    // data file whatever the base class does.
    void SetUp() override {
        WindowFixture::SetUp();
        lectionary::set_file(std::filesystem::path(HARNOLY_DATA_DIR) / "lectionary.json");
    }
    // The unavailable flag and the lectionary path are set through free functions and so outlast
    // the fixture object. Both are put back here, or the test with the missing lectionary would
    // affect those that run after it in the same process.
    void TearDown() override {
        WindowFixture::TearDown();
        set_readings_unavailable(false);
        lectionary::set_file(std::filesystem::path(HARNOLY_DATA_DIR) / "lectionary.json");
    }

    std::ostringstream err;
};

TEST_F(StartupTest, ARecordsFileThatCannotBeOpenedStopsTheStartSayingWhatToDo) {
    const std::filesystem::path db = database::db_path();
    struct Case {
        const char* what;
        // Puts the broken thing at the records path; it runs after the previous case has been
        // cleared away.
        std::function<void()> break_it;
        const char* cause;
    };
    const std::vector<Case> cases{
        {"not a database", [&] { dir.write("church_calendar.db", std::string(4096, 'x')); },
         "file is not a database"},
        {"a folder in its place", [&] { std::filesystem::create_directory(db); }, ""},
        {"an original table lacks a column",
         [&] {
             // The file was removed just before, so OPEN_CREATE is needed. `raw` closes when the
             // lambda returns, before `open_records` looks at the file.
             SQLite::Database raw(db.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
             raw.exec("CREATE TABLE notes (date_key TEXT PRIMARY KEY, content TEXT)");
         },
         "table 'notes' lacks its column 'updated'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // `remove_all` also clears the folder that one case leaves at this path, and a path that
        // does not exist is no error.
        std::filesystem::remove_all(db);
        reports.clear();
        // Empties the stream, so the one-line check below sees this case's message alone.
        err.str({});
        c.break_it();

        EXPECT_FALSE(open_records(err));
        // An ASSERT, because `reports[0]` is read next.
        ASSERT_EQ(reports.size(), 1U);
        EXPECT_EQ(reports[0].action, failed_action_text(FailedAction::start));
        const std::string detail = reports[0].detail.toStdString();
        // The detail has to name the file, the cause, the way out and the backups folder, so that
        // a user can act on it without other help.
        EXPECT_THAT(detail, HasSubstr(db.string()));
        EXPECT_THAT(detail, HasSubstr(c.cause));
        EXPECT_THAT(detail, HasSubstr("다른 이름으로 옮겨"));  // move it aside
        EXPECT_THAT(detail, HasSubstr(backup::backups_dir(db).string()));
        // The same words on standard error, on one line.
        const std::string line = err.str();
        EXPECT_THAT(line, StartsWith("harnoly: "));
        // The first newline is also the last character, so the message is exactly one line.
        EXPECT_EQ(line.find('\n'), line.size() - 1) << line;
        EXPECT_THAT(line, HasSubstr(db.string()));
        EXPECT_THAT(line, HasSubstr(backup::backups_dir(db).string()));
    }
    // With the broken file gone the same call succeeds, so a failed start leaves nothing behind
    // that blocks the next one.
    std::filesystem::remove_all(db);
    reports.clear();
    EXPECT_TRUE(open_records(err));
    EXPECT_TRUE(reports.empty());
}

TEST_F(StartupTest, WithoutALectionaryTheWindowOpensWithANoticeAndNotesAreSaved) {
    // Nothing is ever written at this path in the temporary folder, so reading it fails with
    // "cannot open file".
    const std::filesystem::path missing = dir.path() / "lectionary.json";
    lectionary::set_file(missing);
    ASSERT_TRUE(open_records(err));
    // Unlike `open_records`, this check does not stop the start: the failure is reported and the
    // window is still built below.
    check_readings(err);

    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0].action, failed_action_text(FailedAction::read_readings));
    EXPECT_THAT(reports[0].detail.toStdString(), HasSubstr(missing.string() + ": cannot open file"));
    EXPECT_THAT(err.str(), StartsWith("harnoly: "));
    EXPECT_THAT(err.str(), HasSubstr(missing.string()));

    MainWindow window;
    window.show();
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("lect_title"))->text(),
              lang::t(QStringLiteral("readings_unavailable")));
    for (auto* value : window.findChildren<QLabel*>(QStringLiteral("ReadingValue")))
        EXPECT_EQ(value->text(), QStringLiteral("-"));

    auto* note = window.findChild<QTextEdit*>(QStringLiteral("note_edit"));
    note->insertPlainText(QStringLiteral("심방 메모"));  // as typed
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("save_btn")), Qt::LeftButton);
    // No day was picked in the window, so the note belongs to the fixture's today.
    EXPECT_EQ(database::load_note(test::kToday), "심방 메모");
    EXPECT_EQ(reports.size(), 1U);  // nothing failed after the start
}

TEST_F(StartupTest, AReadableLectionaryKeepsTheReadings) {
    // The counterpart of the test above: with a readable file neither check reports or prints
    // anything, and the flag stays off.
    ASSERT_TRUE(open_records(err));
    check_readings(err);
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(err.str().empty());
    EXPECT_FALSE(readings_unavailable());
}

}  // namespace
}  // namespace harnoly::ui
