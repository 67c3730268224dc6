// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The window under records locked by another program, and with user text
// that carries direction controls.
#include "core/records/database.hpp"
#include "text/failed_action.hpp"
#include "ui/dialogs/search_dialog.hpp"
#include "ui/window/day_cell.hpp"
#include "ui/window/detail_panel.hpp"
#include "ui/window/main_window.hpp"

#include "tests/ui/window/window_fixture.hpp"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest/QTest>

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace harnoly::ui {
namespace {

using ::testing::HasSubstr;

class WindowTest : public MainWindowTest {};

TEST_F(WindowTest, UnderALockTheFailedSaveIsNamedAndTheTextStays) {
    struct Case {
        const char* what;
        const char* lock;  // what the other program holds
        std::function<void()> act;
    };
    const std::vector<Case> cases{
        // Reading still works: the grid and the new day load, the save of the typed text fails.
        {"choosing another day under a write lock", "BEGIN IMMEDIATE", [this] { click_day(18); }},
        {"the save button under an exclusive lock", "BEGIN EXCLUSIVE",
         [this] { QTest::mouseClick(window->findChild<QPushButton*>(u"save_btn"_s), Qt::LeftButton); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reports.clear();
        note()->clear();
        note()->insertPlainText(u"잠긴 동안 쓴 메모"_s);  // as typed
        {
            SQLite::Database other(database::db_path().string(), SQLite::OPEN_READWRITE);
            other.exec(c.lock);
            c.act();
            other.exec("ROLLBACK");
        }
        ASSERT_EQ(reports.size(), 1U);
        EXPECT_EQ(reports[0].action, failed_action_text(FailedAction::save_note));
        EXPECT_THAT(reports[0].detail.toStdString(), HasSubstr("another program is using the file"));
        EXPECT_EQ(panel()->current_date(), kToday);
        EXPECT_EQ(note()->toPlainText(), u"잠긴 동안 쓴 메모"_s);
        EXPECT_EQ(database::load_note(kToday), "");

        panel()->save_note();  // the lock is gone
        EXPECT_EQ(database::load_note(kToday), "잠긴 동안 쓴 메모");
        database::save_note(kToday, "");
        panel()->load_date(kToday);  // the panel sees the emptied note, or its next save would be a conflict
    }
}

// A right-to-left override in a title would show "evil" as "live" and turn
// the text after it around; inside an isolate it reaches no further.
TEST_F(WindowTest, UserTextWithDirectionControlsIsShownIsolated) {
    const QString rlo_title = u"\u202Eevil"_s;
    const QString isolated_title = u"\u2068\u202Eevil\u2069"_s;
    database::add_event(kToday, {.title = rlo_title.toStdString(), .place = "\u202E본당"});
    database::save_note(kToday, "주일 \u202Eevil 메모");
    window->reload_records();

    const QString cell_text = cell_of(15)->text_of(DayCell::Element::events);
    EXPECT_THAT(cell_text.toStdString(), HasSubstr(isolated_title.toStdString()));
    const QString row = window->findChild<QListWidget*>(u"event_list"_s)->item(0)->text();
    EXPECT_THAT(row.toStdString(),
                HasSubstr((isolated_title + u" · \u2068\u202E본당\u2069"_s).toStdString()));

    window->open_search();
    auto* dialog = window->findChild<SearchDialog*>(u"search_dialog"_s);
    auto* edit = dialog->findChild<QLineEdit*>(u"search_edit"_s);
    edit->setText(u"메모"_s);
    QTest::keyClick(edit, Qt::Key_Return);
    auto* results = dialog->findChild<QListWidget*>(u"search_results"_s);
    ASSERT_EQ(results->count(), 1);
    EXPECT_TRUE(results->item(0)->text().endsWith(u"  \u2068주일 \u202Eevil «메모»\u2069"_s))
        << results->item(0)->text().toStdString();
    EXPECT_TRUE(reports.empty());
}

}  // namespace
}  // namespace harnoly::ui
