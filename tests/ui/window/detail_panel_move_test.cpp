// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Moving events from the day panel: the dialog's date field for a single
// event and for one occurrence, "this and following", and undoing each.
#include "panel_fixture.hpp"

#include "ui/window/event_undo.hpp"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;
using harnoly::test::PanelTest;
namespace database = harnoly::database;
namespace ui = harnoly::ui;
namespace date = harnoly::date;

namespace {

std::vector<std::string> titles_on(harnoly::Date d) {
    std::vector<std::string> titles;
    for (const auto& e : database::get_events(d))
        titles.push_back(e.title);
    return titles;
}

// Answers the event dialog: `title` (when given) and the date `day`.
void answer_dialog(QDate day, const QString& title = {}) {
    // The handler runs when a later edit_first() opens the dialog, so a test calls answer_dialog
    // first. `day` and `title` are captured by value because this function has returned by then.
    harnoly::test::answer_modal<ui::EventDialog>([day, title](ui::EventDialog* d) {
        // An empty title leaves the field as the dialog filled it, so a test can change the date
        // alone.
        if (!title.isEmpty())
            d->findChild<QLineEdit*>(u"title_edit"_s)->setText(title);
        d->findChild<QDateEdit*>(u"date_edit"_s)->setDate(day);
        d->findChild<QPushButton*>(u"add_btn"_s)->click();
        // A dialog still visible after the click has not accepted its input. Its error text goes
        // into the failure, and reject() ends the modal loop so the test fails rather than hangs.
        if (d->isVisible()) {
            ADD_FAILURE() << "the dialog refused: "
                          << d->findChild<QLabel*>(u"error_lbl"_s)->text().toStdString();
            d->reject();
        }
    });
}

// Each test primes the answers, calls edit_first() and compares stored() before the edit, after it
// and after undo().
class PanelMoveTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        // The undo history is reached through a global accessor rather than owned by the fixture,
        // so it is emptied before and after each test; otherwise undo() could act on another
        // test's step.
        ui::event_undo().clear();
    }
    void TearDown() override {
        ui::event_undo().clear();
        PanelTest::TearDown();
    }
    // Edits the panel's first event.
    void edit_first() {
        // The edit button works on the list's current row, so a row has to be selected before the
        // click.
        event_list()->setCurrentRow(0);
        click(u"edit_event_btn"_s);
    }
    // One "date title" line per occurrence from 1 February to 8 March 2026, both ends included.
    // Repeating events appear as their expanded dates, so a change to a rule shows up here even
    // when no row was added.
    std::string stored() const {
        std::string out;
        for (const auto& e : database::get_events_between(date::make(2026, 2, 1), date::make(2026, 3, 8)))
            out += e.date_key + " " + e.title + "\n";
        return out;
    }
};

TEST_F(PanelMoveTest, TheDateFieldMovesASingleEventAndUndoPutsItBack) {
    database::add_event(date::make(2026, 2, 3),
                        {.title = "당회", .start_time = "19:00", .place = "소예배실"});
    panel->load_date(date::make(2026, 2, 3));
    const std::string before = stored();
    answer_dialog(QDate(2026, 2, 10));
    edit_first();
    EXPECT_TRUE(titles_on(date::make(2026, 2, 3)).empty());
    EXPECT_EQ(titles_on(date::make(2026, 2, 10)), std::vector<std::string>{"당회"});
    // The handler touched only the date, so the place has to come through the edit unchanged.
    EXPECT_EQ(database::get_events(date::make(2026, 2, 10)).at(0).place, "소예배실");
    EXPECT_TRUE(event_rows().isEmpty()) << "the panel's day lost it";
    ui::event_undo().undo();
    EXPECT_EQ(stored(), before);
    // One undo empties the history: the move was recorded as a single step, not as a delete and an
    // add.
    EXPECT_TRUE(ui::event_undo().empty());
    EXPECT_TRUE(reports.empty());
}

// Weekly on Sundays from 1 February 2026.
TEST_F(PanelMoveTest, ThisOneMovesToTheDateItIsGiven) {
    database::add_event(date::make(2026, 2, 1), {.title = "성경공부", .rule = "FREQ=WEEKLY;BYDAY=SU"});
    panel->load_date(date::make(2026, 2, 8));
    const std::string before = stored();
    answers = {0};  // this one
    answer_dialog(QDate(2026, 2, 11), u"수요 성경공부"_s);
    edit_first();
    EXPECT_EQ(questions.at(0).choices,
              (QStringList{u"이 일정만"_s, u"이 일정과 이후 일정"_s, u"반복 일정 전체"_s, u"취소"_s}));
    // Sunday the 8th is taken out of the series and stands alone on Wednesday the 11th under its
    // new title, while the 15th still comes from the unchanged rule.
    EXPECT_TRUE(titles_on(date::make(2026, 2, 8)).empty());
    EXPECT_EQ(titles_on(date::make(2026, 2, 11)), std::vector<std::string>{"수요 성경공부"});
    EXPECT_EQ(titles_on(date::make(2026, 2, 15)), std::vector<std::string>{"성경공부"});
    ui::event_undo().undo();
    EXPECT_EQ(stored(), before);
}

TEST_F(PanelMoveTest, ThisAndFollowingSplitsTheSeriesWhereItIsChosen) {
    const std::int64_t series = database::add_event(
        date::make(2026, 2, 1), {.title = "성경공부", .rule = "FREQ=WEEKLY;BYDAY=SU;COUNT=5"});
    panel->load_date(date::make(2026, 2, 15));
    const std::string before = stored();
    // The number is an index into the choices the panel offers: 0 this one, 1 this and following,
    // 2 the whole series.
    answers = {1};                                          // this and following
    answer_dialog(QDate(2026, 2, 16), u"월요 성경공부"_s);  // to Mondays
    edit_first();
    // COUNT=5 gives 1, 8, 15 and 22 February and 1 March. The split at the 15th leaves the first
    // two, and the other three each move one day on to a Monday.
    EXPECT_EQ(stored(),
              "2026-02-01 성경공부\n2026-02-08 성경공부\n"
              "2026-02-16 월요 성경공부\n2026-02-23 월요 성경공부\n2026-03-02 월요 성경공부\n");
    // The old series keeps its id but ends by date: UNTIL is the day before the chosen occurrence
    // and replaces COUNT, which would otherwise run past the split.
    EXPECT_EQ(database::get_event(series)->rule, "FREQ=WEEKLY;BYDAY=SU;UNTIL=20260214");
    ui::event_undo().undo();
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(database::get_event(series)->rule, "FREQ=WEEKLY;BYDAY=SU;COUNT=5");
    EXPECT_TRUE(reports.empty());
}

// From the first date, "this and following" is the whole series.
TEST_F(PanelMoveTest, ThisAndFollowingFromTheFirstDateChangesTheWholeSeries) {
    const std::int64_t series = database::add_event(
        date::make(2026, 2, 1), {.title = "성경공부", .rule = "FREQ=WEEKLY;BYDAY=SU;COUNT=2"});
    panel->load_date(date::make(2026, 2, 1));
    answers = {1};
    answer_dialog(QDate(2026, 2, 1), u"주일 성경공부"_s);
    edit_first();
    EXPECT_EQ(stored(), "2026-02-01 주일 성경공부\n2026-02-08 주일 성경공부\n");
    // The same id still holds its full COUNT=2, so the series was edited in place and not cut off
    // before its first date.
    EXPECT_EQ(database::get_event(series)->rule, "FREQ=WEEKLY;BYDAY=SU;COUNT=2");
}

// The whole series given a new first date: its weekday follows, and so does
// the date it skips.
TEST_F(PanelMoveTest, AWholeSeriesGivenANewDateTakesItsSkippedDateAlong) {
    const std::int64_t series =
        database::add_event(date::make(2026, 2, 1), {.title = "성경공부", .rule = "FREQ=WEEKLY;BYDAY=SU"});
    // The skip is stored before the panel loads, so both snapshots lack one week: the 15th on
    // Sundays, the 16th on Mondays.
    database::skip_occurrence(series, date::make(2026, 2, 15));
    panel->load_date(date::make(2026, 2, 8));
    answers = {2};  // the whole series
    // For the whole series the date given is the new first date, even though the panel stands on
    // the 8th. Going from 1 to 2 February shifts everything by one day.
    answer_dialog(QDate(2026, 2, 2));
    edit_first();
    EXPECT_EQ(stored(),
              "2026-02-02 성경공부\n2026-02-09 성경공부\n2026-02-23 성경공부\n2026-03-02 성경공부\n");
    EXPECT_EQ(database::get_event(series)->rule, "FREQ=WEEKLY;BYDAY=MO");
    ui::event_undo().undo();
    EXPECT_EQ(stored(),
              "2026-02-01 성경공부\n2026-02-08 성경공부\n2026-02-22 성경공부\n2026-03-01 성경공부\n"
              "2026-03-08 성경공부\n");
    EXPECT_TRUE(reports.empty());
}

// A stored rule that passes its start by (the last Wednesday, from the
// second): the panel shows the start all the same, and its row says why.
TEST_F(PanelMoveTest, AStartTheRuleDoesNotFallOnIsShownAndExplained) {
    database::add_event(date::make(2027, 9, 8), {.title = "구역장 모임", .rule = "FREQ=MONTHLY;BYDAY=-1WE"});
    panel->load_date(date::make(2027, 9, 8));
    // item(0) is null for an empty list, so the count is asserted before the tooltip is read.
    ASSERT_EQ(event_list()->count(), 1);
    EXPECT_TRUE(event_list()->item(0)->toolTip().contains(u"2027년 9월 8일"_s))
        << event_list()->item(0)->toolTip().toStdString();
    // 29 September is the last Wednesday, a date the rule does produce, so its row needs no
    // explanation.
    panel->load_date(date::make(2027, 9, 29));
    ASSERT_EQ(event_list()->count(), 1);
    EXPECT_TRUE(event_list()->item(0)->toolTip().isEmpty());
}

}  // namespace
