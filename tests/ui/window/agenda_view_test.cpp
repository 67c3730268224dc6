// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/window/agenda_view.hpp"
#include "ui/window/agenda_days.hpp"
#include "ui/window/agenda_model.hpp"

#include "core/calendar/date.hpp"
#include "core/calendar/denom.hpp"
#include "core/records/database.hpp"
#include "palette/contrast.hpp"
#include "palette/theme.hpp"
#include "tests/support/temp_dir.hpp"
#include "tests/support/user_input.hpp"
#include "text/failed_action.hpp"
#include "text/lang.hpp"
#include "text/qt_date.hpp"
#include "text/today.hpp"
#include "ui/dialogs/event/event_dialog.hpp"
#include "ui/parts/ask.hpp"
#include "ui/parts/error_report.hpp"

#include <QAccessible>
#include <QDateEdit>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace harnoly::ui {
namespace {

// A Wednesday in ordinary time; 15 August (Liberation Day) is the Saturday after.
constexpr Date kToday = date::make(2026, 8, 12);

// One row as a test reads it: its day, and the event's title (empty for the day's heading).
struct Shown {
    // The date key, written year-month-day, so comparing two as text puts them in date order.
    std::string day;
    // An empty title marks a heading, so the events in these tests need titles.
    std::string title;
    // Lets whole lists of rows be compared in one expectation.
    bool operator==(const Shown&) const = default;
};

// Flattens the model into plain rows in the order shown, so tests can compare them without
// touching model indexes.
std::vector<Shown> shown_rows(const AgendaModel& model) {
    std::vector<Shown> rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        // The model returns null for a heading, which is how the two kinds of row are told apart.
        const database::EventRecord* event = model.event_at(row);
        // The date is read without a check because headings and events alike belong to a day.
        rows.push_back(
            {date::date_key(*model.date_at(row)), event != nullptr ? event->title : std::string()});
    }
    return rows;
}

// Titles come in the order shown. A day that is not listed and a day with a heading alone both
// give an empty list.
std::vector<std::string> titles_on(const AgendaModel& model, Date d) {
    std::vector<std::string> titles;
    for (const Shown& row : shown_rows(model))
        if (row.day == date::date_key(d) && !row.title.empty())
            titles.push_back(row.title);
    return titles;
}

// The set folds a heading and its events into one entry for the day.
std::set<std::string> listed_days(const AgendaModel& model) {
    std::set<std::string> days;
    for (const Shown& row : shown_rows(model))
        days.insert(row.day);
    return days;
}

class AgendaTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so a language left over from
        // elsewhere is reported here and not as a puzzling difference in text.
        ASSERT_FALSE(lang::is_en()) << "an earlier test left English on";
        ASSERT_FALSE(theme::is_dark()) << "an earlier test left the dark theme on";
        database::setup(_dir.path());
        database::init_db();
        denom::load(std::filesystem::path(HARNOLY_FIXTURES_DIR) / "ui" / "denom_grid.json");
        // Pins today, so the expected dates do not depend on the day the tests run.
        set_fixed_today(kToday);
        _previous_reporter = set_error_reporter(
            [this](QWidget*, const QString& action, const QString&) { reports.push_back(action); });
        // Notes each question and answers it with 0 at once, so no window waits for a user.
        _previous_asker = set_asker([this](QWidget*, const QString& question, const QStringList&) {
            questions.push_back(question);
            return 0;
        });
    }
    void TearDown() override {
        set_error_reporter(_previous_reporter);
        set_asker(_previous_asker);
        // An empty value ends the pinning, and later tests see the real date again.
        set_fixed_today(std::nullopt);
    }

    // A view on screen (offscreen), listing from `from`.
    std::unique_ptr<AgendaView> shown_view(Date from) {
        auto view = std::make_unique<AgendaView>();
        // A fixed size keeps scrolling and click positions from depending on the platform's
        // default. Size and first date are set before the view is shown.
        view->resize(640, 360);
        view->show_from(from);
        view->show();
        // Clicks and keys need a window that is really up. The function returns a value, so a
        // failure is recorded without leaving it.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        return view;
    }
    static QListView* list_of(AgendaView& view) { return view.findChild<QListView*>(u"agenda_list"_s); }
    // The row showing event `title`; -1 when none does.
    static int row_of(const AgendaModel& model, const std::string& title) {
        // The first match counts, so a title looked up here should occur once or be wanted at its
        // earliest day.
        for (int row = 0; row < model.rowCount(); ++row)
            if (const database::EventRecord* event = model.event_at(row);
                event != nullptr && event->title == title)
                return row;
        return -1;
    }

    std::vector<QString> reports;
    std::vector<QString> questions;

private:
    test_support::TempDir _dir;
    ErrorReporter _previous_reporter;
    Asker _previous_asker;
};

// Added out of order; listed by day, each day's all-day events first, then by start time.
TEST_F(AgendaTest, ListsDaysInOrderAcrossWeeksAndMonthsWithEachDaysEventsByTime) {
    database::add_event(date::make(2026, 9, 1), {.title = "9월 제직회", .start_time = "19:00"});
    database::add_event(date::make(2026, 8, 20), {.title = "저녁 기도", .start_time = "20:00"});
    // Without a start time the event lasts all day and is expected before the timed ones, though
    // it was added after the 20:00 one.
    database::add_event(date::make(2026, 8, 20), {.title = "교사 수련"});
    database::add_event(date::make(2026, 8, 20), {.title = "새벽 기도", .start_time = "05:30"});
    database::add_event(date::make(2026, 8, 31), {.title = "월말 정산", .start_time = "10:00"});
    AgendaModel model;
    model.show_from(kToday);

    // Events are gathered while the headings are checked on the way, so order and grouping are
    // tested in a single pass.
    std::vector<Shown> events;
    std::optional<std::string> heading;
    std::string last_heading;
    for (const Shown& row : shown_rows(model)) {
        if (row.title.empty()) {
            // The text compared first is empty and sorts before every date, so the first heading
            // passes. The strict comparison also catches a day with two headings.
            EXPECT_LT(last_heading, row.day) << "headings out of date order";
            last_heading = row.day;
        } else {
            // An event must follow its own day's heading, with no other heading between them.
            EXPECT_EQ(row.day, last_heading) << row.title << " is not under its day's heading";
            events.push_back(row);
        }
    }
    // On 20 August the events were added as 20:00, all day, 05:30 and come back as all day, 05:30,
    // 20:00.
    const std::vector<Shown> expected{{"2026-08-20", "교사 수련"},
                                      {"2026-08-20", "새벽 기도"},
                                      {"2026-08-20", "저녁 기도"},
                                      {"2026-08-31", "월말 정산"},
                                      {"2026-09-01", "9월 제직회"}};
    EXPECT_EQ(events, expected);
    // The list opens with the heading of its first date, although that day has no event.
    EXPECT_EQ(shown_rows(model).front(), (Shown{"2026-08-12", ""}));
}

// A day, whether an event is put on it, and whether the agenda should then list it.
struct ListedCase {
    const char* what;
    Date day;
    bool with_event;
    bool listed;
};

// Joins the agenda fixture with gtest's parameters, so each case gets its own empty records file.
class AgendaListedDays : public AgendaTest, public ::testing::WithParamInterface<ListedCase> {};

TEST_P(AgendaListedDays, ListsEventDaysSundaysHolidaysAndTheFromDateOnly) {
    const ListedCase& c = GetParam();
    // The event is stored before the model reads; the same Thursday appears with and without one,
    // so the event is what makes the difference.
    if (c.with_event)
        database::add_event(c.day, "구역 모임");
    AgendaModel model;
    model.show_from(kToday);
    // An event alone is not enough: 11 August has one but lies before the first date and stays
    // out.
    EXPECT_EQ(listed_days(model).contains(date::date_key(c.day)), c.listed) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Days, AgendaListedDays,
    ::testing::Values(ListedCase{"the from date, a plain Wednesday", kToday, false, true},
                      ListedCase{"a plain Thursday", date::make(2026, 8, 13), false, false},
                      ListedCase{"a Thursday with an event", date::make(2026, 8, 13), true, true},
                      ListedCase{"Liberation Day, a Saturday", date::make(2026, 8, 15), false, true},
                      ListedCase{"a Sunday without events", date::make(2026, 8, 16), false, true},
                      ListedCase{"a Sunday a month on", date::make(2026, 9, 6), false, true},
                      ListedCase{"the day before the from date", date::make(2026, 8, 11), true, false}));

// A retreat of three days shows on each; a weekly series on each of its
// Tuesdays but the skipped one, the changed one on its new day.
TEST_F(AgendaTest, ShowsEventsOfSeveralDaysAndSeriesOnEachOfTheirDays) {
    // The end date counts as a day of the event, so this one covers the 25th, 26th and 27th and is
    // gone on the 28th.
    database::add_event(date::make(2026, 8, 25), {.title = "수련회", .end_date = "2026-08-27"});
    // 18 August 2026 is a Tuesday. The rule has no end, so the series falls on 18 and 25 August, 1
    // and 8 September and so on.
    const auto series = database::add_event(
        date::make(2026, 8, 18), {.title = "화요 성경공부", .start_time = "19:30", .rule = "FREQ=WEEKLY"});
    // Takes out 1 September alone; the series is expected again on the 8th.
    database::skip_occurrence(series, date::make(2026, 9, 1));
    // The first date names the occurrence as the rule gives it, the second the day it moves to:
    // from Tuesday the 25th to Wednesday the 26th.
    database::change_occurrence(series, date::make(2026, 8, 25), date::make(2026, 8, 26),
                                {.title = "화요 성경공부 (수요일로)", .start_time = "19:30"});
    AgendaModel model;
    model.show_from(kToday);

    using Titles = std::vector<std::string>;
    EXPECT_EQ(titles_on(model, date::make(2026, 8, 18)), Titles{"화요 성경공부"});
    // The moved occurrence must leave its old day, where the retreat alone remains.
    EXPECT_EQ(titles_on(model, date::make(2026, 8, 25)), Titles{"수련회"});
    // The retreat has no start time and so comes before the meeting at 19:30.
    EXPECT_EQ(titles_on(model, date::make(2026, 8, 26)), (Titles{"수련회", "화요 성경공부 (수요일로)"}));
    EXPECT_EQ(titles_on(model, date::make(2026, 8, 27)), Titles{"수련회"});
    EXPECT_EQ(titles_on(model, date::make(2026, 8, 28)), Titles{});
    EXPECT_EQ(titles_on(model, date::make(2026, 9, 1)), Titles{});
    EXPECT_EQ(titles_on(model, date::make(2026, 9, 8)), Titles{"화요 성경공부"});
}

// The most events asked for, and the day on which the reading should then end.
struct StretchCase {
    std::size_t max_events;
    Date until;
};

// The cases share one set of events. With three a day the running total goes 3, 6, 9, 12: a limit
// of 4 is reached on the second Thursday, 20 August, and 9 on the third, while 13 is not reached,
// so the reading goes to its last day.
class AgendaStretchEnd : public AgendaTest, public ::testing::WithParamInterface<StretchCase> {};

// Three events on each of four Thursdays: a reading ends with the day on which
// it reached its most events, never within a day.
TEST_P(AgendaStretchEnd, AReadingEndsWithTheDayItsMostEventsWereReachedOn) {
    const Date first = date::make(2026, 8, 13);
    // Twelve events in all, on 13, 20 and 27 August and on 3 September.
    for (int week = 0; week < 4; ++week)
        for (int i = 0; i < 3; ++i)
            database::add_event(date::add_days(first, 7 * week), "모임 " + std::to_string(i));
    // 13 August and 27 days is 9 September, the day before a fifth Thursday would come.
    const Date last = date::add_days(first, 27);
    const AgendaStretch stretch = read_agenda_days(kToday, last, kToday, GetParam().max_events);
    EXPECT_EQ(stretch.until, GetParam().until);
    std::size_t events = 0;
    for (const AgendaDay& day : stretch.days) {
        EXPECT_LE(day.date, stretch.until);
        // Two of three events on a day would mean that the reading stopped in the middle of it.
        EXPECT_TRUE(day.events.empty() || day.events.size() == 3) << date::date_key(day.date);
        // Summed over all days read, to be compared with the number the end date calls for.
        events += day.events.size();
    }
    // Counts the Thursdays up to the end date. For 20 August it is 7 / 7 + 1 = 2, so six events;
    // for 9 September 27 / 7 gives 3, plus 1 makes 4, so twelve.
    const long long weeks_read = date::days_between(first, stretch.until) / 7 + 1;
    EXPECT_EQ(events, static_cast<std::size_t>(3 * std::min(weeks_read, 4LL)));
}

INSTANTIATE_TEST_SUITE_P(
    MostEvents, AgendaStretchEnd,
    ::testing::Values(StretchCase{1, date::make(2026, 8, 13)}, StretchCase{3, date::make(2026, 8, 13)},
                      StretchCase{4, date::make(2026, 8, 20)}, StretchCase{9, date::make(2026, 8, 27)},
                      StretchCase{10, date::make(2026, 9, 3)}, StretchCase{13, date::make(2026, 9, 9)},
                      StretchCase{SIZE_MAX, date::make(2026, 9, 9)}));

TEST_F(AgendaTest, TheFromDateFieldChoosesWhereTheListStarts) {
    database::add_event(date::make(2026, 8, 14), "지난 모임");
    database::add_event(date::make(2026, 10, 7), "가을 모임");
    auto view = shown_view(kToday);
    auto* field = view->findChild<QDateEdit*>(u"agenda_from"_s);
    // The field is used right below, so the test stops here if it is not found.
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->date(), to_qdate(kToday));

    // Setting the date in the field is enough; no button has to be pressed for the list to move.
    field->setDate(QDate(2026, 10, 5));
    // The reference is used again after the next change of date, so the view has to refill this
    // model and not replace it.
    const AgendaModel& model = *view->model();
    EXPECT_EQ(view->from(), date::make(2026, 10, 5));
    // 5 October 2026 is a Monday with no event, yet it heads the list as the chosen date.
    EXPECT_EQ(*model.date_at(0), date::make(2026, 10, 5));
    // 14 August now lies before the start, so its event is gone until the list goes back to today.
    EXPECT_EQ(row_of(model, "지난 모임"), -1);
    EXPECT_GE(row_of(model, "가을 모임"), 0);

    view->findChild<QPushButton*>(u"agenda_today_btn"_s)->click();
    EXPECT_EQ(view->from(), kToday);
    EXPECT_GE(row_of(model, "지난 모임"), 0);
    EXPECT_TRUE(reports.empty());
}

// The list first holds a few weeks; scrolling to its end reads on, a few
// weeks at a time, until the event a year and a half ahead comes.
TEST_F(AgendaTest, ScrollingToTheEndReadsOnAFewWeeksAtATime) {
    // About eighteen months after the fixed today, far beyond the first reading.
    const Date far = date::make(2028, 2, 9);
    database::add_event(far, "먼 훗날의 모임");
    auto view = shown_view(kToday);
    const AgendaModel& model = *view->model();
    EXPECT_EQ(row_of(model, "먼 훗날의 모임"), -1);
    // The first reading stays under a year, so opening the agenda does not read all the records.
    EXPECT_LT(date::days_between(kToday, model.read_until()), 366);

    QScrollBar* bar = list_of(*view)->verticalScrollBar();
    Date before = model.read_until();
    // The limit of 200 turns lets a list that never gets there fail and not run for ever.
    for (int turn = 0; turn < 200 && row_of(model, "먼 훗날의 모임") < 0; ++turn) {
        // Reaching the end of the bar is what makes the list ask the model for more. The maximum
        // is read anew each turn because it grows with the rows.
        bar->setValue(bar->maximum());
        // Lets work that was put off to the event loop finish before the result is looked at.
        QCoreApplication::processEvents();
        // Without progress the turns after this would be the same, so the test ends at once.
        ASSERT_GT(model.read_until(), before) << "scrolling to the end read nothing more";
        // One turn may read two chunks at most; more would mean that the list runs ahead of the
        // user.
        EXPECT_LE(date::days_between(before, model.read_until()), 2 * AgendaModel::kChunkDays);
        before = model.read_until();
    }
    EXPECT_GE(row_of(model, "먼 훗날의 모임"), 0);
    // The reading also stops soon after the event is found.
    EXPECT_LT(date::days_between(far, model.read_until()), 2 * AgendaModel::kChunkDays);
}

// The records become unreadable while the list is shown (another program broke the file).
void break_events_table() {
    // A second connection, opened without leave to create a file, so a wrong path throws and no
    // empty database appears.
    SQLite::Database db(database::db_path().string(), SQLite::OPEN_READWRITE);
    // Later queries on the events fail, while rows the model has already read stay in memory.
    db.exec("DROP TABLE events");
}

TEST_F(AgendaTest, AReadingThatFailsWhileScrollingIsReportedOnceAndTheListStays) {
    auto view = shown_view(kToday);
    const AgendaModel& model = *view->model();
    // Rows and end date are noted before the break, to show that a failed reading neither drops
    // nor half adds anything.
    const int rows = model.rowCount();
    const Date until = model.read_until();
    break_events_table();
    QScrollBar* bar = list_of(*view)->verticalScrollBar();
    // The first turn meets the failure. The other two would report it again if the model still
    // offered to read on.
    for (int turn = 0; turn < 3; ++turn) {
        bar->setValue(bar->maximum());
        QCoreApplication::processEvents();
    }
    // Exactly one report, carrying the text for showing the agenda.
    EXPECT_EQ(reports, std::vector<QString>{failed_action_text(FailedAction::show_agenda)});
    EXPECT_EQ(model.rowCount(), rows);
    EXPECT_EQ(model.read_until(), until);
    // The model says that there is nothing more to fetch, which is what keeps the list from asking
    // again.
    EXPECT_FALSE(model.canFetchMore({}));
}

TEST_F(AgendaTest, AFromDateThatCannotBeReadIsReportedAndTheFieldGoesBack) {
    auto view = shown_view(kToday);
    const int rows = view->model()->rowCount();
    // The view is built first, so it has a good list to fall back on.
    break_events_table();
    auto* field = view->findChild<QDateEdit*>(u"agenda_from"_s);
    field->setDate(QDate(2026, 10, 5));
    // One report, though the field changes twice: putting the old date back must not start a
    // second reading that fails as well.
    EXPECT_EQ(reports, std::vector<QString>{failed_action_text(FailedAction::show_agenda)});
    EXPECT_EQ(field->date(), to_qdate(kToday));
    // Field, view and model agree on the old date again; a field left at 5 October would stand
    // over a list from August.
    EXPECT_EQ(view->from(), kToday);
    EXPECT_EQ(view->model()->rowCount(), rows);
}

TEST_F(AgendaTest, ChoosingARowSelectsItsDayByMouseAndByKeys) {
    database::add_event(date::make(2026, 8, 20), {.title = "교사 회의", .start_time = "19:00"});
    auto view = shown_view(kToday);
    QListView* list = list_of(*view);
    // The signal is how the rest of the window learns of a chosen day.
    QSignalSpy selected(view.get(), &AgendaView::date_selected);
    const int row = row_of(*view->model(), "교사 회의");
    ASSERT_GE(row, 0);
    // The rectangle is in the viewport's coordinates, so the click goes to the viewport and not to
    // the list itself.
    const QRect place = list->visualRect(view->model()->index(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
    ASSERT_EQ(selected.count(), 1);
    // Taking the entry out empties the spy, so the next step can expect a count of one again.
    EXPECT_EQ(selected.takeFirst().at(0).value<Date>(), date::make(2026, 8, 20));

    // The next row is the heading of the Saturday after, Liberation Day.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    ASSERT_EQ(selected.count(), 1);
    // The expected day is read from the model, so the check is that the signal follows the row the
    // key moved to.
    EXPECT_EQ(selected.takeFirst().at(0).value<Date>(), *view->model()->date_at(row + 1));
    QTest::keyClick(list, Qt::Key_Home);
    ASSERT_EQ(selected.count(), 1);
    // Home goes to the first row, which is the heading of the date the list starts from.
    EXPECT_EQ(selected.takeFirst().at(0).value<Date>(), kToday);
}

TEST_F(AgendaTest, SelectingADateFromOutsideMovesTheCurrentRowQuietly) {
    auto view = shown_view(kToday);
    QSignalSpy selected(view.get(), &AgendaView::date_selected);
    view->select_date(date::make(2026, 8, 16));
    // 16 August is a Sunday and so listed without an event; its row becomes current and the list
    // stays where it starts.
    EXPECT_EQ(*view->model()->date_at(list_of(*view)->currentIndex().row()), date::make(2026, 8, 16));
    // Beyond what is listed: the list starts there.
    view->select_date(date::make(2027, 3, 3));
    EXPECT_EQ(view->from(), date::make(2027, 3, 3));
    // The new start is the first row, and it is the current one.
    EXPECT_EQ(list_of(*view)->currentIndex().row(), 0);
    // The date came from outside, so sending it out again would only echo it to whoever set it.
    EXPECT_EQ(selected.count(), 0);
}

// A screen reader reads an event row as the date, the day's name, the time,
// the title and the place, in that order.
TEST_F(AgendaTest, AScreenReaderReadsDateNameTimeTitleAndPlaceInOrder) {
    const Date sunday = date::make(2026, 8, 16);
    database::add_event(
        sunday, {.title = "성가대 연습", .start_time = "13:30", .end_time = "15:00", .place = "본당"});
    auto view = shown_view(kToday);
    const AgendaModel& model = *view->model();
    const int row = row_of(model, "성가대 연습");
    ASSERT_GE(row, 0);
    // Asks through Qt's accessibility layer, the way a screen reader does, so the test covers the
    // list as well as the model.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(list_of(*view));
    ASSERT_NE(list, nullptr);
    // The list's accessible children are taken by row number.
    QAccessibleInterface* item = list->child(row);
    ASSERT_NE(item, nullptr);
    const QString spoken = item->text(QAccessible::Name);
    const QString heading = model.index(*model.heading_row(sunday)).data(Qt::DisplayRole).toString();
    // The heading begins with this date, so what follows it is the day's name. Cutting it out
    // saves the test from writing the name down itself.
    const QString date_text = lang::fmt_date(sunday);
    const std::vector<QString> in_order{date_text, heading.mid(date_text.size()).trimmed(), u"13:30–15:00"_s,
                                        u"성가대 연습"_s, u"본당"_s};
    // Starts at -1 so the first search begins at 0, and so a part that is not found, also -1,
    // fails the comparison.
    qsizetype at = -1;
    for (const QString& part : in_order) {
        // An empty part would be found at any place and prove nothing.
        ASSERT_FALSE(part.isEmpty());
        // Each search begins after the start of the part before, so parts in the wrong order are
        // not found.
        const qsizetype found = spoken.indexOf(part, at + 1);
        EXPECT_GT(found, at) << part.toStdString() << " not after the part before in "
                             << spoken.toStdString();
        at = found;
    }
}

TEST_F(AgendaTest, AHeadingTellsAScreenReaderTheColourAndHowManyEvents) {
    const Date sunday = date::make(2026, 8, 16);
    database::add_event(sunday, "주일 예배");
    database::add_event(sunday, "친교");
    AgendaModel model;
    // The first date gets no event and the Sunday gets two, so one reading gives both kinds of
    // heading to compare.
    model.show_from(kToday);
    // A role of its own for screen readers, so the spoken heading can say more than the displayed
    // one.
    const QString spoken = model.index(*model.heading_row(sunday)).data(Qt::AccessibleTextRole).toString();
    EXPECT_TRUE(spoken.startsWith(lang::fmt_date(sunday))) << spoken.toStdString();
    // The expected words come from the same text table, filled in with 2, so the test follows a
    // change of wording.
    EXPECT_TRUE(spoken.contains(lang::t(u"agenda_event_count"_s, {{u"n"_s, 2}}))) << spoken.toStdString();
    // Row 0 is the heading of the first date, which has no event here.
    const QString plain = model.index(0).data(Qt::AccessibleTextRole).toString();
    EXPECT_TRUE(plain.contains(lang::t(u"agenda_no_events"_s))) << plain.toStdString();
}

TEST_F(AgendaTest, DoubleClickOpensTheEventAndTheChangeIsListed) {
    database::add_event(date::make(2026, 8, 20),
                        {.title = "당회", .start_time = "19:00", .place = "소예배실"});
    auto view = shown_view(kToday);
    QListView* list = list_of(*view);
    QSignalSpy changed(view.get(), &AgendaView::events_changed);
    QString shown_title;
    // The answer is arranged before the double click, because the modal dialog runs inside that
    // call and the test cannot go on until it closes.
    test::answer_modal<EventDialog>([&](EventDialog* dialog) {
        // Read before the title is changed, to show that the dialog opened on the chosen event.
        shown_title = dialog->title();
        dialog->findChild<QLineEdit*>(u"title_edit"_s)->setText(u"임시 당회"_s);
        // This button also saves an event that was opened for editing.
        dialog->findChild<QPushButton*>(u"add_btn"_s)->click();
    });
    // Taken before any click, while the row still shows the old title.
    const QRect place = list->visualRect(view->model()->index(row_of(*view->model(), "당회")));
    // A double click is a press, a release and a second press held as one.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, place.center());

    EXPECT_EQ(shown_title, u"당회"_s);
    ASSERT_EQ(changed.count(), 1);
    // The signal carries the event's day, so a listener knows which day to draw again.
    EXPECT_EQ(changed.takeFirst().at(0).value<Date>(), date::make(2026, 8, 20));
    // The records hold the new title, and the two checks below show that the list has read them
    // again without a call to refresh.
    EXPECT_EQ(database::get_events(date::make(2026, 8, 20)).at(0).title, "임시 당회");
    EXPECT_GE(row_of(*view->model(), "임시 당회"), 0);
    EXPECT_EQ(row_of(*view->model(), "당회"), -1);
}

TEST_F(AgendaTest, EnterOnAHeadingOpensNothingAndOnAnEventOpensIt) {
    database::add_event(date::make(2026, 8, 20), "당회");
    auto view = shown_view(kToday);
    QListView* list = list_of(*view);
    QSignalSpy changed(view.get(), &AgendaView::events_changed);
    list->setFocus();
    // Row 0 is the heading of the first date and has no event to open.
    list->setCurrentIndex(view->model()->index(0));
    QTest::keyClick(list, Qt::Key_Return);  // a modal would be left open and fail the test
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // The flag tells an opened dialog from a key press that did nothing, which would leave no
    // other trace.
    bool opened = false;
    test::answer_modal<EventDialog>([&](EventDialog* dialog) {
        opened = true;
        // Closed without saving, so no change may be announced below.
        dialog->reject();
    });
    list->setCurrentIndex(view->model()->index(row_of(*view->model(), "당회")));
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_TRUE(opened);
    EXPECT_EQ(changed.count(), 0);
}

// An event added elsewhere shows after a refresh; the chosen row stays chosen.
TEST_F(AgendaTest, RefreshShowsChangedRecordsAndKeepsTheChosenEvent) {
    database::add_event(date::make(2026, 8, 20), {.title = "당회", .start_time = "19:00"});
    auto view = shown_view(kToday);
    QListView* list = list_of(*view);
    // The row is chosen before the records change, so the refresh has something to keep.
    list->setCurrentIndex(view->model()->index(row_of(*view->model(), "당회")));
    // This Thursday was not listed before, so it brings a heading and an event above the chosen
    // row.
    database::add_event(date::make(2026, 8, 13), "새 모임");
    // At 18:00 it comes before the chosen event at 19:00. Together the additions push that row
    // down by three, so keeping the row number would choose another row.
    database::add_event(date::make(2026, 8, 20), {.title = "구역장 모임", .start_time = "18:00"});
    view->refresh();
    const AgendaModel& model = *view->model();
    EXPECT_GE(row_of(model, "새 모임"), 0);
    // A heading gives null here, so this is checked before the title is read.
    ASSERT_NE(model.event_at(list->currentIndex().row()), nullptr);
    EXPECT_EQ(model.event_at(list->currentIndex().row())->title, "당회");
}

// Every heading of a year (every liturgical colour, Sundays and holidays)
// reads on its tint in both themes.
TEST_F(AgendaTest, HeadingsAreReadableOnTheirTintInBothThemes) {
    for (const bool dark : {false, true}) {
        // Toggles only when the theme is not the wanted one, so the loop does not depend on which
        // theme was on before it.
        if (theme::is_dark() != dark)
            theme::toggle();
        AgendaModel model;
        model.show_from(date::make(2026, 1, 1));
        // Fetches chunk by chunk as scrolling would; the loop ends because each fetch moves the
        // end date on.
        while (model.read_until() < date::make(2026, 12, 31))
            model.fetchMore({});
        int headings = 0;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row);
            // The colours of event rows are not part of this check.
            if (!index.data(AgendaModel::HeadingRole).toBool())
                continue;
            ++headings;
            const QColor text = index.data(Qt::ForegroundRole).value<QColor>();
            const QColor background = index.data(Qt::BackgroundRole).value<QColor>();
            // The bound is the theme's own contrast limit for text, and the message names theme
            // and day.
            EXPECT_GE(theme::contrast_ratio(text, background), theme::kTextContrast)
                << (dark ? "dark " : "light ") << date::date_key(*model.date_at(row));
        }
        // 2026 has 52 Sundays, each with a heading. Fewer would mean that the loop above checked
        // too little.
        EXPECT_GE(headings, 52);
    }
    // Puts the light theme back, which SetUp of the next test insists on.
    if (theme::is_dark())
        theme::toggle();
}

TEST_F(AgendaTest, RelabelShowsTheDaysInTheOtherLanguage) {
    const Date sunday = date::make(2026, 8, 16);
    auto view = shown_view(kToday);
    const AgendaModel& model = *view->model();
    // Copied as text before the switch, since the same row is read again afterwards.
    const QString korean = model.index(*model.heading_row(sunday)).data().toString();
    lang::toggle();
    // Switching the language does not redraw the agenda by itself here; the view is told to.
    view->relabel();
    const QString english = model.index(*model.heading_row(sunday)).data().toString();
    // Korean is set again before the checks, so a failed one cannot leave English on for the next
    // test.
    lang::toggle();
    EXPECT_TRUE(korean.startsWith(u"2026년 8월 16일"_s)) << korean.toStdString();
    EXPECT_TRUE(english.contains(u"August 16, 2026"_s)) << english.toStdString();
}

}  // namespace
}  // namespace harnoly::ui
