// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The whole window as a pastor meets it: start-up state, choosing days,
// the two switches, and the guarantees that no typed text is lost and no
// failure takes the window down.
#include "ui/window/main_window.hpp"
#include "core/calendar/denom.hpp"
#include "core/records/backup.hpp"
#include "core/records/database.hpp"
#include "palette/theme.hpp"
#include "tests/ui/window/window_fixture.hpp"
#include "text/failed_action.hpp"
#include "text/lang.hpp"
#include "text/qt_date.hpp"
#include "text/today.hpp"
#include "ui/dialogs/search_dialog.hpp"
#include "ui/dialogs/settings_dialog.hpp"
#include "ui/parts/ask.hpp"
#include "ui/parts/error_report.hpp"
#include "ui/window/calendar_widget.hpp"
#include "ui/window/day_cell.hpp"
#include "ui/window/detail_panel.hpp"

#include "tests/support/temp_dir.hpp"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QSplitter>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QtTest/QTest>

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace harnoly::ui {
namespace {

// The fixture's today is Sunday 15 March 2026. Grid, panel and status line must agree on it
// without a click, and nothing may have been reported while the window was built.
TEST_F(MainWindowTest, StartsOnTodayInKoreanAndTheLightTheme) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("✝  하르놀리 교회력"));
    EXPECT_EQ(child<QLabel>("title_lbl")->text(), QStringLiteral("  ✝  하르놀리 교회력  "));
    // Opened within the screen's free area (unless that is below the minimum).
    const QSize free = window->screen()->availableGeometry().size().expandedTo(window->minimumSize());
    EXPECT_LE(window->width(), free.width());
    EXPECT_LE(window->height(), free.height());

    auto* theme_btn = child<QPushButton>("theme_btn");
    EXPECT_TRUE(theme_btn->isCheckable());
    EXPECT_FALSE(theme_btn->isChecked());
    // Both switch buttons name what a click would lead to, not the present state: "dark mode"
    // while the theme is light, "English" while the window is Korean.
    EXPECT_EQ(theme_btn->text(), lang::t(QStringLiteral("dark_mode")));
    EXPECT_EQ(child<QPushButton>("lang_btn")->text(), QStringLiteral("English"));
    auto* toolbar = child<QToolBar>("main_toolbar");
    EXPECT_FALSE(toolbar->isMovable());
    EXPECT_FALSE(toolbar->isFloatable());
    EXPECT_EQ(qApp->styleSheet(), theme::global_qss());

    EXPECT_EQ(calendar()->selected_date(), harnoly::date::make(2026, 3, 15));
    EXPECT_EQ(calendar()->displayed_month(), 3);
    EXPECT_EQ(panel()->current_date(), harnoly::date::make(2026, 3, 15));
    EXPECT_TRUE(heading().startsWith(QStringLiteral("2026년 3월 15일 (일)")));
    // 15 March is three weeks before Easter on 5 April, which makes it the fourth Sunday in Lent.
    EXPECT_EQ(status(),
              QStringLiteral("2026년 부활절: 4월 5일  |  현재 절기: 사순절 4주  |  성서정과 A년도  |  "
                             "예전 색상: 짙은 보라"));
    EXPECT_TRUE(reports.empty());
}

// The width limits sit on the scroll area around the panel, so they hold however the splitter
// handle is moved.
TEST_F(MainWindowTest, PanelKeepsItsWidthLimitsAndNeitherSideCollapses) {
    auto* splitter = child<QSplitter>("splitter");
    EXPECT_FALSE(splitter->childrenCollapsible());
    auto* panel_side = child<QScrollArea>("panel_scroll");
    EXPECT_EQ(panel_side->minimumWidth(), 420);
    EXPECT_EQ(panel_side->maximumWidth(), 560);
    // Asks for far too little and then far too much panel. The splitter keeps to the minimum and
    // maximum widths of its children, so 10 becomes at least 420 and 2000 at most 560.
    splitter->setSizes({2000, 10});
    EXPECT_GE(splitter->sizes()[1], 420);
    splitter->setSizes({10, 2000});
    EXPECT_LE(splitter->sizes()[1], 560);
    EXPECT_GT(splitter->sizes()[0], 0);
}

// Lays the window out at `size` the way showing it would.
void lay_out(QWidget& window, QSize size) {
    window.resize(size);
    // Handling one layout request can post another for a nested layout, so a single pass may leave
    // inner widgets at their old size. Three passes let the sizes settle while keeping the loop
    // bounded.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

// Walks through the visible widgets in both languages and at two sizes, the full room of 1366x698
// and the smallest size the layout accepts. Labels differ in length between the languages, so one
// of them fitting does not prove the other.
TEST_F(MainWindowTest, FitsA1366x768ScreenWithNothingOutsideOrOverlapping) {
    // 1366x768 less a 40-pixel taskbar and a 30-pixel title bar.
    const QSize room(1366, 768 - 40 - 30);
    // minimumSizeHint() is what the layout needs for its contents, minimumSize() what was set on
    // the window by hand. Either one could keep the window from shrinking to the screen, so both
    // are checked.
    EXPECT_LE(window->minimumSizeHint().width(), room.width());
    EXPECT_LE(window->minimumSizeHint().height(), room.height());
    EXPECT_LE(window->minimumSize().width(), room.width());
    EXPECT_LE(window->minimumSize().height(), room.height());

    for (const bool english : {false, true}) {
        // The window starts in Korean, so the button is clicked just once, on the second round.
        if (english != lang::is_en())
            click("lang_btn");
        // The hint is read after the language switch, so it belongs to the labels now showing.
        for (const QSize size : {room, window->minimumSizeHint()}) {
            SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()) +
                         (english ? " en" : " ko"));
            lay_out(*window, size);
            // A window can refuse to shrink below its minimum. Checking positions inside a window
            // that is already too large would prove nothing, so the test stops here.
            ASSERT_LE(window->width(), room.width());
            ASSERT_LE(window->height(), room.height());
            const QRect frame = window->rect();
            for (QWidget* w : window->findChildren<QWidget*>()) {
                // Hidden widgets may hold stale geometry, and children that are windows of their
                // own do not lie inside this one's frame.
                if (!w->isVisible() || w->isWindow())
                    continue;
                // A widget's own geometry is relative to its parent, so the corner is mapped to
                // the window before it is compared with the frame.
                const QRect at(w->mapTo(window.get(), QPoint(0, 0)), w->size());
                if (w == panel() || panel()->isAncestorOf(w)) {
                    // The panel scrolls up and down, never sideways.
                    auto* scroll = child<QScrollArea>("panel_scroll");
                    // The right edge is measured in the scrolled content and compared with the
                    // viewport's width. The height is left out, because panel content below the
                    // visible part is expected.
                    EXPECT_LE(w->mapTo(scroll->widget(), QPoint(0, 0)).x() + w->width(),
                              scroll->viewport()->width())
                        << w->objectName().toStdString();
                    continue;
                }
                EXPECT_TRUE(frame.contains(at))
                    << w->metaObject()->className() << " " << w->objectName().toStdString();
            }
            // The grid's cells shrink without running into each other.
            const QList<DayCell*> cells = calendar()->findChildren<DayCell*>();
            // Compares each pair of cells once, as j starts after i. Cells that merely touch pass:
            // one covering x 0 to 99 and the next 100 to 199 share no pixel.
            for (qsizetype i = 0; i < cells.size(); ++i) {
                for (qsizetype j = i + 1; j < cells.size(); ++j) {
                    EXPECT_FALSE(cells[i]->geometry().intersects(cells[j]->geometry())) << i << " " << j;
                }
            }
            // The save button is in reach by scrolling the panel.
            auto* scroll = child<QScrollArea>("panel_scroll");
            auto* save = child<QPushButton>("save_btn");
            // Scrolls first, then maps the button to viewport coordinates, so the check is that
            // the whole button can be seen and not just its edge.
            scroll->ensureWidgetVisible(save);
            const QRect save_at(save->mapTo(scroll->viewport(), QPoint(0, 0)), save->size());
            EXPECT_TRUE(scroll->viewport()->rect().contains(save_at));
        }
    }
}

// The grid has the focus without a click. From 15 March, Right goes to the 16th, Page Down to 16
// April with the day of the month kept, and Home back to today; the panel has to follow each step.
TEST_F(MainWindowTest, TheKeyboardStartsInTheGridAndMovesThePanelAlong) {
    QApplication::setActiveWindow(window.get());
    EXPECT_EQ(window->focusWidget(), calendar());
    QTest::keyClick(calendar(), Qt::Key_Right);
    EXPECT_EQ(panel()->current_date(), harnoly::date::make(2026, 3, 16));
    QTest::keyClick(calendar(), Qt::Key_PageDown);
    EXPECT_EQ(panel()->current_date(), harnoly::date::make(2026, 4, 16));
    EXPECT_TRUE(status().startsWith(QStringLiteral("2026년 부활절")));
    QTest::keyClick(calendar(), Qt::Key_Home);
    EXPECT_EQ(panel()->current_date(), harnoly::date::make(2026, 3, 15));
    EXPECT_TRUE(reports.empty());
}

TEST_F(MainWindowTest, CtrlSSavesTheNoteFromWhereverTheFocusIs) {
    // Shortcuts are matched against the active window, and a test run does not activate one by
    // itself.
    QApplication::setActiveWindow(window.get());
    note()->setFocus();
    QTest::keyClicks(note(), QStringLiteral("Psalm 23"));
    QTest::keyClick(note(), Qt::Key_S, Qt::ControlModifier);
    // Reads the record back from the database, so the "saved" label below cannot pass on its own.
    EXPECT_EQ(database::load_note(kToday), "Psalm 23");
    EXPECT_EQ(child<QLabel>("save_status")->text(), lang::t(QStringLiteral("saved")));
    // The text must be unchanged: the shortcut may not also reach the editor as typing.
    EXPECT_EQ(note()->toPlainText(), QStringLiteral("Psalm 23"));
}

TEST_F(MainWindowTest, LanguageThemeGeometryAndSplitAreRememberedForTheNextWindow) {
    click("lang_btn");
    click("theme_btn");
    window->resize(1100, 650);
    child<QSplitter>("splitter")->setSizes({600, 470});
    // Read back instead of assuming 600 and 470, since the splitter fits the requested sizes to
    // the width it really has.
    const QList<int> sizes = child<QSplitter>("splitter")->sizes();
    window->close();
    // Language and theme belong to the process and outlive the window. It has to be gone before
    // they are toggled back, or it would take part in those switches as if the user had made them.
    window.reset();

    // A new start: back to the defaults, then a new window object.
    lang::toggle();
    theme::toggle();
    // If the defaults were not back, the new window would be English and dark without having read
    // a single stored value.
    ASSERT_FALSE(lang::is_en());
    ASSERT_FALSE(theme::is_dark());
    window = std::make_unique<MainWindow>();
    window->show();
    EXPECT_TRUE(lang::is_en());
    EXPECT_TRUE(theme::is_dark());
    EXPECT_TRUE(heading().startsWith(QStringLiteral("Sun, March 15, 2026")));
    EXPECT_TRUE(child<QPushButton>("theme_btn")->isChecked());
    EXPECT_EQ(window->size(), QSize(1100, 650));
    EXPECT_EQ(child<QSplitter>("splitter")->sizes(), sizes);
    EXPECT_TRUE(reports.empty());
}

TEST_F(MainWindowTest, HidingLunarDatesIsRememberedForTheNextWindow) {
    auto* action = window->findChild<QAction*>(QStringLiteral("lunar_action"));
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(action->isChecked());
    // Looks the cell up again on every call, because the window and its cells are replaced further
    // down.
    const auto lunar_shown = [this](int day) {
        return !cell_of(day)->text_of(DayCell::Element::lunar).isEmpty();
    };
    EXPECT_TRUE(lunar_shown(15));

    action->trigger();
    EXPECT_FALSE(lunar_shown(15));
    window->close();
    // The new window is built before the assignment destroys the old one, so the choice must
    // already be stored when close() returns and cannot wait for the destructor.
    window = std::make_unique<MainWindow>();
    window->show();
    EXPECT_FALSE(window->findChild<QAction*>(QStringLiteral("lunar_action"))->isChecked());
    EXPECT_FALSE(lunar_shown(15));
    EXPECT_TRUE(reports.empty());
}

// Ctrl+, opens the settings; once applied, the title carries the church's
// name and the grid hides its lunar dates.
TEST_F(MainWindowTest, PreferencesApplyToTheWindowAtOnce) {
    auto* action = window->findChild<QAction*>(QStringLiteral("settings_action"));
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Comma));
    // The settings dialog is modal and holds trigger() until it closes. The answer is therefore
    // queued beforehand and runs inside the dialog's own event loop.
    QTimer::singleShot(0, window.get(), [] {
        auto* dialog = qobject_cast<SettingsDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            ADD_FAILURE() << "no settings dialog";
            // An unexpected modal widget has to be closed as well; left open, it would keep
            // trigger() from returning and the test would hang.
            if (QWidget* other = QApplication::activeModalWidget())
                other->close();
            return;
        }
        dialog->findChild<QLineEdit*>(QStringLiteral("settings_church"))->setText(QStringLiteral("새빛교회"));
        dialog->findChild<QCheckBox*>(QStringLiteral("settings_lunar"))->setChecked(false);
        dialog->findChild<QPushButton*>(QStringLiteral("settings_ok"))->click();
    });
    action->trigger();
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("새빛교회 — ")))
        << window->windowTitle().toStdString();
    // The menu action and the dialog's checkbox show the same setting, so changing it in one must
    // show in the other.
    EXPECT_FALSE(window->findChild<QAction*>(QStringLiteral("lunar_action"))->isChecked());
    EXPECT_TRUE(cell_of(15)->text_of(DayCell::Element::lunar).isEmpty());
    EXPECT_TRUE(reports.empty());
}

TEST_F(MainWindowTest, TheDailyBackupIsMadeOnceADayAndAFailureIsReported) {
    const std::filesystem::path copy = backup::daily_copy(database::db_path(), kToday);
    window->make_daily_backup();
    EXPECT_TRUE(std::filesystem::is_regular_file(copy));
    const auto written = std::filesystem::last_write_time(copy);
    window->make_daily_backup();
    // An unchanged write time shows that the second call left the day's copy alone instead of
    // writing it again.
    EXPECT_EQ(std::filesystem::last_write_time(copy), written);
    EXPECT_TRUE(reports.empty());

    // A file where the folder should be: the copy fails and says so.
    std::filesystem::remove_all(backup::backups_dir(database::db_path()));
    { std::ofstream blocker(backup::backups_dir(database::db_path())); }
    // Removing the folder also removed today's copy, so this call has work to do again; with the
    // copy still there it would have had no reason to fail.
    window->make_daily_backup();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].action, failed_action_text(FailedAction::daily_backup));
    EXPECT_TRUE(window->isVisible());
}

// Two of the three writings contain the word. The note with markup in it checks that a row shows
// "<b>" as typed, with the match set in « » and not in rich text.
TEST_F(MainWindowTest, CtrlFFindsWritingsAsPlainTextAndAChosenRowGoesToItsDay) {
    database::save_note(date::make(2026, 2, 3), "김 집사 심방 <b>준비</b>");
    database::add_event(date::make(2026, 5, 20), "심방 주간");
    database::save_note(date::make(2026, 6, 1), "당회");
    QApplication::setActiveWindow(window.get());
    calendar()->setFocus();
    QTest::keyClick(calendar(), Qt::Key_F, Qt::ControlModifier);
    auto* dialog = window->findChild<SearchDialog*>(QStringLiteral("search_dialog"));
    ASSERT_NE(dialog, nullptr);
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("search_edit"));
    auto* list = dialog->findChild<QListWidget*>(QStringLiteral("search_results"));
    edit->setText(QStringLiteral("심방"));  // two characters: found by the scan
    QTest::keyClick(edit, Qt::Key_Return);
    // The rows are dereferenced next, so a wrong count has to end the test here.
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("2026-05-20  일정  «심방» 주간"));
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("2026-02-03  메모  김 집사 «심방» <b>준비</b>"));

    // Emitting the list's signal runs the same handler as a click, without depending on where the
    // row is drawn.
    emit list->itemClicked(list->item(1));
    EXPECT_EQ(panel()->current_date(), date::make(2026, 2, 3));
    EXPECT_EQ(calendar()->selected_date(), date::make(2026, 2, 3));
    EXPECT_EQ(calendar()->displayed_month(), 2);

    edit->setText(QStringLiteral("없는 말"));
    QTest::keyClick(edit, Qt::Key_Return);
    // The two earlier rows must be cleared, not left standing under a summary that says nothing
    // was found.
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("search_summary"))->text(),
              QStringLiteral("찾은 것이 없습니다."));
    EXPECT_TRUE(reports.empty());
}

// 501 matches: the first 500 are shown, the summary says there are more (in
// either language) and the button shows the rest; a new query starts again.
TEST_F(MainWindowTest, SearchSaysWhenItStoppedAndShowsMoreOnRequest) {
    // One note a day from 1 January 2020 to 15 May 2021. 501 is the smallest number that goes past
    // the limit of 500, so the last match alone decides between the two summaries.
    for (int i = 0; i < 501; ++i)
        database::save_note(date::add_days(date::make(2020, 1, 1), i), "심방 " + std::to_string(i));
    window->open_search();
    auto* dialog = window->findChild<SearchDialog*>(QStringLiteral("search_dialog"));
    ASSERT_NE(dialog, nullptr);
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("search_edit"));
    auto* list = dialog->findChild<QListWidget*>(QStringLiteral("search_results"));
    auto* summary = dialog->findChild<QLabel*>(QStringLiteral("search_summary"));
    auto* more = dialog->findChild<QPushButton*>(QStringLiteral("search_more_btn"));
    ASSERT_NE(more, nullptr);
    edit->setText(QStringLiteral("심방"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(list->count(), 500);
    EXPECT_EQ(summary->text(),
              QStringLiteral("500건이 넘게 찾아 처음 500건을 보입니다. 누르면 그 날로 갑니다."));
    EXPECT_FALSE(more->isHidden());

    more->click();
    // 501 rows means the missing one was added without repeating the first 500, and the button
    // hides because nothing is left to fetch.
    EXPECT_EQ(list->count(), 501);
    EXPECT_EQ(summary->text(), QStringLiteral("501건을 찾았습니다. 누르면 그 날로 갑니다."));
    EXPECT_TRUE(more->isHidden());

    click("lang_btn");  // the dialog is made again in English
    window->open_search();
    // Looked up again, as the pointers above belong to the Korean dialog. Its successor starts at
    // 500 rows: the wider limit asked for earlier does not carry over.
    dialog = window->findChild<SearchDialog*>(QStringLiteral("search_dialog"));
    edit = dialog->findChild<QLineEdit*>(QStringLiteral("search_edit"));
    edit->setText(QStringLiteral("심방"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("search_summary"))->text(),
              QStringLiteral("More than 500 found; the first 500 are shown. Click one to go to its day."));
    EXPECT_EQ(dialog->findChild<QListWidget*>(QStringLiteral("search_results"))->count(), 500);
    EXPECT_TRUE(reports.empty());
}

TEST_F(MainWindowTest, StoredValuesItDoesNotKnowAreIgnored) {
    // The window goes first, so that nothing it stores on its way out can replace the values
    // written below.
    window.reset();
    {
        // The inner block ends the QSettings object, which writes out its changes, before the new
        // window reads them.
        QSettings settings;
        settings.setValue(QStringLiteral("language"), QStringLiteral("fr"));
        settings.setValue(QStringLiteral("theme"), QStringLiteral("sepia"));
        settings.setValue(QStringLiteral("window/geometry"), QByteArray("not a geometry"));
    }
    window = std::make_unique<MainWindow>();
    window->show();
    EXPECT_FALSE(lang::is_en());
    EXPECT_FALSE(theme::is_dark());
    // The stored bytes cannot be restored as a geometry, so the window has to fall back to a
    // usable size of its own.
    EXPECT_GE(window->width(), window->minimumSize().width());
    EXPECT_GT(window->width(), 0);
}

TEST_F(MainWindowTest, ChoosingDaysMovesPanelAndStatusButNavigationDoesNot) {
    click_day(18);
    EXPECT_EQ(panel()->current_date(), harnoly::date::make(2026, 3, 18));
    EXPECT_TRUE(heading().startsWith(QStringLiteral("2026년 3월 18일 (수)")));
    EXPECT_TRUE(status().contains(QStringLiteral("사순절 4주")));

    // The next two clicks page from March 2026 to April 2026 and on to April 2027. Only the grid
    // may move; panel and status line stay with the chosen 18 March 2026.
    const QString status_before = status();
    click("next_btn");
    click("next_year_btn");
    EXPECT_EQ(calendar()->displayed_month(), 4);
    EXPECT_EQ(calendar()->displayed_year(), 2027);
    EXPECT_EQ(panel()->current_date(), harnoly::date::make(2026, 3, 18));
    EXPECT_EQ(status(), status_before);

    // The click picks from the month on display, so the year changes too and the status line must
    // turn to Easter 2027.
    click_day(4);  // 4 April 2027
    EXPECT_EQ(panel()->current_date(), harnoly::date::make(2027, 4, 4));
    EXPECT_TRUE(status().startsWith(QStringLiteral("2027년 부활절: 3월 28일")));

    // Today has to bring back grid, panel and status line together, from a different year.
    click("today_btn");
    EXPECT_EQ(calendar()->displayed_year(), 2026);
    EXPECT_EQ(calendar()->displayed_month(), 3);
    EXPECT_EQ(panel()->current_date(), harnoly::date::make(2026, 3, 15));
    EXPECT_TRUE(status().startsWith(QStringLiteral("2026년 부활절: 4월 5일")));
    EXPECT_TRUE(reports.empty());
}

TEST_F(MainWindowTest, ThemeSwitchRestylesEverythingReadingNoRecordsAndLeavesTheStatusLine) {
    const QString status_before = status();
    // A theme switch only repaints: with the records unreadable it still succeeds.
    break_table("events");
    break_table("notes");
    // Kept to compare after the way back: two switches must give exactly the same style sheet,
    // with nothing of the dark one left in it.
    const QString light_toolbar = child<QToolBar>("main_toolbar")->styleSheet();
    auto* theme_btn = child<QPushButton>("theme_btn");

    click("theme_btn");
    EXPECT_TRUE(theme::is_dark());
    EXPECT_TRUE(theme_btn->isChecked());
    EXPECT_EQ(theme_btn->text(), lang::t(QStringLiteral("light_mode")));
    EXPECT_EQ(qApp->styleSheet(), theme::global_qss());
    // The palette is read after the switch and so holds the dark colours; a toolbar that had kept
    // its old sheet would not contain them.
    EXPECT_TRUE(child<QToolBar>("main_toolbar")->styleSheet().contains(theme::palette().surface));
    EXPECT_TRUE(theme_btn->styleSheet().contains(theme::palette().btn_bg));
    EXPECT_TRUE(calendar()->styleSheet().contains(theme::palette().bg));
    EXPECT_EQ(status(), status_before);

    click("theme_btn");
    EXPECT_FALSE(theme::is_dark());
    EXPECT_FALSE(theme_btn->isChecked());
    EXPECT_EQ(theme_btn->text(), lang::t(QStringLiteral("dark_mode")));
    EXPECT_EQ(child<QToolBar>("main_toolbar")->styleSheet(), light_toolbar);
    EXPECT_EQ(qApp->styleSheet(), theme::global_qss());
    EXPECT_TRUE(reports.empty());
}

// Covers text from each part of the window, since the labels, the grid, the panel's heading and
// the status line must all follow one click. The second click checks the way back.
TEST_F(MainWindowTest, LanguageSwitchRelabelsWindowGridPanelAndStatus) {
    click("lang_btn");
    EXPECT_TRUE(lang::is_en());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("✝  Harnoly Church Year Calendar"));
    EXPECT_EQ(child<QLabel>("title_lbl")->text(), QStringLiteral("  ✝  Harnoly Church Year Calendar  "));
    EXPECT_EQ(child<QPushButton>("lang_btn")->text(), QStringLiteral("한국어"));
    EXPECT_EQ(child<QPushButton>("theme_btn")->text(), QStringLiteral("\U0001F319 Dark Mode"));
    EXPECT_EQ(child<QPushButton>("today_btn")->text(), QStringLiteral("Today"));
    EXPECT_TRUE(heading().startsWith(QStringLiteral("Sun, March 15, 2026")));
    EXPECT_EQ(status(), QStringLiteral("Easter 2026: 4/5  |  Season: Lent Week 4  |  Lectionary Year A  |  "
                                       "Color: Dark Purple"));

    click("lang_btn");
    EXPECT_EQ(child<QPushButton>("lang_btn")->text(), QStringLiteral("English"));
    EXPECT_TRUE(status().startsWith(QStringLiteral("2026년 부활절: 4월 5일")));
    EXPECT_TRUE(reports.empty());
}

TEST_F(MainWindowTest, TypedNoteSurvivesSwitchesAndIsSavedOnClose) {
    note()->setFocus();
    QTest::keyClicks(note(), QStringLiteral("Sermon outline"));
    click("lang_btn");
    click("theme_btn");
    // The note has not been saved yet, so the editor holds the one copy of it. A switch that
    // refilled the panel from the records would wipe it out.
    EXPECT_EQ(note()->toPlainText(), QStringLiteral("Sermon outline"));

    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(database::load_note(kToday), "Sermon outline");
}

// The table breaks after the typing, so the text can neither be saved nor read again. The window
// must then stay on the old day as a whole, not with the grid on the 18th and the panel on the
// 15th.
TEST_F(MainWindowTest, ADayThatCannotTakeOverKeepsTheTypedTextAndTheCurrentDate) {
    QTest::keyClicks(note(), QStringLiteral("A note not to lose"));
    break_table("notes");

    click_day(18);
    // Exactly one report: the change of day stops at its first failure and does not go on to a
    // second one over the same table.
    ASSERT_EQ(reports.size(), 1u);
    // The grid reads the month's notes for its marks, so it is the first to fail.
    EXPECT_EQ(reports[0].action, failed_action_text(FailedAction::show_month));
    EXPECT_EQ(panel()->current_date(), harnoly::date::make(2026, 3, 15));
    EXPECT_EQ(calendar()->selected_date(), harnoly::date::make(2026, 3, 15));
    EXPECT_EQ(note()->toPlainText(), QStringLiteral("A note not to lose"));
    EXPECT_TRUE(status().contains(QStringLiteral("사순절 4주")));
}

TEST_F(MainWindowTest, EveryFailedSaveOnCloseKeepsTheWindowOpenUntilTheUserChoosesToLoseTheText) {
    std::vector<QString> questions;
    std::vector<int> answers{1, 1, 0};  // keep open, keep open, close without saving
    // Stands in for the question box and returns the index of the chosen button. The answers are
    // used up from the front, one for each of the three closes.
    const Asker previous = set_asker([&](QWidget*, const QString& question, const QStringList& choices) {
        questions.push_back(question);
        EXPECT_EQ(choices.size(), 2);
        const int answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    });
    QTest::keyClicks(note(), QStringLiteral("Text to copy"));
    break_table("notes");

    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        window->close();
        // The count has to grow with each attempt: an earlier "keep open" must not be remembered
        // as the answer to a later close.
        ASSERT_EQ(questions.size(), static_cast<std::size_t>(attempt));
        EXPECT_TRUE(questions.back().startsWith(failed_action_text(FailedAction::close_window)));
        EXPECT_TRUE(questions.back().contains(QStringLiteral("no such table: notes")))
            << questions.back().toStdString();
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(note()->toPlainText(), QStringLiteral("Text to copy"));
    }
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(questions.size(), 3u);
    // The handler refers to this test's local vectors, so it must not stay installed after they
    // are gone.
    set_asker(previous);
}

TEST_F(MainWindowTest, ASwitchThatFailsIsReportedAndTheWindowKeepsWorking) {
    break_table("events");
    click("lang_btn");
    ASSERT_FALSE(reports.empty());
    // The first report names the action the user took, the language switch, although what failed
    // was reading the events.
    EXPECT_EQ(reports[0].action, failed_action_text(FailedAction::switch_lang));
    // The language is not rolled back: it stays English, and the button's label agrees with it.
    EXPECT_TRUE(lang::is_en());
    EXPECT_EQ(child<QPushButton>("lang_btn")->text(), QStringLiteral("한국어"));
    EXPECT_TRUE(window->isVisible());
}

TEST_F(MainWindowTest, AWindowDestroyedWithoutACloseEventHearsNoMoreSwitches) {
    window.reset();  // a freed window still called would crash or trip AddressSanitizer
    EXPECT_NO_THROW(lang::toggle());
    EXPECT_NO_THROW(theme::toggle());
}

TEST_F(MainWindowTest, AnAddedEventShowsInTheGridAtOnce) {
    window->resize(1600, 1000);  // cells wide enough for the whole title
    // Queued before the click, because the modal dialog holds click() until it closes. The title
    // is the one field filled in, so the cell's line below has no time in front.
    QTimer::singleShot(0, [] {
        auto* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QLineEdit*>(QStringLiteral("title_edit"))->setText(QStringLiteral("구역 예배"));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("add_btn")), Qt::LeftButton);
    });
    click("add_event_btn");
    EXPECT_EQ(cell_of(15)->text_of(DayCell::Element::events), QStringLiteral("• 구역 예배"));
    EXPECT_TRUE(reports.empty());
}

// The grid reads a crowded day's count and first lines only; choosing the
// day lists all of its events in the panel.
TEST_F(MainWindowTest, ACrowdedDayShowsItsFirstLinesAndCountAndListsThemAllWhenChosen) {
    window->resize(1600, 1000);
    constexpr int kSingles = 40;
    // With the weekly series, which also falls on the 18th, the day holds 41 events.
    for (int i = 0; i < kSingles; ++i)
        database::add_event(date::make(2026, 3, 18), "모임 " + std::to_string(i));
    // Wednesdays at 07:00 from 4 March: the 25th skipped, 1 April moved to the 26th.
    const std::int64_t series = database::add_event(
        date::make(2026, 3, 4),
        database::EventFields{.title = "수요 기도", .start_time = "07:00", .rule = "FREQ=WEEKLY"});
    // Both exceptions are keyed by the date the rule gives: the 25th must end up empty, and the
    // occurrence of 1 April must show on 26 March with its new title.
    database::skip_occurrence(series, date::make(2026, 3, 25));
    database::change_occurrence(series, date::make(2026, 4, 1), date::make(2026, 3, 26),
                                database::EventFields{.title = "옮긴 기도", .start_time = "07:00"});
    // The records were written directly and not through the window, so the grid has to be told to
    // read them again.
    calendar()->refresh();

    // As many titles as the cell has room for, in the day's order, then the count of the rest.
    const QStringList lines = cell_of(18)->text_of(DayCell::Element::events).split(u'\n');
    ASSERT_GE(lines.size(), 2);
    ASSERT_LE(lines.size(), 3);
    // The last line is the count, so one or two titles are shown. With two of them the rest is 41
    // - 2, and the line reads "+39".
    const qsizetype titles = lines.size() - 1;
    for (qsizetype i = 0; i < titles; ++i)
        EXPECT_EQ(lines[i], QStringLiteral("• 모임 %1").arg(i));
    EXPECT_EQ(lines.back(), QStringLiteral("+%1").arg(kSingles + 1 - titles));
    EXPECT_EQ(cell_of(11)->text_of(DayCell::Element::events), QStringLiteral("• 07:00 수요 기도"));
    EXPECT_EQ(cell_of(25)->text_of(DayCell::Element::events), QString());
    EXPECT_EQ(cell_of(26)->text_of(DayCell::Element::events), QStringLiteral("• 07:00 옮긴 기도"));

    click_day(18);
    auto* list = child<QListWidget>("event_list");
    ASSERT_EQ(list->count(), kSingles + 1);
    EXPECT_TRUE(list->item(0)->text().endsWith(QStringLiteral("모임 0")));
    // The timed event comes after the 40 without a time, so it is the last row, at index 40.
    EXPECT_TRUE(list->item(kSingles)->text().contains(QStringLiteral("수요 기도")));
    EXPECT_TRUE(reports.empty());
}

TEST_F(MainWindowTest, ClosingTheWindowEndsTheEventLoopWithItsStatus) {
    // Runs once exec() has started its loop. Closing the last window must end that loop; otherwise
    // exec() would not return and the test would hang.
    QTimer::singleShot(0, window.get(), &QWidget::close);
    EXPECT_EQ(QApplication::exec(), 0);
}

}  // namespace
}  // namespace harnoly::ui
