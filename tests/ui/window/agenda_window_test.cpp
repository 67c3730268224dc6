// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The agenda inside the window: shown by Ctrl+3 from the selected day, its
// rows choosing the panel's day, and following changes made elsewhere.
#include "tests/support/user_input.hpp"
#include "tests/ui/window/window_fixture.hpp"
#include "ui/dialogs/event/event_dialog.hpp"
#include "ui/window/agenda_model.hpp"
#include "ui/window/agenda_view.hpp"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>

using namespace Qt::StringLiterals;

namespace harnoly::ui {
namespace {

// Drives the main window with real clicks, keys and menu actions, then compares what the agenda,
// the day panel and the month show. Tests trigger an action found by view_action to change the
// view, turn a title into a row with row_of, and click that row where the list has laid it out.
// The agenda is therefore shown before a row is clicked. Events written straight to the database
// are added before the agenda is opened; later changes go through the event dialog, as a user
// would make them.
class AgendaWindowTest : public MainWindowTest {
protected:
    // Searches by shortcut, so the test also proves the key binding. ADD_FAILURE is used because
    // the ASSERT macros cannot stand in a function that returns a value. The cast to char prints
    // the digit, since Qt's digit keys have the codes of their characters.
    QAction* view_action(int key) const {
        for (QAction* action : window->findChildren<QAction*>())
            if (action->shortcut() == QKeySequence(Qt::CTRL | key))
                return action;
        ADD_FAILURE() << "no action on Ctrl+" << char(key);
        return nullptr;
    }
    AgendaView* agenda() const { return child<AgendaView>("agenda"); }
    QListView* agenda_list() const { return agenda()->findChild<QListView*>(u"agenda_list"_s); }
    // Rows for which event_at gives null are passed over. The first exact match wins, and -1 means
    // none, so callers assert the row before using it.
    int row_of(const std::string& title) const {
        const AgendaModel& model = *agenda()->model();
        for (int row = 0; row < model.rowCount(); ++row)
            if (const database::EventRecord* event = model.event_at(row);
                event != nullptr && event->title == title)
                return row;
        return -1;
    }
    // visualRect answers in viewport coordinates, so the click goes to the viewport and not to the
    // list widget itself.
    void click_row(int row) const {
        const QRect place = agenda_list()->visualRect(agenda()->model()->index(row));
        QTest::mouseClick(agenda_list()->viewport(), Qt::LeftButton, {}, place.center());
    }
    QStringList panel_events() const {
        QStringList rows;
        auto* list = child<QListWidget>("event_list");
        for (int row = 0; row < list->count(); ++row)
            rows.push_back(list->item(row)->text());
        return rows;
    }
};

TEST_F(AgendaWindowTest, CtrlThreeShowsTheAgendaFromTheSelectedDayAndCtrlOneTheMonthAgain) {
    click_day(18);
    view_action(Qt::Key_3)->trigger();
    ASSERT_TRUE(agenda()->isVisible());
    EXPECT_FALSE(calendar()->isVisible());
    EXPECT_EQ(agenda()->from(), date::make(2026, 3, 18));
    EXPECT_EQ(*agenda()->model()->date_at(0), date::make(2026, 3, 18));
    view_action(Qt::Key_1)->trigger();
    EXPECT_TRUE(calendar()->isVisible());
    EXPECT_FALSE(agenda()->isVisible());
    EXPECT_TRUE(reports.empty());
}

// Chosen from the month, the agenda takes the keys: Down moves to the next listed day.
TEST_F(AgendaWindowTest, TheAgendaTakesTheKeysWhenChosen) {
    // Focus starts on the month, so finding it on the list afterwards proves that the switch moved
    // it.
    calendar()->setFocus();
    view_action(Qt::Key_3)->trigger();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), agenda_list());
    QTest::keyClick(agenda_list(), Qt::Key_Down);
    EXPECT_EQ(panel()->current_date(), agenda()->model()->date_at(1));
    // The line above only ties the panel to the model; this one fixes which day row 1 stands for.
    EXPECT_EQ(agenda()->model()->date_at(1), date::make(2026, 3, 22));
}

TEST_F(AgendaWindowTest, ChoosingARowShowsItsDayInThePanelAndTheMonthFollows) {
    database::add_event(date::make(2026, 3, 24), {.title = "당회", .start_time = "19:00", .place = "당회실"});
    view_action(Qt::Key_3)->trigger();
    const int row = row_of("당회");
    ASSERT_GE(row, 0);
    click_row(row);
    ASSERT_EQ(panel()->current_date(), date::make(2026, 3, 24));
    // Comparing the whole list also proves that the day has no other rows. The text is the start
    // time, two spaces, the title, then a dot and the place.
    EXPECT_EQ(panel_events(), QStringList{u"19:00  당회 · 당회실"_s});
    view_action(Qt::Key_1)->trigger();
    // The month was hidden when the row was clicked, yet it has the new day when it comes back.
    EXPECT_EQ(calendar()->selected_date(), date::make(2026, 3, 24));
    EXPECT_TRUE(reports.empty());
}

// An event added in the panel shows in the agenda at once.
TEST_F(AgendaWindowTest, AnEventAddedInThePanelShowsInTheAgenda) {
    view_action(Qt::Key_3)->trigger();
    click_row(*agenda()->model()->heading_row(date::make(2026, 3, 22)));
    ASSERT_EQ(panel()->current_date(), date::make(2026, 3, 22));
    // The answer is prepared before the click that opens the dialog, because the new row is looked
    // up as soon as that click returns.
    harnoly::test::answer_modal<EventDialog>([](EventDialog* dialog) {
        dialog->findChild<QLineEdit*>(u"title_edit"_s)->setText(u"종려주일 준비 모임"_s);
        dialog->findChild<QPushButton*>(u"add_btn"_s)->click();
    });
    click("add_event_btn");
    const int row = row_of("종려주일 준비 모임");
    ASSERT_GE(row, 0);
    EXPECT_EQ(*agenda()->model()->date_at(row), date::make(2026, 3, 22));
}

// Renamed from the agenda: the panel on that day and the month show the new title.
TEST_F(AgendaWindowTest, AnEventEditedInTheAgendaShowsInThePanelAndTheMonth) {
    database::add_event(date::make(2026, 3, 19), {.title = "구역장 모임", .start_time = "14:00"});
    view_action(Qt::Key_3)->trigger();
    harnoly::test::answer_modal<EventDialog>([](EventDialog* dialog) {
        dialog->findChild<QLineEdit*>(u"title_edit"_s)->setText(u"구역장 기도회"_s);
        dialog->findChild<QPushButton*>(u"add_btn"_s)->click();
    });
    const int row = row_of("구역장 모임");
    ASSERT_GE(row, 0);
    // The single click moves the panel to the 19th, so the panel can be checked after the double
    // click has opened the dialog and the prepared answer has renamed the event.
    click_row(row);
    const QRect place = agenda_list()->visualRect(agenda()->model()->index(row));
    QTest::mouseDClick(agenda_list()->viewport(), Qt::LeftButton, {}, place.center());
    EXPECT_EQ(panel_events(), QStringList{u"14:00  구역장 기도회"_s});
    EXPECT_GE(row_of("구역장 기도회"), 0);
    view_action(Qt::Key_1)->trigger();
    const auto shown = cell_of(19)->shown_events();
    // Exactly one event shows that the edit replaced the old title and did not add a second event
    // beside it.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "구역장 기도회");
}

TEST_F(AgendaWindowTest, TheLanguageSwitchShowsTheAgendaInEnglish) {
    view_action(Qt::Key_3)->trigger();
    click("lang_btn");
    const AgendaModel& model = *agenda()->model();
    const QString sunday = model.index(*model.heading_row(date::make(2026, 3, 22))).data().toString();
    // Only the date is looked for, so other text in the heading does not matter.
    EXPECT_TRUE(sunday.contains(u"March 22, 2026"_s)) << sunday.toStdString();
}

}  // namespace
}  // namespace harnoly::ui
