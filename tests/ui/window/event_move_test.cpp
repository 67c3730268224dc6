// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Moving events in the month grid by drag and drop: a single event, a series
// that asks which dates move, Esc cancelling; and Ctrl+Z undoing each move.
#include "tests/ui/window/window_commands_fixture.hpp"
#include "ui/window/event_undo.hpp"

#include <QApplication>
#include <QFrame>

#include <string>

using namespace Qt::StringLiterals;
#include <vector>

namespace harnoly::ui {
namespace {

using date::make;

class EventMoveTest : public WindowCommandsTest {
protected:
    void SetUp() override {
        WindowCommandsTest::SetUp();
        event_undo().clear();
        database::add_event(make(2026, 3, 10), {.title = "당회", .start_time = "19:00", .place = "소예배실"});
        database::add_event(make(2026, 3, 4),
                            {.title = "수요예배", .start_time = "19:30", .rule = "FREQ=WEEKLY;BYDAY=WE"});
        calendar()->refresh();
        QApplication::processEvents();
    }
    void TearDown() override {
        event_undo().clear();
        WindowCommandsTest::TearDown();
    }

    // The middle of the cell's event line `line`, as the cell lays its lines out.
    static QPoint line_point(const DayCell* cell, int line) {
        const QRect rect = cell->rect_of(DayCell::Element::events);
        const int lines = static_cast<int>(cell->text_of(DayCell::Element::events).count(u'\n')) + 1;
        const int height = DayCell::lines_height(cell->font_of(DayCell::Element::events), lines);
        const int top = rect.bottom() + 1 - height;
        return {rect.left() + 10, top + height * (2 * line + 1) / (2 * lines)};
    }

    // Drags the first event line of `from` onto `to`, pressing Esc on the way when asked.
    void drag(int from, int to, bool escape = false) {
        DayCell* source = cell_of(from);
        DayCell* target = cell_of(to);
        ASSERT_FALSE(source->text_of(DayCell::Element::events).isEmpty()) << "no event line on " << from;
        const QPoint at = line_point(source, 0);
        QTest::mousePress(source, Qt::LeftButton, {}, at);
        QTest::mouseMove(source, at + QPoint(QApplication::startDragDistance() + 2, 0));
        QTest::mouseMove(target, target->rect().center());
        if (escape)
            QTest::keyClick(calendar(), Qt::Key_Escape);
        QTest::mouseRelease(target, Qt::LeftButton, {}, target->rect().center());
        QApplication::processEvents();
    }

    void undo() { QTest::keyClick(calendar(), Qt::Key_Z, Qt::ControlModifier); }

    static std::string march() {
        std::string out;
        for (const auto& e : database::get_events_between(make(2026, 3, 1), make(2026, 3, 31)))
            out += e.date_key.substr(8) + " " + e.title + (e.rule.empty() ? "" : " ↻") + "\n";
        return out;
    }
};

constexpr const char* kMarch = "04 수요예배 ↻\n10 당회\n11 수요예배 ↻\n18 수요예배 ↻\n25 수요예배 ↻\n";

TEST_F(EventMoveTest, ASingleEventDroppedOnAnotherDayMovesThereAndCtrlZPutsItBack) {
    ASSERT_EQ(march(), kMarch);
    drag(10, 12);
    EXPECT_TRUE(questions.empty()) << "a single event needs no question";
    EXPECT_EQ(march(), "04 수요예배 ↻\n11 수요예배 ↻\n12 당회\n18 수요예배 ↻\n25 수요예배 ↻\n");
    EXPECT_EQ(database::get_events(make(2026, 3, 12)).at(0).place, "소예배실") << "every field goes along";
    // The line is cut to the cell; its time shows.
    EXPECT_TRUE(cell_of(12)->text_of(DayCell::Element::events).startsWith(u"• 19:0"));
    EXPECT_TRUE(cell_of(10)->text_of(DayCell::Element::events).isEmpty()) << "the grid shows the move";
    // In the note, Ctrl+Z is the note's own.
    QTest::keyClicks(note(), u"memo"_s);
    QTest::keyClick(note(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(database::get_events(make(2026, 3, 12)).size(), 1u);
    undo();
    EXPECT_EQ(march(), kMarch);
    EXPECT_TRUE(cell_of(10)->text_of(DayCell::Element::events).startsWith(u"• 19:0"));
    undo();
    EXPECT_EQ(message(), lang::t(u"undo_nothing"_s));
    EXPECT_TRUE(reports.empty());
}

// The Wednesday service of 18 March dropped on Thursday the 19th.
TEST_F(EventMoveTest, ASeriesAsksWhichDatesMoveAndEachAnswerIsUndone) {
    struct Case {
        int answer;
        const char* moved;
    };
    const Case cases[] = {
        {0, "04 수요예배 ↻\n10 당회\n11 수요예배 ↻\n19 수요예배\n25 수요예배 ↻\n"},
        {1, "04 수요예배 ↻\n10 당회\n11 수요예배 ↻\n19 수요예배 ↻\n26 수요예배 ↻\n"},
        {2, "05 수요예배 ↻\n10 당회\n12 수요예배 ↻\n19 수요예배 ↻\n26 수요예배 ↻\n"},
        {3, kMarch},  // cancel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        questions.clear();
        answers = {c.answer};
        drag(18, 19);
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_TRUE(questions[0].contains(u"수요예배"_s));
        EXPECT_TRUE(questions[0].contains(u"3월 19일"_s)) << questions[0].toStdString();
        EXPECT_EQ(march(), c.moved);
        if (c.answer != 3) {
            undo();
            EXPECT_EQ(message(), lang::t(u"undo_done"_s));
        }
        EXPECT_EQ(march(), kMarch);
    }
    EXPECT_TRUE(reports.empty());
}

TEST_F(EventMoveTest, EscCancelsADrag) {
    drag(10, 20, true);
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(march(), kMarch);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(calendar()->findChild<QFrame*>(u"drop_marker"_s)->isVisible());
    // A short press on a line is no drag: it only chooses the day.
    DayCell* cell = cell_of(10);
    QTest::mouseClick(cell, Qt::LeftButton, {}, line_point(cell, 0));
    EXPECT_EQ(march(), kMarch);
    EXPECT_EQ(calendar()->selected_date(), make(2026, 3, 10));
    EXPECT_TRUE(event_undo().empty());
}

TEST_F(EventMoveTest, AnUndoOverAChangeMadeSinceIsRefused) {
    drag(10, 12);
    const std::int64_t id = database::get_events(make(2026, 3, 12)).at(0).id;
    database::update_event(id, make(2026, 3, 13), {.title = "당회 (다른 창에서)"});
    undo();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].detail, lang::t(u"undo_changed_since"_s));
    EXPECT_EQ(database::get_events(make(2026, 3, 13)).at(0).title, "당회 (다른 창에서)");
    EXPECT_TRUE(event_undo().empty());
}

// Taken on a later day it covers, an event of several days moves by as
// many days as that day did, its length kept (it was started on the drop
// day with its old last day, which the records refused as ending before it).
TEST_F(EventMoveTest, AnEventOfSeveralDaysTakenOnALaterDayMovesWhole) {
    database::add_event(make(2026, 3, 23), {.title = "수련회", .end_date = "2026-03-25"});
    calendar()->refresh();
    QApplication::processEvents();
    drag(24, 27);
    std::string days;
    for (const auto& e : database::get_events_between(make(2026, 3, 20), make(2026, 3, 31))) {
        if (e.title == "수련회")
            days += e.date_key.substr(8) + " from " + e.start_date.substr(8) + " to " + e.end_date.substr(8) +
                    "\n";
    }
    EXPECT_EQ(days, "26 from 26 to 28\n27 from 26 to 28\n28 from 26 to 28\n");
    EXPECT_TRUE(reports.empty());
    undo();
    EXPECT_EQ(database::get_events(make(2026, 3, 23)).at(0).end_date, "2026-03-25");
}

}  // namespace
}  // namespace harnoly::ui
