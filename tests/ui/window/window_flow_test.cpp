// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The window as a user goes through it: scripture in the search, a reading
// clicked in the panel, the keys after dialogs, the date boxes' language and
// the event list after a theme switch.
#include "palette/contrast.hpp"
#include "tests/support/user_input.hpp"
#include "tests/ui/window/window_fixture.hpp"
#include "ui/dialogs/event/event_dialog.hpp"
#include "ui/dialogs/search_dialog.hpp"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace harnoly::ui {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

class WindowFlowTest : public MainWindowTest {
protected:
    SearchDialog* search() const { return window->findChild<SearchDialog*>(u"search_dialog"_s); }
    QLineEdit* search_edit() const { return search()->findChild<QLineEdit*>(u"search_edit"_s); }
    QListWidget* results() const { return search()->findChild<QListWidget*>(u"search_results"_s); }
    QStringList rows() const {
        QStringList texts;
        for (int i = 0; i < results()->count(); ++i)
            texts << results()->item(i)->text();
        return texts;
    }
    // Types `query` into the search window (Ctrl+F) and presses Enter.
    void search_for(const QString& query) {
        window->open_search();
        search_edit()->insert(query);
        QTest::keyClick(search_edit(), Qt::Key_Return);
    }
    QStringList dates_of_rows() const {
        QStringList dates;
        for (const QString& row : rows())
            dates << row.left(10);
        return dates;
    }
    void activate() {
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
};

// A reference lists the Sundays and feasts that read it (today is 2026-03-15:
// three years either side), beside what the records hold.
TEST_F(WindowFlowTest, AReferenceInTheSearchListsTheDaysThatReadIt) {
    database::save_note(date::make(2026, 2, 1), "요 3:16 묵상");
    struct Case {
        QString query;
        QStringList days;  // among the rows
        QString reading;   // in the first reading row
    };
    const std::vector<Case> cases{
        {u"사 9:6"_s, {u"2025-12-25"_s, u"2026-12-25"_s}, u"이사야 9:2-7"_s},
        {u"요 3:16"_s,
         {u"2026-03-01"_s, u"2027-03-07"_s, u"2027-05-23"_s, u"2026-02-01"_s},
         u"요한복음 3:1-17"_s},
        {u"Ps 23"_s, {u"2026-03-15"_s, u"2026-04-26"_s}, u"시편 23"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query.toStdString());
        search_for(c.query);
        const QStringList dates = dates_of_rows();
        for (const QString& day : c.days)
            EXPECT_THAT(dates, Contains(day));
        ASSERT_FALSE(rows().isEmpty());
        EXPECT_THAT(rows().front().toStdString(), HasSubstr(c.reading.toStdString()));
        EXPECT_THAT(rows().front().toStdString(), HasSubstr("성서정과"));
        search_edit()->clear();
    }
    // The note that names the reference is found as text too.
    search_for(u"요 3:16"_s);
    EXPECT_THAT(rows().join(u'\n').toStdString(), HasSubstr("메모  «요 3:16» 묵상"));
    // A word that names no book lists no readings.
    search_edit()->clear();
    search_for(u"묵상"_s);
    EXPECT_THAT(rows().join(u'\n').toStdString(), Not(HasSubstr("성서정과")));
    EXPECT_EQ(rows().size(), 1);
}

TEST_F(WindowFlowTest, ChoosingAReadingRowShowsThatDay) {
    search_for(u"사 9:6"_s);
    const int row = static_cast<int>(dates_of_rows().indexOf(u"2026-12-25"_s));
    ASSERT_GE(row, 0);
    QTest::mouseClick(results()->viewport(), Qt::LeftButton, {},
                      results()->visualItemRect(results()->item(row)).center());
    EXPECT_EQ(panel()->current_date(), date::make(2026, 12, 25));
    EXPECT_EQ(calendar()->displayed_month(), 12);
}

// Today's psalm (Psalm 23, the 4th Sunday of Lent, year A) clicked: the other
// days reading it, today left out.
TEST_F(WindowFlowTest, ClickingAReadingListsTheOtherDaysThatReadIt) {
    const QList<QLabel*> values = panel()->findChildren<QLabel*>(u"ReadingValue"_s);
    ASSERT_EQ(values.size(), 4);
    EXPECT_EQ(values[1]->text(), u"시편 23"_s);
    EXPECT_EQ(values[1]->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(values[1], Qt::LeftButton);
    ASSERT_NE(search(), nullptr);
    EXPECT_TRUE(search()->isVisible());
    const QStringList dates = dates_of_rows();
    EXPECT_THAT(dates, Contains(u"2026-04-26"_s));
    EXPECT_THAT(dates, Contains(u"2023-03-19"_s));  // the same Sunday three years before
    EXPECT_THAT(dates, Not(Contains(u"2026-03-15"_s)));
    EXPECT_EQ(search_edit()->text(), u"시편 23"_s);
    // The gospel too, in English: the reading shows translated in the box.
    window->findChild<QPushButton*>(u"lang_btn"_s)->click();
    QTest::mouseClick(panel()->findChildren<QLabel*>(u"ReadingValue"_s)[3], Qt::LeftButton);
    EXPECT_THAT(search_edit()->text().toStdString(), HasSubstr("John 9:1-41"));
    EXPECT_THAT(rows().join(u'\n').toStdString(), HasSubstr("John 9:1-41"));
    // Enter on the box as it stands finds the same days again, today among them.
    const QStringList clicked = dates_of_rows();
    QTest::keyClick(search_edit(), Qt::Key_Return);
    EXPECT_THAT(dates_of_rows(), Contains(u"2026-03-15"_s));
    for (const QString& day : clicked)
        EXPECT_THAT(dates_of_rows(), Contains(day));
}

TEST_F(WindowFlowTest, DownFromTheSearchBoxEntersTheResultsAndCtrlFSelectsTheBox) {
    activate();
    search_for(u"Ps 23"_s);
    ASSERT_GT(results()->count(), 1);
    QApplication::setActiveWindow(search());
    QTest::keyClick(search_edit(), Qt::Key_Down);
    EXPECT_TRUE(results()->hasFocus());
    EXPECT_EQ(results()->currentRow(), 0);
    QTest::keyClick(results(), Qt::Key_Down);
    EXPECT_EQ(results()->currentRow(), 1);
    // Ctrl+F again: the box, its text selected to be typed over.
    window->findChild<QAction*>(u"find_action"_s)->trigger();
    EXPECT_TRUE(search_edit()->hasFocus());
    EXPECT_EQ(search_edit()->selectedText(), u"Ps 23"_s);
    // And so when the box had the keys already, its cursor at the end.
    search_edit()->deselect();
    window->findChild<QAction*>(u"find_action"_s)->trigger();
    EXPECT_EQ(search_edit()->selectedText(), u"Ps 23"_s);
}

// The add-event dialog opened from its button and cancelled: Page Down turns
// the month without a click on the grid.
TEST_F(WindowFlowTest, TheGridHasTheKeysAgainAfterADialog) {
    activate();
    const int month = calendar()->displayed_month();
    auto* add = child<QPushButton>("add_event_btn");
    add->setFocus();
    ASSERT_FALSE(calendar()->hasFocus());
    harnoly::test::answer_modal<EventDialog>([](EventDialog* dialog) { dialog->reject(); });
    add->click();
    // The window active again, as the desktop makes it once the dialog is gone.
    activate();
    EXPECT_TRUE(calendar()->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    EXPECT_EQ(calendar()->displayed_month(), month % 12 + 1);
    // Typing in the note, a dialog does not take the keys away from it.
    note()->setFocus();
    harnoly::test::answer_modal<EventDialog>([](EventDialog* dialog) { dialog->reject(); });
    add->click();
    activate();
    EXPECT_TRUE(note()->hasFocus());
}

TEST_F(WindowFlowTest, CtrlQQuitsThroughTheFileMenu) {
    activate();
    auto* quit = window->findChild<QAction*>(u"quit_action"_s);
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(quit->shortcut(), QKeySequence(u"Ctrl+Q"_s));
    EXPECT_EQ(quit->text(), u"끝내기(&Q)"_s);
    harnoly::test::type_into(note(), u"닫기 전에 쓴 말"_s);
    QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(window->isVisible());
    // Closing saved the typed note, as the close button does.
    EXPECT_EQ(database::load_note(kToday), "닫기 전에 쓴 말");
}

// Under LANG=C.UTF-8 the date boxes still speak the program's language and
// start the week on Sunday; each switch changes them.
TEST_F(WindowFlowTest, DateBoxesFollowTheProgramsLanguage) {
    QLocale::setDefault(QLocale::c());
    window = std::make_unique<MainWindow>();
    window->show();
    const auto until_box = [] {
        auto dialog = std::make_unique<EventDialog>(kToday);
        dialog->findChild<QComboBox*>(u"repeat_kind"_s)->setCurrentIndex(2);
        return dialog;
    };
    struct Case {
        QLocale::Language language;
        QString month;  // March in the popup's header
    };
    const std::vector<Case> cases{
        {QLocale::Korean, u"3월"_s}, {QLocale::English, u"March"_s}, {QLocale::Korean, u"3월"_s}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QLocale::languageToString(c.language).toStdString());
        const auto dialog = until_box();
        auto* until = dialog->findChild<QDateEdit*>(u"repeat_until"_s);
        ASSERT_NE(until, nullptr);
        QCalendarWidget* picker = until->calendarWidget();
        EXPECT_EQ(picker->locale().language(), c.language);
        EXPECT_EQ(picker->firstDayOfWeek(), Qt::Sunday);
        EXPECT_EQ(picker->locale().standaloneMonthName(3), c.month);
        EXPECT_EQ(QLocale().language(), c.language);
        window->findChild<QPushButton*>(u"lang_btn"_s)->click();
    }
}

// The event list takes the new theme's readable colours on a switch, the
// day not clicked again.
TEST_F(WindowFlowTest, TheEventListRestylesWithTheTheme) {
    database::add_event(kToday, "기본 파랑", "#1565C0");
    database::add_event(kToday, "밝은 파랑", "#4693EB");
    panel()->load_date(kToday);
    auto* list = child<QListWidget>("event_list");
    ASSERT_EQ(list->count(), 2);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(theme::current().toStdString());
        const theme::Palette& p = theme::palette();
        for (int row = 0; row < list->count(); ++row) {
            const QColor shown = list->item(row)->foreground().color();
            EXPECT_GE(theme::contrast_ratio(shown, QColor(p.surface)), theme::kTextContrast)
                << shown.name().toStdString();
            EXPECT_GE(theme::contrast_ratio(shown, QColor(p.hover)), theme::kTextContrast)
                << shown.name().toStdString();
        }
        window->findChild<QPushButton*>(u"theme_btn"_s)->click();
    }
}

}  // namespace
}  // namespace harnoly::ui
