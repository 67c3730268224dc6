// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Opening the records at start as the user sees it: a window with a bar
// while an older file is brought up to date, a second start told the file
// is being updated, and a newer file under a read-only bar with autosave off.
#include "ui/app/records_opening.hpp"
#include "core/records/database.hpp"
#include "core/records/update_lock.hpp"
#include "text/failed_action.hpp"
#include "text/lang.hpp"
#include "ui/app/read_only_window.hpp"
#include "ui/app/startup_checks.hpp"
#include "ui/parts/autosave.hpp"
#include "ui/window/main_window.hpp"

#include "tests/support/records_test.hpp"
#include "tests/ui/window/window_fixture.hpp"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTextEdit>
#include <QToolBar>
#include <QtTest/QTest>

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>

namespace harnoly::ui {
namespace {

using namespace Qt::StringLiterals;
using ::testing::HasSubstr;
using ::testing::Not;

// Watches the progress window appear and go, with its bar as it last was.
class ProgressWatch : public QObject {
public:
    // The progress window is made inside the call under test, which hands out no pointer to it. A
    // filter on the application object sees the events of the widgets in this thread, so the
    // window can be picked out by its object name.
    ProgressWatch() { qApp->installEventFilter(this); }
    ~ProgressWatch() override { qApp->removeEventFilter(this); }
    bool shown = false;
    // Stays -1 until a hide is seen, so a window that never closed cannot pass for a full bar.
    int last_value = -1;
    QString text;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->objectName() == u"update_progress"_s) {
            if (event->type() == QEvent::Show)
                shown = true;
            // The hide is the last sure moment to read the bar and the label: both still exist
            // then, while the window may be gone once the opening returns.
            if (event->type() == QEvent::Hide) {
                last_value = widget->findChild<QProgressBar*>(u"update_bar"_s)->value();
                text = widget->findChild<QLabel*>(u"update_text"_s)->text();
            }
        }
        // The base class answers false, so each event still reaches its widget and watching
        // changes nothing.
        return QObject::eventFilter(watched, event);
    }
};

class RecordsOpeningTest : public test::WindowFixture {
protected:
    // A file of the layout before the search indexes, with rows to index.
    void make_older_file() const {
        // The file is first made in today's layout and then wound back through a second
        // connection, which closes at the end of this method, before the opening under test.
        database::init_db();
        SQLite::Database db(database::db_path(), SQLite::OPEN_READWRITE);
        // user_version is the number SQLite keeps in the file's header. Set to 2 with the three
        // search tables gone, it makes the next opening find version 2 and bring the file up to
        // date.
        db.exec(
            "DROP TABLE notes_search; DROP TABLE sermons_search; DROP TABLE events_search;"
            " PRAGMA user_version = 2");
        // The keys run from 2025-1000 to 2025-1199: no real dates, but all different. Each note is
        // one letter 2000 times over, so row 27 holds only 'b' (27 % 26 = 1), about 400,000
        // characters in all.
        for (int i = 0; i < 200; ++i) {
            db.exec("INSERT INTO notes (date_key, content) VALUES ('2025-" + std::to_string(1000 + i) +
                    "', '" + std::string(2000, static_cast<char>('a' + i % 26)) + "')");
        }
    }

    std::ostringstream err;
};

TEST_F(RecordsOpeningTest, AnUpdateLongerThanAMomentShowsAWindowWithABarToTheEnd) {
    make_older_file();
    const ProgressWatch watch;

    const database::OpenResult opened = open_showing_progress(std::chrono::milliseconds(0));

    EXPECT_EQ(opened.found_version, 2);
    EXPECT_EQ(opened.version, database::kSchemaVersion);
    EXPECT_TRUE(watch.shown);
    EXPECT_EQ(watch.last_value, 1000) << "the bar ends full";
    EXPECT_THAT(watch.text.toStdString(), HasSubstr(database::db_path().string()));
    EXPECT_THAT(watch.text.toStdString(), HasSubstr(std::to_string(database::kSchemaVersion)));

    // A new watch starts with shown false. The wait is zero again, so a missing window comes from
    // there being nothing to update, not from a quick finish.
    const ProgressWatch again;
    open_showing_progress(std::chrono::milliseconds(0));
    EXPECT_FALSE(again.shown) << "a file already up to date opens without it";
}

TEST_F(RecordsOpeningTest, ASecondStartDuringAnUpdateIsToldSoWithoutAdviceForADamagedFile) {
    make_older_file();
    // Held by the test itself until it ends, this lock plays the part of the other program in the
    // middle of its update.
    const database::update_lock::UpdateLock first_program(database::db_path());

    EXPECT_FALSE(open_records(err));

    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].action, failed_action_text(FailedAction::start));
    const std::string detail = reports[0].detail.toStdString();
    EXPECT_THAT(detail, HasSubstr("다른 하르놀리가 지금 기록 파일"));
    EXPECT_THAT(detail, HasSubstr(database::db_path().string()));
    EXPECT_THAT(detail, Not(HasSubstr("다른 이름으로 옮겨")));  // move it aside
    EXPECT_THAT(detail, Not(HasSubstr("locked")));
    EXPECT_THAT(err.str(), HasSubstr("다른 하르놀리가"));
}

TEST_F(RecordsOpeningTest, ANewerFileOpensUnderAReadOnlyBarWithAutosaveOff) {
    database::init_db();
    database::save_note(test::kToday, "새 프로그램이 쓴 메모");
    // The temporary connection closes at the end of this statement, so the bytes read next are
    // those of a finished file.
    SQLite::Database(database::db_path(), SQLite::OPEN_READWRITE)
        .exec("PRAGMA user_version = " + std::to_string(database::kSchemaVersion + 3));
    const std::string bytes = test_support::read_bytes(database::db_path());

    const std::optional<database::OpenResult> opened = open_records(err);
    // Fatal, as the lines below look into the optional.
    ASSERT_TRUE(opened);
    ASSERT_TRUE(opened->read_only);
    EXPECT_THAT(err.str(), HasSubstr("read-only"));
    MainWindow window;
    open_read_only(window, opened->found_version);
    window.show();

    auto* bar = window.findChild<QToolBar*>(u"read_only_bar"_s);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    // Looks the label up on each call, so the same check reads the new text after the language
    // changes.
    const auto bar_text = [&] {
        return window.findChild<QLabel*>(u"read_only_text"_s)->text().toStdString();
    };
    EXPECT_THAT(bar_text(), HasSubstr("읽기 전용"));
    EXPECT_THAT(bar_text(), HasSubstr("저장할 수 없습니다"));
    EXPECT_THAT(bar_text(), HasSubstr(std::to_string(database::kSchemaVersion + 3)));
    lang::toggle();
    EXPECT_THAT(bar_text(), HasSubstr("edits cannot be kept"));
    // Back to the first language, as the Korean note status and later tests share this setting.
    lang::toggle();

    auto* note = window.findChild<QTextEdit*>(u"note_edit"_s);
    EXPECT_EQ(note->toPlainText(), u"새 프로그램이 쓴 메모"_s);
    note->setFocus();
    QTest::keyClicks(note, u" more"_s);
    // Waits 300 ms past the autosave's idle time. Checked sooner, an empty list of reports would
    // prove nothing.
    QTest::qWait(static_cast<int>(Autosave::kIdle.count()) + 300);
    EXPECT_TRUE(reports.empty()) << "no save was tried behind the user's back";
    EXPECT_NE(window.findChild<QLabel*>(u"save_status"_s)->text(), lang::t(u"not_saved"_s));
    EXPECT_FALSE(window.findChild<QAction*>(u"sync_action"_s)->isEnabled())
        << "no sync into a file only read";
    // Compares the whole file, so a change to its header or tables would show even if the note
    // still read the same.
    EXPECT_EQ(test_support::read_bytes(database::db_path()), bytes);
}

}  // namespace
}  // namespace harnoly::ui
