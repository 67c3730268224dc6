// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The week view in the window: View → Month / Week, where its events stand
// (timed, overlapping, of whole and of several days), its keys, the wheel,
// a double click asking for a new event, and dragging an event to another
// day or time, each undone by Ctrl+Z.
#include "ui/window/week_view.hpp"
#include "tests/support/user_input.hpp"
#include "tests/ui/window/window_commands_fixture.hpp"
#include "ui/dialogs/event/event_dialog.hpp"
#include "ui/parts/preferences.hpp"
#include "ui/window/agenda_view.hpp"
#include "ui/window/event_undo.hpp"
#include "ui/window/week_all_day_row.hpp"
#include "ui/window/week_header.hpp"
#include "ui/window/week_hours.hpp"

#include <QApplication>
#include <QFrame>
#include <QScrollArea>
#include <QStackedWidget>
#include <QWheelEvent>

#include <string>

using namespace Qt::StringLiterals;

namespace harnoly::ui {
namespace {

using date::make;

// kToday, Sunday 15 March 2026, begins the week shown.
class WeekViewTest : public WindowCommandsTest {
protected:
    // The events go straight into the database before Ctrl+2 shows the week, so the view finds
    // them when it is first drawn. Two of them overlap on Tuesday evening, and two have no start
    // time and belong in the all-day row. The undo list is reached through a global function, so
    // it is emptied here and again in TearDown to keep one test's steps out of the next.
    void SetUp() override {
        WindowCommandsTest::SetUp();
        event_undo().clear();
        window->resize(1680, 1000);
        database::add_event(make(2026, 3, 16),
                            {.title = "교역자 회의", .start_time = "10:00", .end_time = "11:00"});
        database::add_event(make(2026, 3, 17),
                            {.title = "구역장 모임", .start_time = "19:00", .end_time = "21:00"});
        database::add_event(make(2026, 3, 17),
                            {.title = "찬양 연습", .start_time = "20:00", .end_time = "20:30"});
        database::add_event(make(2026, 3, 18), "바자회 준비");
        database::add_event(make(2026, 3, 19), {.title = "청년 수련회", .end_date = "2026-03-21"});
        view_key(Qt::Key_2);
        // Lets pending layout and resize events run, since the tests read pixel positions right
        // after this.
        QApplication::processEvents();
    }
    // Ctrl+`key` as the active window takes it, through its menu's shortcuts.
    void view_key(Qt::Key key) {
        QApplication::setActiveWindow(window.get());
        // A failed ASSERT returns from this helper alone. The calling test goes on without the key
        // having been pressed, so its later failures may stem from here.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window.get(), key, Qt::ControlModifier);
    }
    void TearDown() override {
        event_undo().clear();
        WindowCommandsTest::TearDown();
    }

    WeekView* week() const { return child<WeekView>("week"); }
    WeekHours* hours() const { return child<WeekHours>("week_hours"); }
    WeekAllDayRow* all_day() const { return child<WeekAllDayRow>("week_all_day"); }
    WeekHeader* header() const { return child<WeekHeader>("week_header"); }

    // The index of the drawn event titled `title` in `area`.
    static std::size_t index_of(const WeekEventArea* area, const std::string& title) {
        // The first match wins, so a title looked up in one area should be unique there. A missing
        // title records a failure and yields index 0, because the fatal gtest macros cannot be
        // used in a function that returns a value.
        for (std::size_t i = 0; i < area->placed().size(); ++i) {
            if (area->placed()[i].event.title == title)
                return i;
        }
        ADD_FAILURE() << "not drawn: " << title;
        return 0;
    }
    static QRect rect_of(const WeekEventArea* area, const std::string& title) {
        return area->rect_of(index_of(area, title));
    }
    // Measured on the hours area, yet also used for points and edges in the all-day row, so both
    // must keep the same width and gutter. Day 7 gives the right edge of Saturday.
    int left_of(int day) const { return week::column_left(hours()->width(), week::kGutter, day); }

    // Presses on the block of `title`, moves past the drag distance, then onto `to` of `target`.
    void drag(WeekEventArea* source, const std::string& title, WeekEventArea* target, QPoint to) {
        // The grip is 8 pixels in and 4 pixels below the block's top left corner. A drop at an
        // exact time has to add the same 4 pixels to its y.
        const QPoint at = rect_of(source, title).topLeft() + QPoint(8, 4);
        QTest::mousePress(source, Qt::LeftButton, {}, at);
        // A press becomes a drag once the pointer has gone beyond Qt's start distance, so this
        // first step exceeds it by 2 pixels before the real move.
        QTest::mouseMove(source, at + QPoint(QApplication::startDragDistance() + 2, 0));
        // From here on the positions are in the target's own coordinates, which lets one helper
        // drag within an area or from the hours to the all-day row.
        QTest::mouseMove(target, to);
        QTest::mouseRelease(target, Qt::LeftButton, {}, to);
        QApplication::processEvents();
    }
    void undo() { QTest::keyClick(week(), Qt::Key_Z, Qt::ControlModifier); }

    // Lists what the database holds, not what the view draws. It covers two weeks, so an event
    // that slipped into the following week would still show up in the comparison.
    static std::string week_text() {
        std::string out;
        for (const auto& e : database::get_events_between(make(2026, 3, 15), make(2026, 3, 28))) {
            // A row whose start_date differs from its date_key is a later day of a longer event
            // and is skipped, so that event is listed once, at its start. substr(8) leaves the day
            // of the month: "2026-03-16" becomes "16".
            if (e.start_date.empty() || e.start_date == e.date_key)
                out += e.date_key.substr(8) + " " + e.start_time + "-" + e.end_time + " " + e.title +
                       (e.end_date.empty() ? "" : " to " + e.end_date.substr(8)) + "\n";
        }
        return out;
    }
};

// The events of SetUp as week_text writes them. Tests compare with it after an undo or a cancel to
// prove that nothing in the database differs.
constexpr const char* kWeek =
    "16 10:00-11:00 교역자 회의\n17 19:00-21:00 구역장 모임\n17 20:00-20:30 찬양 연습\n18 - 바자회 준비\n"
    "19 - 청년 수련회 to 21\n";

TEST_F(WeekViewTest, CtrlOneTwoThreeSwitchTheViewAndTheChoiceIsKept) {
    auto* views = child<QStackedWidget>("views");
    EXPECT_EQ(views->currentWidget(), week());
    EXPECT_TRUE(week()->hasFocus()) << "the keys go to the view shown";
    EXPECT_EQ(preferences::chosen_view(), u"week"_s);
    EXPECT_EQ(week()->selected_date(), kToday);
    view_key(Qt::Key_1);
    EXPECT_EQ(views->currentWidget(), calendar());
    EXPECT_EQ(preferences::chosen_view(), u"month"_s);
    EXPECT_TRUE(child<QAction>("month_view_action")->isChecked());
    view_key(Qt::Key_3);
    EXPECT_EQ(views->currentWidget(), child<AgendaView>("agenda"));
    EXPECT_EQ(preferences::chosen_view(), u"agenda"_s);
    view_key(Qt::Key_1);
    EXPECT_EQ(views->currentWidget(), calendar());
    // A day chosen in the month is the week's when it shows again.
    click_day(26);
    view_key(Qt::Key_2);
    EXPECT_EQ(week()->sunday(), make(2026, 3, 22));
    EXPECT_EQ(week()->selected_date(), make(2026, 3, 26));
    // The next window opens on the view chosen last.
    window.reset();
    // The old window is destroyed first, so the new one has to learn the view from the preference
    // kept outside it.
    window = std::make_unique<MainWindow>();
    EXPECT_EQ(child<QStackedWidget>("views")->currentWidget(), week());
    EXPECT_TRUE(reports.empty());
}

// Positions are compared with a few pixels of tolerance, leaving room for margins around the
// blocks. On Tuesday 19:00-21:00 and 20:00-20:30 overlap, so the long event takes the left half of
// column 2 and the short one the right half, ending near the left edge of column 3.
TEST_F(WeekViewTest, TimedEventsStandAtTheirHoursAndOverlappingOnesSideBySide) {
    const QRect meeting = rect_of(hours(), "교역자 회의");
    EXPECT_NEAR(meeting.top(), WeekHours::y_of(10 * 60), 2);
    EXPECT_NEAR(meeting.height(), WeekHours::kHourHeight, 2);
    EXPECT_NEAR(meeting.left(), left_of(1), 2);
    EXPECT_NEAR(meeting.right(), left_of(2), 3) << "alone, it takes its day's width";
    const QRect long_one = rect_of(hours(), "구역장 모임");
    const QRect short_one = rect_of(hours(), "찬양 연습");
    EXPECT_NEAR(long_one.height(), 2 * WeekHours::kHourHeight, 2);
    EXPECT_NEAR(short_one.top(), WeekHours::y_of(20 * 60), 2);
    EXPECT_FALSE(long_one.intersects(short_one));
    EXPECT_NEAR(long_one.left(), left_of(2), 2);
    EXPECT_NEAR(short_one.right(), left_of(3), 3);
    EXPECT_NEAR(long_one.width(), short_one.width(), 2) << "the day's width halved";
    EXPECT_EQ(hours()->placed().size(), 3u) << "events without a start time stay out of the hours";
    EXPECT_TRUE(reports.empty());
}

TEST_F(WeekViewTest, TheAllDayRowShowsEachEventOnceAcrossItsDays) {
    ASSERT_EQ(all_day()->placed().size(), 2u) << "the three days of the retreat are one bar";
    const QRect bazaar = rect_of(all_day(), "바자회 준비");
    const QRect retreat = rect_of(all_day(), "청년 수련회");
    // Wednesday the 18th is column 3, so the bar runs from edge 3 to edge 4. The retreat of the
    // 19th to the 21st runs from edge 4 to edge 7, the end of the week.
    EXPECT_NEAR(bazaar.left(), left_of(3), 3);
    EXPECT_NEAR(bazaar.right(), left_of(4), 3);
    EXPECT_NEAR(retreat.left(), left_of(4), 3);
    EXPECT_NEAR(retreat.right(), left_of(7), 3);
    EXPECT_EQ(bazaar.top(), retreat.top()) << "apart, both in the first lane";
    // The heading names each day, Sunday by its name in the church year.
    EXPECT_EQ(header()->text_of(0, WeekHeader::Part::date), u"3/15 (일)"_s);
    EXPECT_FALSE(header()->text_of(0, WeekHeader::Part::name).isEmpty());
    EXPECT_TRUE(header()->text_of(1, WeekHeader::Part::name).isEmpty());
    // Column 0 is today because kToday is the Sunday that begins this week; Monday serves as the
    // ordinary column to compare with.
    EXPECT_NE(header()->colours_of(0).background, header()->colours_of(1).background)
        << "today's column stands out";
    EXPECT_TRUE(reports.empty());
}

TEST_F(WeekViewTest, TheLanguageSwitchRenamesTheDaysAndTheRows) {
    click("lang_btn");
    EXPECT_EQ(header()->text_of(0, WeekHeader::Part::date), u"Sun 3/15"_s);
    // The expected label is built after the click, so lang::fmt_date already answers in the new
    // language. A label left over from before the switch would not match.
    EXPECT_EQ(child<QLabel>("week_label")->text(),
              lang::fmt_date(make(2026, 3, 15)) + u" – "_s + lang::fmt_date(make(2026, 3, 21)));
    EXPECT_EQ(child<QPushButton>("week_today_btn")->text(), u"Today"_s);
    EXPECT_EQ(child<QAction>("week_view_action")->text(), u"&Week"_s);
    EXPECT_TRUE(reports.empty());
}

// With the events table gone, a day chosen within the week reads nothing
// for the view: only the panel fails, and the view goes back to the
// panel's day without a read. A move to another week fails, is reported,
// and the week shown stays.
TEST_F(WeekViewTest, AChoiceWithinTheWeekReadsNothingAndAFailedMoveLeavesTheWeek) {
    break_table("events");
    // Column 2 is Tuesday, another day of the week already drawn, so the view has no need to read
    // events for it.
    QTest::mouseClick(hours(), Qt::LeftButton, {}, QPoint(left_of(2) + 10, 30));
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(week()->selected_date(), kToday) << "the panel could not take the day";
    // The panel's own failure may be reported under another action. A show_month report here would
    // mean that the view had tried to load a week.
    for (const Report& report : reports)
        EXPECT_NE(report.action, failed_action_text(FailedAction::show_month)) << report.detail.toStdString();
    EXPECT_EQ(hours()->placed().size(), 3u) << "the drawn week stays";
    // Emptied so that the front report below comes from Page Down and not from the click.
    reports.clear();
    QTest::keyClick(week(), Qt::Key_PageDown);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.front().action, failed_action_text(FailedAction::show_month));
    EXPECT_EQ(week()->sunday(), kToday);
    EXPECT_EQ(week()->selected_date(), kToday);
    EXPECT_EQ(hours()->placed().size(), 3u);
}

TEST_F(WeekViewTest, ACrowdedDayCountsWhatTheRowCannotShow) {
    for (int i = 0; i < 6; ++i)
        database::add_event(make(2026, 3, 20), "행사 " + std::to_string(i));
    // The events were written behind the view's back, so it has to be told to read again.
    week()->refresh();
    // The retreat of the 19th to the 21st also covers Friday, which makes 6 + 1 = 7 events.
    // Thursday holds the retreat alone and so shows no count.
    EXPECT_EQ(all_day()->more_text(5), lang::t(u"week_more"_s, {{u"n"_s, 7 - week::kShownLanes}}))
        << "six of its own and the retreat in four lanes";
    EXPECT_TRUE(all_day()->more_text(4).isEmpty());
}

// The steps build on one another: each key starts from the day the step before it left selected.
// Right goes from the 15th to the 16th, Down adds a week to reach the 23rd, Page Down another to
// reach the 30th, and Left then stays in the same week on Sunday the 29th. Reordering the rows
// changes the expected dates.
TEST_F(WeekViewTest, KeysAndTheWheelMoveTheSelectionAndThePanelFollows) {
    const struct {
        Qt::Key key;
        Date selected;
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    } steps[] = {{Qt::Key_Right, make(2026, 3, 16)},
                 {Qt::Key_Down, make(2026, 3, 23)},
                 {Qt::Key_PageDown, make(2026, 3, 30)},
                 {Qt::Key_Left, make(2026, 3, 29)},
                 {Qt::Key_PageUp, make(2026, 3, 22)},
                 {Qt::Key_Up, make(2026, 3, 15)},
                 {Qt::Key_PageUp, make(2026, 3, 8)},
                 // Ctrl pages a year in the month grid; the week still pages by a week.
                 {Qt::Key_PageDown, make(2026, 3, 15), Qt::ControlModifier},
                 {Qt::Key_Home, kToday}};
    for (const auto& step : steps) {
        QTest::keyClick(week(), step.key, step.modifiers);
        EXPECT_EQ(week()->selected_date(), step.selected) << step.key;
        EXPECT_EQ(week()->sunday(), date::sunday_on_or_before(step.selected));
        // The heading belongs to the panel, so this proves that it followed the selection. The
        // last argument marks today and is true just for kToday.
        EXPECT_EQ(heading(),
                  lang::fmt_date(date::year_of(step.selected), date::month_of(step.selected),
                                 date::day_of(step.selected), date::sunday_first_index(step.selected),
                                 step.selected == kToday));
    }
    // A notch away over the heading goes a week back; over the hours it scrolls them instead.
    const QPoint over = header()->mapTo(week(), header()->rect().center());
    // An angle delta of 120 is one notch of a usual wheel, positive when turned away from the
    // user. The event goes to the week view itself, with a position over the heading, and moves
    // the selection from the 15th to the 8th.
    QWheelEvent away(over, week()->mapToGlobal(over), {}, {0, 120}, Qt::NoButton, {}, Qt::NoScrollPhase,
                     false);
    QApplication::sendEvent(week(), &away);
    EXPECT_EQ(week()->selected_date(), make(2026, 3, 8));
    QWidget* viewport = child<QScrollArea>("week_scroll")->viewport();
    // This one is sent to the scroll area's viewport and turned towards the user. Had it also
    // paged the week, the selection would have moved on from the 8th.
    QWheelEvent scroll(viewport->rect().center(), viewport->mapToGlobal(viewport->rect().center()), {},
                       {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &scroll);
    EXPECT_EQ(week()->selected_date(), make(2026, 3, 8));
    EXPECT_TRUE(reports.empty());
}

TEST_F(WeekViewTest, AClickChoosesTheDayAndADoubleClickAsksForAnEventAtItsTime) {
    // The point lies 5 pixels below the 14:00 line, so the dialog's exact 14:00 shows that the
    // time under the pointer is rounded.
    const QPoint wednesday_two(left_of(3) + 10, WeekHours::y_of(14 * 60) + 5);
    QTest::mouseClick(hours(), Qt::LeftButton, {}, wednesday_two);
    EXPECT_EQ(week()->selected_date(), make(2026, 3, 18));
    EXPECT_EQ(heading(), lang::fmt_date(2026, 3, 18, 3, false));
    Date asked_day;
    QString asked_time = u"none"_s;
    // The handler is set up before the double click, because the modal dialog holds up the call
    // that opens it until it is closed. The answers are carried out through the captured
    // variables.
    harnoly::test::answer_modal<EventDialog>([&](EventDialog* dialog) {
        asked_day = dialog->day();
        asked_time = QString::fromStdString(dialog->fields().start_time);
        dialog->reject();
    });
    QTest::mouseDClick(hours(), Qt::LeftButton, {}, wednesday_two);
    EXPECT_EQ(asked_day, make(2026, 3, 18));
    EXPECT_EQ(asked_time, u"14:00"_s);
    harnoly::test::answer_modal<EventDialog>([&](EventDialog* dialog) {
        asked_time = QString::fromStdString(dialog->fields().start_time);
        dialog->reject();
    });
    // Tuesday has no event in this row, so the click meets empty space. asked_time still holds
    // 14:00 from the dialog before, so an empty value proves that the second dialog opened and was
    // read.
    QTest::mouseDClick(all_day(), Qt::LeftButton, {}, QPoint(left_of(2) + 10, all_day()->height() - 3));
    EXPECT_EQ(asked_time, QString()) << "from the all-day row, an event of the whole day";
    EXPECT_EQ(week_text(), kWeek) << "a dialog cancelled adds nothing";
    EXPECT_TRUE(reports.empty());
}

TEST_F(WeekViewTest, ADropMovesTheEventToItsNewDayAndTimeAndCtrlZPutsItBack) {
    ASSERT_EQ(week_text(), kWeek);
    // Taken 4 pixels below its top, so dropped with its top at 14:00 on Thursday.
    drag(hours(), "교역자 회의", hours(), QPoint(left_of(4) + 10, WeekHours::y_of(14 * 60) + 4));
    EXPECT_TRUE(questions.empty()) << "a single event needs no question";
    // The length is kept: 10:00-11:00 becomes 14:00-15:00. The meeting is now listed after the
    // retreat, which begins on the same Thursday but has no start time.
    EXPECT_EQ(week_text(),
              "17 19:00-21:00 구역장 모임\n17 20:00-20:30 찬양 연습\n18 - 바자회 준비\n"
              "19 - 청년 수련회 to 21\n19 14:00-15:00 교역자 회의\n");
    EXPECT_NEAR(rect_of(hours(), "교역자 회의").top(), WeekHours::y_of(14 * 60), 2) << "the view shows it";
    undo();
    EXPECT_EQ(week_text(), kWeek);
    // Dropped on the all-day row, a timed event keeps its time.
    drag(hours(), "교역자 회의", all_day(), QPoint(left_of(6) + 10, 5));
    // Just the date changes, from the 16th to Saturday the 21st; the drop's height within the row
    // has no say in the time.
    EXPECT_EQ(week_text(),
              "17 19:00-21:00 구역장 모임\n17 20:00-20:30 찬양 연습\n18 - 바자회 준비\n"
              "19 - 청년 수련회 to 21\n21 10:00-11:00 교역자 회의\n");
    undo();
    EXPECT_EQ(week_text(), kWeek);
    EXPECT_TRUE(reports.empty());
}

TEST_F(WeekViewTest, AnEventOfSeveralDaysMovesWholeAndEscCancels) {
    // Taken by its first day, dropped on the next Monday's column of this week: it starts there.
    drag(all_day(), "청년 수련회", all_day(), QPoint(left_of(1) + 10, 5));
    // The end moves by the same three days as the start, so 19 to 21 becomes 16 to 18.
    EXPECT_EQ(week_text(),
              "16 - 청년 수련회 to 18\n16 10:00-11:00 교역자 회의\n17 19:00-21:00 구역장 모임\n"
              "17 20:00-20:30 찬양 연습\n18 - 바자회 준비\n");
    undo();
    EXPECT_EQ(week_text(), kWeek);
    // Esc on the way drops nothing.
    const QPoint at = rect_of(all_day(), "바자회 준비").center();
    // Done step by step instead of through drag(), because Esc has to come between the last move
    // and the release.
    QTest::mousePress(all_day(), Qt::LeftButton, {}, at);
    QTest::mouseMove(all_day(), at + QPoint(QApplication::startDragDistance() + 2, 0));
    QTest::mouseMove(all_day(), QPoint(left_of(5) + 10, 5));
    // The visible marker proves that a drag is under way; without it the Esc below could pass with
    // nothing to cancel.
    EXPECT_TRUE(all_day()->findChild<QFrame*>(u"week_drop_marker_row"_s)->isVisible());
    QTest::keyClick(week(), Qt::Key_Escape);
    // The button is still down after Esc, so its release follows and must not count as a drop.
    QTest::mouseRelease(all_day(), Qt::LeftButton, {}, QPoint(left_of(5) + 10, 5));
    EXPECT_EQ(week_text(), kWeek);
    // A drag that ended properly leaves no override cursor on the application, and a cancelled one
    // leaves no step to undo.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(event_undo().empty());
    EXPECT_TRUE(reports.empty());
}

// The Wednesday service moved in the hours to Thursday evening: each answer, then undone.
TEST_F(WeekViewTest, ASeriesMovedInTheHoursAsksWhichDatesMove) {
    database::add_event(
        make(2026, 3, 4),
        {.title = "수요예배", .start_time = "19:30", .end_time = "20:30", .rule = "FREQ=WEEKLY;BYDAY=WE"});
    week()->refresh();
    // Lists the whole month, so dates before and after the dragged one are compared too. The arrow
    // marks a row that still carries a repeat rule.
    const auto services = [] {
        std::string out;
        for (const auto& e : database::get_events_between(make(2026, 3, 1), make(2026, 3, 31))) {
            if (e.title == "수요예배")
                out += e.date_key.substr(8) + " " + e.start_time + "-" + e.end_time +
                       (e.rule.empty() ? "" : " ↻") + "\n";
        }
        return out;
    };
    const std::string before = "04 19:30-20:30 ↻\n11 19:30-20:30 ↻\n18 19:30-20:30 ↻\n25 19:30-20:30 ↻\n";
    ASSERT_EQ(services(), before);
    // The block dragged is that of the 18th, moved one day later and from 19:30 to 18:00. Answer 0
    // moves that date alone and leaves it without a rule, 1 moves it and the later dates, so the
    // 25th becomes the 26th, 2 moves the whole series from the 4th on, and 3 cancels.
    const struct {
        int answer;
        const char* moved;
    } cases[] = {
        {0, "04 19:30-20:30 ↻\n11 19:30-20:30 ↻\n19 18:00-19:00\n25 19:30-20:30 ↻\n"},
        {1, "04 19:30-20:30 ↻\n11 19:30-20:30 ↻\n19 18:00-19:00 ↻\n26 18:00-19:00 ↻\n"},
        {2, "05 18:00-19:00 ↻\n12 18:00-19:00 ↻\n19 18:00-19:00 ↻\n26 18:00-19:00 ↻\n"},
        {3, before.c_str()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // The asker removes an answer once it is used, so each pass supplies its own. The
        // questions are cleared as well, so that the count of one below is for this drop.
        answers = {c.answer};
        questions.clear();
        // Taken at its top, dropped at 18:00.
        const QRect block = rect_of(hours(), "수요예배");
        // The grip is on the very top edge, unlike the 4 pixels of drag(), so the drop point needs
        // no correction to mean 18:00.
        const QPoint at = block.topLeft() + QPoint(8, 0);
        QTest::mousePress(hours(), Qt::LeftButton, {}, at);
        QTest::mouseMove(hours(), at + QPoint(QApplication::startDragDistance() + 2, 0));
        const QPoint to(left_of(4) + 10, WeekHours::y_of(18 * 60));
        QTest::mouseMove(hours(), to);
        QTest::mouseRelease(hours(), Qt::LeftButton, {}, to);
        QApplication::processEvents();
        EXPECT_EQ(questions.size(), 1u);
        EXPECT_EQ(services(), c.moved);
        // A cancelled move changed nothing, so there is no step of its own to take back.
        if (c.answer != 3)
            undo();
        EXPECT_EQ(services(), before);
    }
    EXPECT_TRUE(reports.empty());
}

// A two-day retreat each week, moved a day later from the all-day row:
// each answer keeps the two days (the whole series refused to move past its
// first last day before), then undone.
TEST_F(WeekViewTest, ASeriesOfSeveralDaysMovesWithItsLength) {
    database::add_event(make(2026, 3, 6),
                        {.title = "기도원", .rule = "FREQ=WEEKLY;BYDAY=FR", .end_date = "2026-03-07"});
    week()->refresh();
    // Keeps the rows whose date_key is the start_date, so each retreat gives one line with its
    // first and last day, such as "20-21".
    const auto retreats = [] {
        std::string out;
        for (const auto& e : database::get_events_between(make(2026, 3, 1), make(2026, 3, 31))) {
            if (e.title == "기도원" && e.date_key == e.start_date)
                out +=
                    e.date_key.substr(8) + "-" + e.end_date.substr(8) + (e.rule.empty() ? "" : " ↻") + "\n";
        }
        return out;
    };
    const std::string before = "06-07 ↻\n13-14 ↻\n20-21 ↻\n27-28 ↻\n";
    ASSERT_EQ(retreats(), before);
    // The retreat of the 20th and 21st is the one dragged. Each answer must shift both ends by a
    // day, so it becomes 21-22 even though the 22nd lies in the following week. Cancelling is not
    // among the cases, so every pass has something to undo.
    const struct {
        int answer;
        const char* moved;
    } cases[] = {
        {0, "06-07 ↻\n13-14 ↻\n21-22\n27-28 ↻\n"},
        {1, "06-07 ↻\n13-14 ↻\n21-22 ↻\n28-29 ↻\n"},
        {2, "07-08 ↻\n14-15 ↻\n21-22 ↻\n28-29 ↻\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        answers = {c.answer};
        // Taken in Friday's column, where the bar begins, and dropped in column 6, Saturday: one
        // day later.
        drag(all_day(), "기도원", all_day(), QPoint(left_of(6) + 10, 5));
        EXPECT_EQ(retreats(), c.moved);
        undo();
        EXPECT_EQ(retreats(), before);
    }
    EXPECT_TRUE(reports.empty());
}

}  // namespace
}  // namespace harnoly::ui
