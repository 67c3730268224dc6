// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/window/calendar_widget.hpp"
#include "ui/window/day_cell.hpp"

#include "core/calendar/date.hpp"
#include "core/calendar/denom.hpp"
#include "core/records/database.hpp"
#include "palette/contrast.hpp"
#include "palette/theme.hpp"
#include "tests/support/temp_dir.hpp"
#include "text/failed_action.hpp"
#include "text/lang.hpp"
#include "text/qt_date.hpp"
#include "text/today.hpp"
#include "ui/parts/error_report.hpp"
#include "ui/parts/sheets.hpp"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <vector>

using namespace Qt::StringLiterals;
using ::testing::HasSubstr;
using ::testing::Not;

namespace harnoly::ui {
namespace {

using Element = DayCell::Element;

// These tests use the month grid as a user does, with clicks, keys, wheel turns and resizes, and
// read back what its 42 day cells, labels and buttons show. The grid keeps a displayed month and a
// selected date apart: the arrow buttons and the wheel move only the month, while cell clicks,
// keys and the today button move the selection, bring its month into view and emit date_selected.
// Language, theme, today and the error reporter are shared by the whole process, so the fixture
// sets what it needs before a test and puts it back afterwards. Tests about cutting texts use a
// lone DayCell, whose size they can set exactly.
constexpr Date kToday = date::make(2026, 8, 12);

class CalendarWidgetTest : public ::testing::Test {
protected:
    // The directory has to be named before init_db can make its tables, and the tables must exist
    // before the grid is built, as drawing a month queries its events.
    void SetUp() override {
        database::setup(_dir.path());
        database::init_db();
        denom::load(std::filesystem::path(HARNOLY_FIXTURES_DIR) / "ui" / "denom_grid.json");
        // With a fixed today, the month the grid opens on and the cell marked as today do not
        // depend on when the tests run.
        set_fixed_today(kToday);
        // Only the action text is recorded, so a test can count failures and tell what failed. The
        // lambda holds `this`, so TearDown has to put the previous reporter back before the
        // fixture is destroyed.
        _previous_reporter = set_error_reporter(
            [this](QWidget*, const QString& action, const QString&) { _reports.push_back(action); });
    }

    void TearDown() override {
        set_error_reporter(_previous_reporter);
        set_fixed_today(std::nullopt);
        // A toggle flips whatever is set, so it is called only when the test left English on; the
        // next test then starts in Korean, and in the light theme by the same rule below.
        if (lang::is_en())
            lang::toggle();
        if (theme::is_dark())
            theme::toggle();
    }

    // Built after the test has set up its database and today's date.
    CalendarWidget& grid() {
        if (!_grid) {
            _grid = std::make_unique<CalendarWidget>();
            // The grid is shown at once because hidden cells put off cutting their texts, and a
            // hidden widget hears of a resize only when shown.
            _grid->show();
        }
        return *_grid;
    }

    // What the window does on each switch.
    void switch_language() {
        // The language changes first, as relabel writes the texts of whichever language is set at
        // that moment. The theme switch below needs the same order.
        lang::toggle();
        grid().relabel();
    }
    void switch_theme() {
        theme::toggle();
        grid().restyle();
    }

    // Cells are named by position, 0 to 41, row by row from the top left. A position keeps its
    // cell while the date in it changes with the month.
    DayCell* cell(int i) { return grid().findChild<DayCell*>(u"DayCell_%1"_s.arg(i)); }

    // Searches the 42 cells in order for the date. When none shows it, the test is marked as
    // failed and null comes back, which the callers do not check, so ask only for dates within the
    // displayed six weeks.
    DayCell* cell_for(Date d) {
        for (int i = 0; i < 42; ++i) {
            if (cell(i)->date() == d)
                return cell(i);
        }
        ADD_FAILURE() << "no cell shows " << date::date_key(d);
        return nullptr;
    }

    static bool shows(DayCell* c, Element element) { return !c->text_of(element).isEmpty(); }

    QPushButton* button(const QString& name) { return grid().findChild<QPushButton*>(name); }
    QLabel* grid_label(const QString& name) { return grid().findChild<QLabel*>(name); }

    // One colour serves for every off cell: the number's colour there must depend neither on the
    // day's own colour (white here) nor on its weekday (column 0 here).
    static QColor off_number_colour() {
        return theme::cell_colours(Qt::white, theme::CellState::off, 0).day_number;
    }

    static bool is_off(DayCell* c) { return c->state() == theme::CellState::off; }

    // Members are destroyed in reverse order, so declaring the directory before the grid keeps the
    // database's place alive until the grid is gone.
    test_support::TempDir _dir;
    std::unique_ptr<CalendarWidget> _grid;
    std::vector<QString> _reports;
    ErrorReporter _previous_reporter;
};

// ---- layout of a month ----

struct MonthCase {
    int year, month;
    // The date in cell 0, the top left corner.
    Date first_cell;
    // Both ends are inclusive. August 2026 begins six days after 26 July, so it starts at 6, and
    // its 31 days end at 6 + 30 = 36.
    int first_in_month, last_in_month;  // cell indices
};

class MonthLayoutTest : public CalendarWidgetTest, public ::testing::WithParamInterface<MonthCase> {};

TEST_P(MonthLayoutTest, ShowsFortyTwoDaysFromTheSundayOnOrBeforeTheFirst) {
    const MonthCase& c = GetParam();
    // The 10th exists in every month and is never an off cell of its own month.
    grid().select_date(date::make(c.year, static_cast<unsigned>(c.month), 10));
    for (int i = 0; i < 42; ++i) {
        SCOPED_TRACE(i);
        const Date d = date::add_days(c.first_cell, i);
        // A wrong date ends the test here, since the checks that follow would only judge the wrong
        // day.
        ASSERT_EQ(cell(i)->date(), d);
        EXPECT_EQ(cell(i)->text_of(Element::number), QString::number(date::day_of(d)));
        const bool in_month = i >= c.first_in_month && i <= c.last_in_month;
        EXPECT_EQ(is_off(cell(i)), !in_month);
        if (!in_month) {
            for (const Element line :
                 {Element::special, Element::holidays, Element::events, Element::lunar, Element::mark})
                EXPECT_FALSE(shows(cell(i), line)) << "an off cell shows its number only";
            EXPECT_EQ(cell(i)->colour_of(Element::number), off_number_colour());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Months, MonthLayoutTest,
                         ::testing::Values(
                             // The 1st is a Sunday: four rows, then 1 to 14 March as off cells.
                             MonthCase{2026, 2, date::make(2026, 2, 1), 0, 27},
                             // The 1st is a Saturday: 26 to 31 July lead.
                             MonthCase{2026, 8, date::make(2026, 7, 26), 6, 36}));

TEST_F(CalendarWidgetTest, BuildsTheFixedChildrenAndTodaysMonth) {
    EXPECT_EQ(grid().displayed_year(), 2026);
    EXPECT_EQ(grid().displayed_month(), 8);
    EXPECT_EQ(grid().selected_date(), harnoly::date::make(2026, 8, 12));
    EXPECT_EQ(grid_label(u"month_label"_s)->text(), lang::fmt_month_label(2026, 8));
    for (const QString& name :
         {u"prev_year_btn"_s, u"prev_btn"_s, u"next_btn"_s, u"next_year_btn"_s, u"today_btn"_s}) {
        ASSERT_NE(button(name), nullptr) << name.toStdString();
        EXPECT_EQ(button(name)->size(), QSize(60, 34));
    }
    EXPECT_EQ(button(u"today_btn"_s)->text(), u"오늘"_s);
    EXPECT_EQ(grid_label(u"legend_purple"_s)->text(), u"● 보라색"_s);
    EXPECT_EQ(grid_label(u"legend_green"_s)->styleSheet(),
              u"color: #2e7d32; font-size: 10pt; background: transparent;"_s);
    EXPECT_TRUE(grid_label(u"legend_dark_purple"_s)->isHidden()) << "August wears no dark purple";
    EXPECT_EQ(grid_label(u"header_label_0"_s)->text(), u"일"_s);
    // Headings are numbered from Sunday: 0 is red, 6 (Saturday) is blue, and 3 stands in for the
    // plain weekdays.
    EXPECT_THAT(grid_label(u"header_label_0"_s)->styleSheet().toStdString(), HasSubstr("color: #c62828"));
    EXPECT_THAT(grid_label(u"header_label_6"_s)->styleSheet().toStdString(), HasSubstr("color: #1565c0"));
    EXPECT_THAT(grid_label(u"header_label_3"_s)->styleSheet().toStdString(), HasSubstr("color: #212121"));
    EXPECT_THAT(grid().styleSheet().toStdString(), HasSubstr("background: #FAFAFA"));
}

// ---- navigation ----

struct NavCase {
    int year, month;
    // The button's object name, by which the test finds it.
    const char* button;
    int want_year, want_month;
};

class NavigationTest : public CalendarWidgetTest, public ::testing::WithParamInterface<NavCase> {};

TEST_P(NavigationTest, MovesTheMonthButNotTheSelection) {
    const NavCase& c = GetParam();
    grid().select_date(date::make(c.year, static_cast<unsigned>(c.month), 3));
    const harnoly::Date selected = grid().selected_date();
    // The spy starts after select_date, so it counts signals from the click alone.
    QSignalSpy spy(&grid(), &CalendarWidget::date_selected);

    QTest::mouseClick(button(QString::fromLatin1(c.button)), Qt::LeftButton);

    EXPECT_EQ(grid().displayed_year(), c.want_year);
    EXPECT_EQ(grid().displayed_month(), c.want_month);
    EXPECT_EQ(grid_label(u"month_label"_s)->text(), lang::fmt_month_label(c.want_year, c.want_month));
    EXPECT_EQ(grid().selected_date(), selected);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_TRUE(_reports.empty());
    // The selected date is no longer in view: no cell carries its mark.
    for (int i = 0; i < 42; ++i) {
        // A selected day can still be among the 42. Going back from January 2026, the grid runs
        // from 30 November to 10 January and holds 3 January in cell 34, but as an off cell, and
        // off cells do not take the selected state.
        EXPECT_NE(cell(i)->state(), theme::CellState::selected) << i;
    }
}

// The first two cases carry over a year's end in each direction. The last two step into the first
// and the last year the grid accepts, where the move must still succeed.
INSTANTIATE_TEST_SUITE_P(Buttons, NavigationTest,
                         ::testing::Values(NavCase{2026, 1, "prev_btn", 2025, 12},
                                           NavCase{2026, 12, "next_btn", 2027, 1},
                                           NavCase{2026, 3, "prev_year_btn", 2025, 3},
                                           NavCase{2026, 12, "next_year_btn", 2027, 12},
                                           NavCase{2, 1, "prev_btn", 1, 12},
                                           NavCase{9998, 12, "next_btn", 9999, 1}));

struct RangeEndCase {
    int year, month;
    // A button is enabled when the month it leads to lies within years 1 to 9999.
    bool prev_year, prev, next, next_year;  // enabled
};

class RangeEndTest : public CalendarWidgetTest, public ::testing::WithParamInterface<RangeEndCase> {};

TEST_P(RangeEndTest, DrawsTheMonthAndDisablesButtonsThatWouldLeaveTheRange) {
    const RangeEndCase& c = GetParam();
    // Drawing the end months must not throw, although some of their cells hold dates of year 0 or
    // year 10000.
    ASSERT_NO_THROW(grid().select_date(date::make(c.year, static_cast<unsigned>(c.month), 15)));
    EXPECT_EQ(grid().displayed_year(), c.year);
    EXPECT_EQ(button(u"prev_year_btn"_s)->isEnabled(), c.prev_year);
    EXPECT_EQ(button(u"prev_btn"_s)->isEnabled(), c.prev);
    EXPECT_EQ(button(u"next_btn"_s)->isEnabled(), c.next);
    EXPECT_EQ(button(u"next_year_btn"_s)->isEnabled(), c.next_year);
    EXPECT_EQ(cell_for(date::make(c.year, static_cast<unsigned>(c.month), 15))->text_of(Element::number),
              u"15"_s);

    // A disabled button does nothing when pressed.
    const int month = grid().displayed_month();
    for (const char* name : {"prev_year_btn", "prev_btn", "next_btn", "next_year_btn"}) {
        QPushButton* b = button(QString::fromLatin1(name));
        // Enabled buttons are skipped, as they would rightly move the month and upset the checks
        // below. In the 2026 case nothing is pressed at all.
        if (!b->isEnabled())
            QTest::mouseClick(b, Qt::LeftButton);
    }
    EXPECT_EQ(grid().displayed_year(), c.year);
    EXPECT_EQ(grid().displayed_month(), month);
    EXPECT_TRUE(_reports.empty());
}

// The month and year buttons reach their limits separately. From February of year 1, a month back
// is January of year 1 and allowed, but a year back is year 0. From November 9999, the next month
// is allowed and the next year is not.
INSTANTIATE_TEST_SUITE_P(Ends, RangeEndTest,
                         ::testing::Values(RangeEndCase{1, 1, false, false, true, true},
                                           RangeEndCase{1, 2, false, true, true, true},
                                           RangeEndCase{9999, 11, true, true, true, false},
                                           RangeEndCase{9999, 12, true, true, false, false},
                                           RangeEndCase{2026, 8, true, true, true, true}));

TEST_F(CalendarWidgetTest, FirstAndLastMonthsShowOffCellsOutsideTheRange) {
    grid().select_date(harnoly::date::make(1, 1, 1));
    // 1 January of year 1 is a Monday: one leading day of year 0.
    EXPECT_EQ(cell(0)->date(), date::make(0, 12, 31));
    EXPECT_TRUE(is_off(cell(0)));
    EXPECT_EQ(cell(1)->date(), date::make(1, 1, 1));

    grid().select_date(harnoly::date::make(9999, 12, 31));
    // 31 December 9999 falls in cell 33, so the last cell is eight days later, in a year the grid
    // does not accept.
    EXPECT_EQ(cell(41)->date(), date::make(10000, 1, 8));
    EXPECT_TRUE(is_off(cell(41)));
    QSignalSpy spy(&grid(), &CalendarWidget::date_selected);
    QTest::mousePress(cell(41), Qt::LeftButton);  // a day of year 10000
    // An off cell normally leads to its own month. This one lies past the last accepted date, so
    // the press changes nothing and is not announced.
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(grid().displayed_year(), 9999);
}

// ---- clicks ----

TEST_F(CalendarWidgetTest, AnyButtonOnAnInMonthCellSelectsItAndAnnouncesItOnce) {
    QSignalSpy spy(&grid(), &CalendarWidget::date_selected);

    QTest::mouseClick(cell_for(date::make(2026, 8, 20)), Qt::LeftButton);
    // The count is asserted before the signal's arguments are read, as reading the first entry of
    // an empty spy is not allowed.
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).value<harnoly::Date>(), harnoly::date::make(2026, 8, 20));
    EXPECT_EQ(grid().selected_date(), harnoly::date::make(2026, 8, 20));
    EXPECT_EQ(cell_for(date::make(2026, 8, 20))->state(), theme::CellState::selected);
    EXPECT_EQ(cell_for(date::make(2026, 8, 20))->colours().border, QColor(u"#1565c0"_s));

    // A press without a release is enough to select, and the right button counts just as the left
    // one does.
    QTest::mousePress(cell_for(date::make(2026, 8, 21)), Qt::RightButton);
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(1).at(0).value<harnoly::Date>(), harnoly::date::make(2026, 8, 21));
    EXPECT_EQ(grid().selected_date(), harnoly::date::make(2026, 8, 21));
    // The mark moved: the previous selection is a plain day again.
    EXPECT_EQ(cell_for(date::make(2026, 8, 20))->state(), theme::CellState::plain);
    EXPECT_EQ(cell_for(date::make(2026, 8, 20))->colours().border, QColor(u"#dddddd"_s));
    EXPECT_EQ(grid().displayed_month(), 8);
}

TEST_F(CalendarWidgetTest, AClickOnANeighbouringMonthsDayGoesToThatDay) {
    QSignalSpy spy(&grid(), &CalendarWidget::date_selected);
    QTest::mouseClick(cell_for(date::make(2026, 9, 2)), Qt::LeftButton);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).value<harnoly::Date>(), harnoly::date::make(2026, 9, 2));
    EXPECT_EQ(grid().displayed_month(), 9);
    EXPECT_EQ(grid().selected_date(), harnoly::date::make(2026, 9, 2));
    // The date is looked up again because cells belong to positions: 2 September was cell 38 in
    // August's grid and is cell 3 in September's.
    EXPECT_FALSE(is_off(cell_for(date::make(2026, 9, 2))));

    // This is the way back: 31 August is now a leading off cell of September's grid, in cell 1.
    QTest::mouseClick(cell_for(date::make(2026, 8, 31)), Qt::LeftButton);
    EXPECT_EQ(grid().displayed_month(), 8);
    EXPECT_EQ(grid().selected_date(), harnoly::date::make(2026, 8, 31));
    EXPECT_EQ(spy.count(), 2);
}

// ---- keyboard and wheel ----

struct KeyCase {
    Date from;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // Equal to `from` when the key must do nothing; no signal is expected then either.
    Date to;
};

TEST_F(CalendarWidgetTest, KeysMoveTheSelectionAcrossMonthsAndYears) {
    // The arrows count days, so Down from 28 December adds seven and lands on 4 January. Month and
    // year steps keep the day of the month and shorten it where the target month is too short: 31
    // January goes to 28 February 2026, and 29 February 2024 to 28 February 2025.
    const std::vector<KeyCase> cases{
        {date::make(2026, 8, 31), Qt::Key_Right, Qt::NoModifier, date::make(2026, 9, 1)},
        {date::make(2026, 8, 1), Qt::Key_Left, Qt::NoModifier, date::make(2026, 7, 31)},
        {date::make(2026, 12, 28), Qt::Key_Down, Qt::NoModifier, date::make(2027, 1, 4)},
        {date::make(2026, 8, 3), Qt::Key_Up, Qt::NoModifier, date::make(2026, 7, 27)},
        {date::make(2026, 1, 31), Qt::Key_PageDown, Qt::NoModifier, date::make(2026, 2, 28)},
        {date::make(2026, 3, 31), Qt::Key_PageUp, Qt::NoModifier, date::make(2026, 2, 28)},
        {date::make(2026, 1, 15), Qt::Key_PageUp, Qt::NoModifier, date::make(2025, 12, 15)},
        {date::make(2024, 2, 29), Qt::Key_PageDown, Qt::ControlModifier, date::make(2025, 2, 28)},
        {date::make(2026, 8, 20), Qt::Key_PageUp, Qt::ControlModifier, date::make(2025, 8, 20)},
        {date::make(2020, 5, 5), Qt::Key_Home, Qt::NoModifier, kToday},
        // At the ends of the range the selection stays.
        {date::make(1, 1, 1), Qt::Key_Left, Qt::NoModifier, date::make(1, 1, 1)},
        {date::make(9999, 12, 31), Qt::Key_Right, Qt::NoModifier, date::make(9999, 12, 31)},
        {date::make(9999, 6, 1), Qt::Key_PageDown, Qt::ControlModifier, date::make(9999, 6, 1)},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(date::date_key(c.from) + " key " + std::to_string(c.key));
        grid().select_date(c.from);
        // A fresh spy for each case, made after select_date, counts only what the key sets off.
        QSignalSpy spy(&grid(), &CalendarWidget::date_selected);
        // The key goes to the grid itself, which handles it whichever day is selected.
        QTest::keyClick(&grid(), c.key, c.modifiers);
        EXPECT_EQ(grid().selected_date(), c.to);
        EXPECT_EQ(grid().displayed_year(), date::year_of(c.to));
        EXPECT_EQ(grid().displayed_month(), date::month_of(c.to));
        // A key that moves the selection announces it exactly once, even when the month changes as
        // well. A key stopped at the end of the range stays silent.
        EXPECT_EQ(spy.count(), c.to == c.from ? 0 : 1);
    }
    EXPECT_TRUE(_reports.empty());
}

TEST_F(CalendarWidgetTest, TheWheelMovesTheMonthByWholeNotches) {
    QSignalSpy spy(&grid(), &CalendarWidget::date_selected);
    const QPoint at = cell(10)->geometry().center();
    // Qt reports one notch of an ordinary wheel as an angle of 120, positive when turned away from
    // the user. The pixel distance is left empty, so only the angle can move the month.
    const auto turn = [&](int delta) {
        QWheelEvent wheel(at, grid().mapToGlobal(at), {}, QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&grid(), &wheel);
    };
    turn(-120);
    EXPECT_EQ(grid().displayed_month(), 9);
    // Two notches in a single event move two months back, from September to July.
    turn(240);
    EXPECT_EQ(grid().displayed_month(), 7);
    turn(60);  // half a notch waits for the other half
    EXPECT_EQ(grid().displayed_month(), 7);
    // The first 60 was kept, so this one completes 120 and the grid goes from July to June. If the
    // remainder were dropped after each event, wheels that report in small steps would never move
    // the month.
    turn(60);
    EXPECT_EQ(grid().displayed_month(), 6);
    EXPECT_EQ(grid().selected_date(), harnoly::date::make(2026, 8, 12));
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(CalendarWidgetTest, TheArrowButtonsCarryTooltipsInTheLanguageAndLeaveTheKeysToTheGrid) {
    const char* names[] = {"prev_year_btn", "prev_btn", "next_btn", "next_year_btn", "today_btn"};
    // Holds the Korean tooltips in the order of `names`, so that the same index finds the matching
    // English one below.
    std::vector<QString> korean;
    for (const char* name : names) {
        EXPECT_FALSE(button(QString::fromLatin1(name))->toolTip().isEmpty()) << name;
        // A button that took the focus when clicked would also take the keys pressed next, and the
        // arrows and page keys would no longer reach the grid.
        EXPECT_EQ(button(QString::fromLatin1(name))->focusPolicy(), Qt::NoFocus) << name;
        korean.push_back(button(QString::fromLatin1(name))->toolTip());
    }
    EXPECT_EQ(button(u"prev_btn"_s)->toolTip(), lang::t(u"tip_prev_month"_s));
    switch_language();
    grid().relabel();
    for (std::size_t i = 0; i < std::size(names); ++i) {
        EXPECT_NE(button(QString::fromLatin1(names[i]))->toolTip(), korean[i]) << names[i];
    }
    EXPECT_EQ(button(u"next_year_btn"_s)->toolTip(), u"Next year (Ctrl+PgDn)"_s);
}

TEST_F(CalendarWidgetTest, TodayButtonShowsTodaysMonthAndAnnouncesToday) {
    // Starts from another month and another selection, so both have to change.
    grid().select_date(harnoly::date::make(2025, 3, 3));
    QSignalSpy spy(&grid(), &CalendarWidget::date_selected);

    QTest::mouseClick(button(u"today_btn"_s), Qt::LeftButton);

    EXPECT_EQ(grid().displayed_year(), 2026);
    EXPECT_EQ(grid().displayed_month(), 8);
    EXPECT_EQ(grid().selected_date(), harnoly::date::make(2026, 8, 12));
    // Unlike the arrow buttons, this one also moves the selection, and so it emits the signal.
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).value<harnoly::Date>(), harnoly::date::make(2026, 8, 12));
}

// Only the user's actions announce a date. Code that answers date_selected by calling select_date
// therefore does not set off a second signal.
TEST_F(CalendarWidgetTest, SelectDateEmitsNothing) {
    QSignalSpy spy(&grid(), &CalendarWidget::date_selected);
    grid().select_date(harnoly::date::make(2024, 2, 29));
    EXPECT_EQ(grid().displayed_year(), 2024);
    EXPECT_EQ(grid().displayed_month(), 2);
    EXPECT_EQ(grid().selected_date(), harnoly::date::make(2024, 2, 29));
    EXPECT_EQ(spy.count(), 0);
}

// Records which widgets had their style changed while it lives.
class StyleChangeLog : public QObject {
public:
    // A filter on the application object sees the events of all widgets, so a style change
    // anywhere is noticed, not only one inside the grid. It has to come off again when the log
    // ends, which is why each log lives in a block of its own.
    StyleChangeLog() { qApp->installEventFilter(this); }
    ~StyleChangeLog() override { qApp->removeEventFilter(this); }

    // The day cells (or cells of children) that changed, and other widgets that changed.
    std::set<QObject*> cells;
    // Counts events, not widgets: the same widget restyled twice adds two.
    int others = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::StyleChange)
            return false;
        QObject* o = watched;
        // Climbs from the changed object through its parents to the nearest DayCell. Ending at
        // null means that the object is not part of a cell.
        while (o && !qobject_cast<DayCell*>(o))
            o = o->parent();
        if (o)
            cells.insert(o);
        else
            ++others;
        // False lets the event travel on to its receiver; the log only listens.
        return false;
    }
};

TEST_F(CalendarWidgetTest, RedrawsRestyleOnlyWhatChanged) {
    // The grid is built and drawn before the first log starts, so the styling of new widgets is
    // not counted.
    grid().select_date(harnoly::date::make(2026, 8, 20));
    DayCell* old_cell = cell_for(date::make(2026, 8, 20));
    DayCell* new_cell = cell_for(date::make(2026, 8, 21));
    {
        // The selection's mark is painted: moving it restyles nothing.
        StyleChangeLog log;
        QTest::mouseClick(new_cell, Qt::LeftButton);
        EXPECT_TRUE(log.cells.empty());
        EXPECT_EQ(log.others, 0);
        EXPECT_EQ(old_cell->state(), theme::CellState::plain);
        EXPECT_EQ(new_cell->state(), theme::CellState::selected);
    }
    {
        // The main window redraws once more after the announcement: nothing to restyle.
        StyleChangeLog log;
        // Nothing has changed since the click, so a full redraw must find every style already as
        // it should be. Setting a style sheet again would cost a restyle for no visible gain.
        grid().refresh();
        EXPECT_TRUE(log.cells.empty());
        EXPECT_EQ(log.others, 0);
    }
}

// ---- styles ----

// The "#rrggbb" after "<property>: " in a style sheet; invalid when there is none.
QColor colour_in(const QString& sheet, const QString& property) {
    // The first match counts, and it may be the tail of a longer name: a search for "color" also
    // finds "background-color". Put the wanted property first in a sheet that holds both.
    const qsizetype at = sheet.indexOf(property + u": #"_s);
    if (at < 0)
        return {};
    // The two extra characters are the colon and the space. In "color: #2e7d32; font-size: 10pt"
    // the match is at 0 and the name has 5 characters, so the 7 characters from position 7 are
    // "#2e7d32".
    return QColor(sheet.mid(at + property.size() + 2, 7));
}

struct StyleCase {
    bool dark;
    Date d;
    theme::CellState state;
};

class CellStyleTest : public CalendarWidgetTest, public ::testing::WithParamInterface<StyleCase> {};

// Today 12 August (green #2E7D32), selected 13 August; 15 August (a
// Saturday, a public holiday) and 16 August (a Sunday) plain; 1 September off.
TEST_P(CellStyleTest, MatchesTheCellState) {
    const StyleCase& c = GetParam();
    if (c.dark)
        switch_theme();
    // Selecting the 13th leaves today, the 12th, unselected, so the two states appear in two
    // different cells.
    grid().select_date(harnoly::date::make(2026, 8, 13));

    DayCell* target = cell_for(c.d);
    const bool holiday = c.d == date::make(2026, 8, 15);  // Liberation Day
    // The theme's answer is taken as right. What is tested is that the cell hands over the day's
    // colour, state, weekday and holiday, and uses each returned colour for the element it belongs
    // to.
    const theme::CellColours want =
        theme::cell_colours(QColor(u"#2E7D32"_s), c.state, date::sunday_first_index(c.d), holiday);
    EXPECT_EQ(target->state(), c.state);
    EXPECT_EQ(target->colours().background, want.background);
    EXPECT_EQ(target->colours().border, want.border);
    EXPECT_EQ(target->colour_of(Element::number), want.day_number);
    EXPECT_EQ(target->colour_of(Element::special), want.special);
    EXPECT_EQ(target->colour_of(Element::holidays), want.holiday);
    EXPECT_EQ(target->colour_of(Element::events), want.events);
    EXPECT_EQ(target->colour_of(Element::lunar), want.lunar);
    // Only today has a badge and a bold number; in the other three states the badge's colour must
    // be invalid.
    EXPECT_EQ(target->colours().badge.isValid(), c.state == theme::CellState::today);
    EXPECT_EQ(target->font_of(Element::number).bold(), c.state == theme::CellState::today);
}

INSTANTIATE_TEST_SUITE_P(
    BothThemes, CellStyleTest,
    ::testing::Values(StyleCase{false, kToday, theme::CellState::today},
                      StyleCase{false, date::make(2026, 8, 13), theme::CellState::selected},
                      StyleCase{false, date::make(2026, 8, 15), theme::CellState::plain},
                      StyleCase{false, date::make(2026, 9, 1), theme::CellState::off},
                      StyleCase{true, kToday, theme::CellState::today},
                      StyleCase{true, date::make(2026, 8, 13), theme::CellState::selected},
                      StyleCase{true, date::make(2026, 8, 16), theme::CellState::plain},
                      StyleCase{true, date::make(2026, 9, 1), theme::CellState::off}));

// What the widgets draw, read back from them: January 2027 holds the
// Epiphany and the Baptism (white) beside green and plain days.
TEST_F(CalendarWidgetTest, EveryTextOfTheGridIsReadableOnWhatItIsDrawnOn) {
    // Added before the first call to grid(), so the first drawing already has it and no refresh is
    // needed.
    database::add_event(date::make(2027, 1, 6), "주현절 예배");
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        // The theme is switched only when it differs from the wanted one, as a toggle in the first
        // round would turn light into dark.
        if (dark != theme::is_dark())
            switch_theme();
        grid().select_date(harnoly::date::make(2027, 1, 10));
        const QColor ground(theme::palette().bg);
        for (int i = 0; i < 42; ++i) {
            SCOPED_TRACE(i);
            const QColor cell_bg = cell(i)->colours().background;
            const QColor badge = cell(i)->colours().badge;
            // The number is held to the limit for large text. Where a cell has a badge, the number
            // stands on the badge, so that colour and not the cell's background is the one to
            // measure against.
            EXPECT_GE(
                theme::contrast_ratio(cell(i)->colour_of(Element::number), badge.isValid() ? badge : cell_bg),
                theme::kLargeTextContrast);
            // An off cell draws nothing but its number, so its other colours are never seen.
            if (is_off(cell(i)))
                continue;
            for (const Element element :
                 {Element::lunar, Element::mark, Element::special, Element::holidays, Element::events}) {
                // The colour is checked even for an element that is empty on this day, so a later
                // text there will be readable as well.
                EXPECT_GE(theme::contrast_ratio(cell(i)->colour_of(element), cell_bg), theme::kTextContrast)
                    << static_cast<int>(element);
            }
        }
        for (QLabel* l : grid().findChildren<QLabel*>()) {
            // The legend and the weekday headings are labels on the window's own background. They
            // take their colour from a style sheet, and one without a colour would give an invalid
            // QColor here.
            if (!l->objectName().startsWith(u"legend_"_s) && !l->objectName().startsWith(u"header_label_"_s))
                continue;
            EXPECT_GE(theme::contrast_ratio(colour_in(l->styleSheet(), u"color"_s), ground),
                      theme::kTextContrast)
                << l->objectName().toStdString();
        }
    }
    // Makes sure that the month really held a named day, so the checks above covered a special
    // name that is drawn.
    EXPECT_EQ(cell_for(date::make(2027, 1, 6))->text_of(Element::special).isEmpty(), false);
}

TEST_F(CalendarWidgetTest, NameAndEventColoursFollowTheTheme) {
    // The pointer is kept across the theme switch: the same cell must take on the new colours in
    // place.
    DayCell* sunday = cell_for(date::make(2026, 8, 2));
    const theme::CellColours light = theme::cell_colours(QColor(u"#2E7D32"_s), theme::CellState::plain, 0);
    EXPECT_EQ(sunday->colour_of(Element::special), light.special);
    EXPECT_TRUE(sunday->font_of(Element::special).bold());
    EXPECT_EQ(sunday->colour_of(Element::events), light.events);

    switch_theme();
    grid().refresh();
    const theme::CellColours dark = theme::cell_colours(QColor(u"#2E7D32"_s), theme::CellState::plain, 0);
    // If both themes gave the same colour, the comparison below would pass even for a cell that
    // never followed the switch.
    EXPECT_NE(dark.special, light.special);
    EXPECT_EQ(sunday->colour_of(Element::special), dark.special);
    EXPECT_EQ(sunday->colour_of(Element::events), dark.events);
    EXPECT_THAT(grid().styleSheet().toStdString(), HasSubstr("background: #121212"));
    EXPECT_EQ(colour_in(grid_label(u"header_label_0"_s)->styleSheet(), u"color"_s), QColor(u"#FF6B6B"_s));
    // The legend follows the theme: white is a grey on light, near white on dark.
    EXPECT_EQ(colour_in(grid_label(u"legend_white"_s)->styleSheet(), u"color"_s),
              theme::mark_colour(QColor(u"#F5F5F5"_s)));
}

// The event lines take their event's colour, made readable on the cell in
// either theme; the "+N" line keeps the cell's own event colour.
TEST_F(CalendarWidgetTest, EventLinesTakeTheirEventsColourReadably) {
    const Date busy = date::make(2026, 8, 20);
    database::add_event(busy, "황색", "#FFEB3B");  // 1.2:1 on white as it is
    database::add_event(busy, "적색", "#C62828");
    database::add_event(busy, "셋째");
    database::add_event(busy, "넷째");
    database::add_event(busy, "다섯째");
    // Large enough for the busy day to show its first two titles, whose colours are checked by
    // position below.
    grid().resize(1200, 900);
    for (const bool dark : {false, true}) {
        if (dark)
            switch_theme();
        grid().refresh();
        DayCell* day = cell_for(busy);
        const QStringList lines = day->text_of(Element::events).split(u'\n');
        ASSERT_GE(lines.size(), 2) << dark;
        const QColor background = day->colours().background;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            EXPECT_GE(theme::contrast_ratio(day->event_line_colour(i), background), theme::kTextContrast)
                << dark << " line " << i;
        }
        const QColor yellow = day->event_line_colour(0);
        // The wanted colour is worked out against the cell's actual background, so it differs from
        // one theme to the other.
        EXPECT_EQ(yellow, theme::readable_on(QColor(u"#FFEB3B"_s), {background}));
        // Saturation runs from 0 for a grey to 255, so a value above 100 shows that making the
        // colour readable did not wash it out.
        EXPECT_GT(yellow.saturation(), 100) << "still a yellow, not the cell's grey";
        EXPECT_EQ(day->event_line_colour(1), theme::readable_on(QColor(u"#C62828"_s), {background}));
        // Five events with two titles shown leave "+3" as the last line. It stands for several
        // events, so no single event's colour would fit it.
        if (lines.back().startsWith(u'+')) {
            EXPECT_EQ(day->event_line_colour(lines.size() - 1), day->colour_of(Element::events));
        }
    }
}

// The legend names every colour the month wears: Lent's dark purple and Good
// Friday's dark red in March 2027, neither in August.
TEST_F(CalendarWidgetTest, TheLegendListsEveryColourTheMonthUses) {
    // The grid opens on August 2026, so the two labels have to go from hidden to shown when March
    // comes, and the red one back again.
    EXPECT_TRUE(grid_label(u"legend_dark_purple"_s)->isHidden());
    EXPECT_TRUE(grid_label(u"legend_dark_red"_s)->isHidden());
    grid().select_date(date::make(2027, 3, 1));
    EXPECT_FALSE(grid_label(u"legend_dark_purple"_s)->isHidden());
    EXPECT_FALSE(grid_label(u"legend_dark_red"_s)->isHidden());
    EXPECT_EQ(grid_label(u"legend_dark_purple"_s)->text(), u"● 짙은 보라"_s);
    // These five stay listed beside the two that come and go.
    for (const char* always : {"legend_purple", "legend_white", "legend_gold", "legend_red", "legend_green"})
        EXPECT_FALSE(grid_label(QString::fromLatin1(always))->isHidden()) << always;
    grid().select_date(date::make(2027, 8, 1));
    EXPECT_TRUE(grid_label(u"legend_dark_red"_s)->isHidden());
}

TEST_F(CalendarWidgetTest, TodaysMarkWinsOverTheSelection) {
    switch_theme();  // only the dark theme tells the two borders apart by background
    grid().refresh();
    // The grid opens with today selected, so this cell has a claim to both marks.
    DayCell* today_cell = cell_for(kToday);
    EXPECT_EQ(today_cell->state(), theme::CellState::today);
    EXPECT_EQ(today_cell->colours().border, QColor(u"#5b9bd5"_s));
    // The badge is painted beside and behind the number, not inside the label.
    const QImage drawn = today_cell->grab().toImage();
    const QRect number = today_cell->rect_of(Element::number);
    // rect_of gives widget coordinates but the image is in device pixels. At a ratio of 2, the
    // widget's x = 10 is column 20 of the image.
    const qreal scale = drawn.devicePixelRatio();
    // Two points at the number's middle height fix the badge's edge: 2 pixels left of the number
    // is still badge, 8 pixels left is already the cell's background.
    EXPECT_EQ(drawn.pixelColor(QPointF(number.left() - 2, number.center().y()).toPoint() * scale),
              today_cell->colours().badge);
    EXPECT_EQ(drawn.pixelColor(QPointF(number.left() - 8, number.center().y()).toPoint() * scale),
              today_cell->colours().background);
}

TEST_F(CalendarWidgetTest, TodayAmongTheOffCellsHasNoBadge) {
    // Set before the grid is built. 30 July falls in cell 4 of August's grid, among the leading
    // off cells.
    set_fixed_today(date::make(2026, 7, 30));
    grid().select_date(harnoly::date::make(2026, 8, 5));
    DayCell* today_cell = cell_for(date::make(2026, 7, 30));
    // Being outside the month outranks being today: the cell keeps the off colour and the ordinary
    // weight.
    EXPECT_TRUE(is_off(today_cell));
    EXPECT_EQ(today_cell->colour_of(Element::number), off_number_colour());
    EXPECT_FALSE(today_cell->font_of(Element::number).bold());
}

TEST_F(CalendarWidgetTest, SelectionAmongTheOffCellsIsNotMarked) {
    grid().select_date(harnoly::date::make(2026, 7, 30));
    // The selected 30 July stays in view after this, in cell 4 of August's grid, so the check
    // below is about its state and not its absence.
    QTest::mouseClick(button(u"next_btn"_s), Qt::LeftButton);
    EXPECT_TRUE(is_off(cell_for(date::make(2026, 7, 30))));
    EXPECT_EQ(grid().selected_date(), harnoly::date::make(2026, 7, 30));
}

// ---- texts ----

// `shown` is `whole` when that fits in `room` pixels of `font`, else a
// start of it and "…" that fits, with no surrogate pair split.
void expect_cut(const QFont& font, const QString& shown, const QString& whole, int room) {
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(whole) <= room) {
        EXPECT_EQ(shown, whole);
        return;
    }
    // An ASSERT in a helper ends only the helper; the calling test goes on with its next check.
    ASSERT_TRUE(shown.endsWith(u'…')) << shown.toStdString();
    const QString kept = shown.chopped(1);
    EXPECT_TRUE(whole.startsWith(kept)) << shown.toStdString();
    // An emoji takes two UTF-16 units. A cut between them would leave the first half at the end,
    // which cannot be drawn as a character.
    EXPECT_FALSE(!kept.isEmpty() && kept.back().isHighSurrogate()) << shown.toStdString();
    EXPECT_LE(metrics.horizontalAdvance(shown), room) << shown.toStdString();
}

TEST_F(CalendarWidgetTest, SpecialNamesAndTitlesAreCutToTheCellsWidthAndGrowBack) {
    // Short and long names of equal letters, one with spaces, and two with emoji, so that at some
    // widths the cut can fall inside a surrogate pair.
    const QString ga = u"가"_s;
    const std::vector<QString> names{ga.repeated(4), ga.repeated(30), ga.repeated(9) + u"😀"_s.repeated(12),
                                     u"1st Sunday after Christmas Day"_s, u"😀"_s.repeated(40)};
    // A cell without a grid around it gets exactly the size it is given, with no layout to change
    // it.
    DayCell day;
    day.show();  // a hidden widget hears of its resizes only when shown
    for (const int width : {70, 140, 400}) {
        day.resize(width, 100);
        for (const QString& name : names) {
            SCOPED_TRACE(std::to_string(width) + " " + name.toStdString());
            database::EventRecord event;
            event.title = name.toStdString();
            day.set_day({date::make(2026, 8, 2), QColor(0x2E7D32), name, true, false, false, {event}, {}, {}},
                        false);
            // The text has 12 pixels less than the cell's width: at 70 that leaves 58, and at 400
            // it leaves 388.
            expect_cut(day.font_of(Element::special), day.text_of(Element::special), name, width - 12);
            // The bullet and its space take part in the measuring, so an event's title gets less
            // room than the same name as a special day.
            expect_cut(day.font_of(Element::events), day.text_of(Element::events), u"• "_s + name,
                       width - 12);
            // QRect::right() is the last column inside the rectangle, so width - 1 is the cell's
            // own last column.
            EXPECT_LE(day.rect_of(Element::special).right(), width - 1);
        }
    }
    // Wider again, a long name shows whole.
    day.set_day({date::make(2026, 8, 2),
                 QColor(0x2E7D32),
                 u"Transfiguration Sunday"_s,
                 true,
                 false,
                 false,
                 {},
                 {},
                 {}},
                false);
    // The day is set once and the cell then only resized. It must keep the whole name and cut from
    // that each time, as a name cut once could not grow back.
    day.resize(60, 100);
    EXPECT_TRUE(day.text_of(Element::special).endsWith(u'…'));
    day.resize(600, 100);
    EXPECT_EQ(day.text_of(Element::special), u"Transfiguration Sunday"_s);
}

// A cell too short for all its event lines shows those that fit whole and
// counts the rest, down to one line; taller, it shows them all again.
TEST_F(CalendarWidgetTest, EventLinesThatDoNotFitTheCellsHeightGiveWayToACount) {
    std::vector<database::EventRecord> events(3);
    events[0].title = "부활절 연합 새벽예배";
    events[1].title = "칸타타";
    events[2].title = "애찬";
    DayCell day;
    day.show();
    day.set_day({date::make(2026, 4, 5), QColor(0xB8860B), u"부활주일"_s, true, false, false, events, {}, {}},
                false);
    const QFont font = day.font_of(Element::events);
    // Collects every number of lines met on the way, to prove at the end that the sweep was wide
    // enough.
    std::set<qsizetype> counts;
    // Small steps from 40 to 200 pixels pass through each point where one more line begins to fit.
    for (int height = 40; height <= 200; height += 2) {
        day.resize(140, height);
        const QStringList shown = day.text_of(Element::events).split(u'\n');
        const auto count = static_cast<int>(shown.size());
        SCOPED_TRACE(std::to_string(height) + ": " + day.text_of(Element::events).toStdString());
        counts.insert(shown.size());
        // Every event is either shown or counted.
        const qsizetype titles = shown.size() - 1;
        // The last line is a count, so one line means no title and "+3", and two lines mean one
        // title and "+2". Three lines are the most: two titles and "+1".
        if (titles < 2) {
            EXPECT_EQ(shown.back(), u"+%1"_s.arg(3 - titles));
        } else {
            EXPECT_EQ(shown, (QStringList{u"• 부활절 연합 새벽예배"_s, u"• 칸타타"_s, u"+1"_s}));
        }
        // The lines have the height they need, below the names and, but
        // for the one line that always stays, inside the cell.
        const QRect lines = day.rect_of(Element::events);
        // The lines may use the space from here, just below the holiday names, to the cell's
        // bottom edge.
        const int above = day.rect_of(Element::holidays).bottom() + DayCell::kRowSpacing;
        // The rectangle is exactly as high as its lines need, so none of them is cut through the
        // middle.
        EXPECT_EQ(lines.height(), DayCell::lines_height(font, count));
        EXPECT_GT(lines.top(), above);
        // With a single line the cell may be too short even for that one, so it is left out of
        // this check.
        if (count > 1) {
            EXPECT_LT(lines.bottom(), height);
        }
        if (count < 3) {
            // One more line would not have fitted.
            EXPECT_LT(lines.bottom() - above, DayCell::lines_height(font, count + 1));
        }
    }
    // Without this, a cell stuck at one line count could pass every check above.
    EXPECT_EQ(counts, (std::set<qsizetype>{1, 2, 3}));
}

// A hidden cell leaves its texts to be cut when shown; shown again at the
// same size (no resize to hear of), it still shows the day it was given.
TEST_F(CalendarWidgetTest, ACellFilledWhileHiddenShowsItsDayCutToItsWidthOnceShown) {
    DayCell day;
    day.resize(400, 100);
    // Only the name differs between calls, so a text left over from the call before is easy to
    // tell.
    const auto fill = [&day](const QString& name) {
        day.set_day({date::make(2026, 8, 2), QColor(0x2E7D32), name, true, false, false, {}, {}, {}}, false);
    };
    for (const QString& name : {u"Transfiguration Sunday"_s, u"성령강림절 후 제10주일"_s}) {
        SCOPED_TRACE(name.toStdString());
        fill(name);
        day.show();
        EXPECT_EQ(day.text_of(Element::special), name);
        day.hide();
    }
    // Both the resize and the new day come while the cell is hidden, so the cut has to happen when
    // it is shown.
    day.resize(60, 100);
    fill(u"Transfiguration Sunday"_s);
    day.show();
    EXPECT_TRUE(day.text_of(Element::special).endsWith(u'…')) << day.text_of(Element::special).toStdString();
}

TEST_F(CalendarWidgetTest, HolidaysAreRedAndNamedAndLunarDatesAreSmallUntilHidden) {
    struct Case {
        Date day;
        QString holidays_ko, holidays_en;
        // The day of the lunar month, with the month before it on the 1st and the 15th. The month
        // starts on 13 August ("7.1"), so 15 August is "3" and 27 August is "7.15".
        QString lunar;
    };
    // August 2026: Liberation Day on a Saturday and its substitute on the Monday;
    // the seventh lunar month begins on the 13th.
    const std::vector<Case> cases{
        {date::make(2026, 8, 15), u"광복절"_s, u"Liberation Day"_s, u"3"_s},
        {date::make(2026, 8, 17), u"대체공휴일"_s, u"Substitute Holiday"_s, u"5"_s},
        {date::make(2026, 8, 13), {}, {}, u"7.1"_s},
        {date::make(2026, 8, 27), {}, {}, u"7.15"_s},
        {date::make(2026, 8, 22), {}, {}, u"10"_s},
    };
    grid().resize(1600, 1000);  // cells wide enough for whole names
    // Lets the pending layout work run, so the cells have their new width before their texts are
    // read.
    QApplication::processEvents();
    for (const bool english : {false, true}) {
        if (english)
            switch_language();
        for (const Case& c : cases) {
            SCOPED_TRACE(date::date_key(c.day) + (english ? " en" : " ko"));
            DayCell* day = cell_for(c.day);
            const QString& names = english ? c.holidays_en : c.holidays_ko;
            EXPECT_EQ(day->text_of(Element::holidays), names);
            EXPECT_EQ(shows(day, Element::holidays), !names.isEmpty());
            EXPECT_EQ(day->text_of(Element::lunar), c.lunar);
            EXPECT_TRUE(shows(day, Element::lunar));
        }
    }
    // A holiday's number is red like the Sunday's between them (all green days), a Saturday's is not.
    const QColor sunday = cell_for(date::make(2026, 8, 16))->colour_of(Element::number);
    EXPECT_EQ(cell_for(date::make(2026, 8, 15))->colour_of(Element::number), sunday);
    EXPECT_EQ(cell_for(date::make(2026, 8, 17))->colour_of(Element::number), sunday);
    EXPECT_NE(cell_for(date::make(2026, 8, 22))->colour_of(Element::number), sunday);
    // A grey day of the neighbouring month shows neither.
    DayCell* july = cell(0);
    EXPECT_TRUE(july->text_of(Element::lunar).isEmpty());
    EXPECT_FALSE(shows(july, Element::holidays));

    grid().set_lunar_shown(false);
    EXPECT_FALSE(shows(cell_for(date::make(2026, 8, 13)), Element::lunar));
    // The setting has to outlast a change of month: the new month's cells are filled without lunar
    // dates as well.
    grid().select_date(date::make(2026, 9, 1));
    EXPECT_FALSE(shows(cell_for(date::make(2026, 9, 25)), Element::lunar));
    // Switching it on again fills the cells already in view, with no refresh called by the test.
    grid().set_lunar_shown(true);
    EXPECT_EQ(cell_for(date::make(2026, 9, 25))->text_of(Element::lunar), u"8.15"_s);
    EXPECT_TRUE(shows(cell_for(date::make(2026, 9, 25)), Element::lunar));
}

TEST_F(CalendarWidgetTest, ShowsTheConfigurationsSpecialNamesAsPlainText) {
    grid().resize(1400, 900);
    // The cell draws its texts as they are: markup is never read.
    EXPECT_EQ(cell_for(date::make(2026, 8, 16))->text_of(Element::special), u"<b>x</b>"_s);
    EXPECT_EQ(cell_for(date::make(2026, 8, 2))->text_of(Element::special), u"가나다라마바사아자차카"_s);
    // 5 August is an ordinary Wednesday with no name of its own, so the line is empty.
    EXPECT_EQ(cell_for(date::make(2026, 8, 5))->text_of(Element::special), QString());
}

// A special Sunday on Christ the King shows under the feast's name, each line cut on its own.
TEST_F(CalendarWidgetTest, ASpecialSundayOnAFeastShowsUnderItsName) {
    grid().select_date(harnoly::date::make(2026, 11, 22));
    // Big enough for both lines to appear whole. They are cut separately, so on a small cell a
    // long feast name would not take the second name with it.
    grid().resize(2400, 1400);
    QApplication::processEvents();
    EXPECT_EQ(cell_for(date::make(2026, 11, 22))->text_of(Element::special),
              u"왕이신 그리스도 주일\n왕 주일"_s);
    switch_language();
    grid().relabel();
    EXPECT_EQ(cell_for(date::make(2026, 11, 22))->text_of(Element::special),
              u"Christ the King Sunday\nKing's Day"_s);
}

// A cell asks for the room its lines take, so a short grid gives a busy
// week's row more of its height instead of counting that week's events.
TEST_F(CalendarWidgetTest, ABusyWeekTakesMoreOfAShortGridsHeight) {
    // The events are stored before the grid is built, so its first layout already has to make room
    // for them.
    const Date busy = date::make(2026, 8, 5);
    for (const char* title : {"새벽예배", "구역 예배", "성가대 연습"})
        database::add_event(busy, title);
    grid().resize(1000, 640);
    grid().refresh();
    QApplication::processEvents();
    // The same weekday two weeks later sits in the same column, so only the height of the rows can
    // tell the two cells apart.
    const DayCell* quiet = cell_for(date::make(2026, 8, 19));
    EXPECT_GT(cell_for(busy)->height(), quiet->height());
    EXPECT_GT(cell_for(busy)->sizeHint().height(), quiet->sizeHint().height());
    // Three events give two titles and "+1" even where there is plenty of room, so these lines
    // show that the row got all the height it needed.
    EXPECT_EQ(cell_for(busy)->text_of(Element::events), u"• 새벽예배\n• 구역 예배\n+1"_s);
}

TEST_F(CalendarWidgetTest, EventLinesShowTwoTitlesAndACount) {
    const Date busy = date::make(2026, 8, 5);
    database::add_event(busy, "가나다라마바사아자차카타파하abcdef");
    database::add_event(busy, "<img src=x>");
    database::add_event(busy, "셋째");
    const Date crowded = date::make(2026, 8, 6);
    // Events with the same title on the same day are separate: five of them give two lines and
    // "+3".
    for (int i = 0; i < 5; ++i)
        database::add_event(crowded, "일정");
    database::add_event(date::make(2026, 8, 7), "짧은 일정");
    database::add_event(date::make(2026, 9, 1), "다음 달");  // shown in September only
    grid().resize(2800, 1000);
    grid().refresh();

    DayCell* lines = cell_for(busy);
    EXPECT_EQ(lines->text_of(Element::events), u"• 가나다라마바사아자차카타파하abcdef\n• <img src=x>\n+1"_s);
    // Whole, for a screen reader.
    EXPECT_THAT(lines->accessibleName().toStdString(), HasSubstr("<img src=x>"));
    EXPECT_EQ(cell_for(crowded)->text_of(Element::events), u"• 일정\n• 일정\n+3"_s);
    EXPECT_EQ(cell_for(date::make(2026, 8, 7))->text_of(Element::events), u"• 짧은 일정"_s);
    EXPECT_EQ(cell_for(date::make(2026, 8, 8))->text_of(Element::events), QString());
    EXPECT_EQ(cell_for(date::make(2026, 9, 1))->text_of(Element::events), QString());

    // Narrow cells cut each line on its own; the count stays.
    grid().resize(600, 1000);
    // The cell found before the resize is still the one in view. The grid's height is unchanged,
    // so there are still three lines and only their width has shrunk.
    const QStringList cut = lines->text_of(Element::events).split(u'\n');
    ASSERT_EQ(cut.size(), 3);
    EXPECT_TRUE(cut[0].endsWith(u'…'));
    EXPECT_EQ(cut[2], u"+1"_s);
}

TEST_F(CalendarWidgetTest, DaysWithANoteOrSermonTextCarryAMark) {
    database::save_note(date::make(2026, 8, 3), "심방");
    database::save_sermon_text(date::make(2026, 8, 4), "시편 23");
    // A note of nothing but spaces does not count as a note, so the day gets no mark.
    database::save_note(date::make(2026, 8, 6), "  ");
    database::save_note(date::make(2026, 9, 2), "next month");
    grid().refresh();
    const auto marked = [&](Date d) { return shows(cell_for(d), Element::mark); };
    EXPECT_TRUE(marked(date::make(2026, 8, 3)));
    EXPECT_TRUE(marked(date::make(2026, 8, 4)));
    EXPECT_FALSE(marked(date::make(2026, 8, 5)));
    EXPECT_FALSE(marked(date::make(2026, 8, 6)));
    EXPECT_FALSE(marked(date::make(2026, 9, 2)));  // an off cell shows its number only
}

TEST_F(CalendarWidgetTest, RefreshLangRelabelsButtonLegendHeadingsAndSpecialNames) {
    grid().resize(1600, 1000);
    grid().select_date(harnoly::date::make(2026, 2, 10));
    // One cell is followed through both switches; its text must change without the cell being
    // replaced.
    DayCell* transfiguration = cell_for(date::make(2026, 2, 15));
    EXPECT_EQ(transfiguration->text_of(Element::special), u"주님의 산상 변모 주일"_s);

    switch_language();
    grid().relabel();

    EXPECT_EQ(button(u"today_btn"_s)->text(), u"Today"_s);
    EXPECT_EQ(grid_label(u"legend_purple"_s)->text(), u"● Purple"_s);
    EXPECT_EQ(grid_label(u"legend_gold"_s)->text(), u"● White/Gold"_s);
    EXPECT_EQ(grid_label(u"header_label_0"_s)->text(), u"Sun"_s);
    EXPECT_EQ(grid_label(u"month_label"_s)->text(), lang::fmt_month_label(2026, 2));
    EXPECT_EQ(transfiguration->text_of(Element::special), u"Transfiguration Sunday"_s);
    EXPECT_EQ(cell_for(date::make(2026, 2, 18))->text_of(Element::special), u"Ash Wednesday"_s);

    // Switching back shows that relabel works in both directions and keeps nothing of the English
    // texts.
    switch_language();
    grid().relabel();
    EXPECT_EQ(button(u"today_btn"_s)->text(), u"오늘"_s);
    EXPECT_EQ(grid_label(u"legend_purple"_s)->text(), u"● 보라색"_s);
    EXPECT_EQ(cell_for(date::make(2026, 2, 18))->text_of(Element::special), u"재의 수요일"_s);
}

// ---- failures ----

TEST_F(CalendarWidgetTest, AFailedRedrawKeepsTheGridAsItWasAndAnnouncesNothing) {
    // Drawn while the database still has its tables; this is the state that each failure below
    // must leave untouched.
    grid().select_date(harnoly::date::make(2026, 8, 20));
    const QString month_text = grid_label(u"month_label"_s)->text();
    // A database without tables: the month's events query fails.
    test_support::TempDir empty;
    database::setup(empty.path());
    QSignalSpy spy(&grid(), &CalendarWidget::date_selected);

    QTest::mouseClick(button(u"next_btn"_s), Qt::LeftButton);
    QTest::mouseClick(button(u"prev_year_btn"_s), Qt::LeftButton);
    // Even a click inside the displayed month reads the database again, so it fails as the others
    // do.
    QTest::mouseClick(cell_for(date::make(2026, 8, 21)), Qt::LeftButton);
    QTest::mouseClick(button(u"today_btn"_s), Qt::LeftButton);

    // Four actions, four reports: each failure is told once, and one failure does not keep the
    // next action from being tried.
    ASSERT_EQ(_reports.size(), 4u);
    for (const QString& action : _reports)
        EXPECT_EQ(action, failed_action_text(FailedAction::show_month));
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(grid().displayed_year(), 2026);
    EXPECT_EQ(grid().displayed_month(), 8);
    EXPECT_EQ(grid().selected_date(), harnoly::date::make(2026, 8, 20));
    EXPECT_EQ(grid_label(u"month_label"_s)->text(), month_text);
    // The mark must still be on the 20th. Moving it before the month's data had been read would
    // leave the cells at odds with the selected date.
    EXPECT_EQ(cell_for(date::make(2026, 8, 20))->state(), theme::CellState::selected);
    EXPECT_EQ(cell_for(date::make(2026, 8, 21))->state(), theme::CellState::plain);

    // The public calls throw to their caller and keep the state as well.
    EXPECT_ANY_THROW(grid().select_date(harnoly::date::make(2026, 3, 1)));
    EXPECT_ANY_THROW(grid().refresh());
    EXPECT_EQ(grid().displayed_month(), 8);
    EXPECT_EQ(grid().selected_date(), harnoly::date::make(2026, 8, 20));
    EXPECT_EQ(spy.count(), 0);

    database::setup(_dir.path());
    // The grid goes on from the month it kept, so one step from August gives September.
    QTest::mouseClick(button(u"next_btn"_s), Qt::LeftButton);
    EXPECT_EQ(grid().displayed_month(), 9);
}

TEST_F(CalendarWidgetTest, SelectDateRejectsDatesOutsideTheRange) {
    // date::make builds such dates without complaint, so it is select_date that has to keep them
    // out. It is tried beyond each end of the range.
    EXPECT_THROW(grid().select_date(harnoly::date::make(10000, 1, 1)), std::out_of_range);
    EXPECT_THROW(grid().select_date(harnoly::date::make(-5, 1, 1)), std::out_of_range);
    // The first call to grid() opened it on today, and neither rejected date has moved it from
    // there.
    EXPECT_EQ(grid().selected_date(), harnoly::date::make(2026, 8, 12));
    EXPECT_EQ(grid().displayed_month(), 8);
}

}  // namespace
}  // namespace harnoly::ui
