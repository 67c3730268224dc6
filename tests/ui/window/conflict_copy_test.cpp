// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// A conflict copy in the window: marked in its day's cell and in the
// panel's events, and resolved either way from the panel.
#include "core/records/conflict_copies.hpp"
#include "core/records/database.hpp"
#include "tests/ui/window/window_fixture.hpp"
#include "ui/window/day_cell.hpp"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace harnoly::ui {
namespace {

// Follows a conflict copy from the database through the window's day cell and event list to the
// bar where it is resolved. The fixture writes its events straight to the database, ties one to
// another's UID and then makes the window reload. The parameterised test runs from those same
// records once per button, and both runs must end with one evening event under the shared UID. The
// last test fills a DayCell by hand, so it checks the drawing of the mark without a window or
// stored records.
const QString kMark = QString(DayCell::kConflictMark);

// One way to settle the conflict. The name ends up in the test's own name, so it may hold letters,
// digits and underscores but no spaces.
struct Resolution {
    const char* name;
    const char* button;
    std::string kept_title;  // the one event left, under the shared UID
};

class ConflictCopyTest : public MainWindowTest, public ::testing::WithParamInterface<Resolution> {
protected:
    void SetUp() override {
        // The base set-up comes first, because the reload below goes through a window this class
        // never creates itself.
        MainWindowTest::SetUp();
        // Three events on the day, so the copy's line is not among those the cell shows.
        database::add_event(kToday, database::EventFields{.title = "새벽 기도", .start_time = "05:00"});
        database::add_event(kToday, database::EventFields{.title = "주일 예배", .start_time = "11:00"});
        database::add_event(
            kToday, database::EventFields{.title = "구역 예배", .start_time = "19:00", .uid = "shared-1"});
        // Stored as an ordinary event with its own UID; the mark_conflict_copy call after it is
        // what makes it a copy, so both events must exist by then.
        database::add_event(kToday, database::EventFields{
                                        .title = "구역 예배 (본당)", .start_time = "19:00", .uid = "copy-1"});
        database::mark_conflict_copy("copy-1", "shared-1", "SUMMARY, LOCATION");
        window->reload_records();
    }
    QListWidget* list() const { return child<QListWidget>("event_list"); }
    // Gives the first row whose text contains the title, or -1. A title that is part of another
    // matches both rows, so list order decides which is found.
    int row_of(const QString& title) const {
        for (int row = 0; row < list()->count(); ++row) {
            if (list()->item(row)->text().contains(title))
                return row;
        }
        return -1;
    }
    // Both sides of the conflict start at 19:00 and the other two events do not, so a size of one
    // here means one side has gone.
    static std::vector<database::EventRecord> evening() {
        std::vector<database::EventRecord> events;
        for (const database::EventRecord& event : database::get_events(kToday)) {
            if (event.start_time == "19:00")
                events.push_back(event);
        }
        return events;
    }
};

TEST_P(ConflictCopyTest, TheCopyIsMarkedAndEitherSideCanBeKept) {
    DayCell* cell = cell_of(15);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->text_of(DayCell::Element::mark).contains(kMark)) << "the cell shows a copy waits";
    EXPECT_FALSE(cell_of(14)->text_of(DayCell::Element::mark).contains(kMark));
    const int copy_row = row_of(u"구역 예배 (본당)"_s);
    ASSERT_GE(copy_row, 0);
    EXPECT_TRUE(list()->item(copy_row)->text().startsWith(kMark + u' '));
    EXPECT_TRUE(list()->item(copy_row)->toolTip().contains(u"제목, 장소"_s))
        << list()->item(copy_row)->toolTip().toStdString();
    // The copy's title contains this one as well; the lookup relies on the shared event being
    // listed before its copy.
    const int shared_row = row_of(u"구역 예배"_s);
    EXPECT_FALSE(list()->item(shared_row)->text().startsWith(kMark));

    auto* bar = child<QWidget>("conflict_copy_bar");
    // The ordinary row is selected first, so the bar is seen hidden and then appearing as the
    // selection moves.
    list()->setCurrentRow(shared_row);
    EXPECT_TRUE(bar->isHidden()) << "an ordinary event has no choice to make";
    list()->setCurrentRow(copy_row);
    ASSERT_TRUE(bar->isVisible());
    EXPECT_TRUE(child<QLabel>("conflict_copy_question")->text().contains(u"제목, 장소"_s));

    QTest::mouseClick(child<QPushButton>(GetParam().button), Qt::LeftButton);
    EXPECT_TRUE(reports.empty()) << (reports.empty() ? "" : reports[0].detail.toStdString());
    const std::vector<database::EventRecord> left = evening();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].title, GetParam().kept_title);
    // Holds for either button: keeping the copy puts its title under shared-1, and copy-1 does not
    // survive.
    EXPECT_EQ(left[0].uid, "shared-1");
    EXPECT_TRUE(left[0].conflict_of.empty());
    // Four rows become three: 05:00, 11:00 and the one left at 19:00.
    EXPECT_EQ(list()->count(), 3);
    EXPECT_EQ(row_of(kMark), -1) << "no row is marked any more";
    EXPECT_FALSE(cell->text_of(DayCell::Element::mark).contains(kMark)) << "the grid was drawn again";
    EXPECT_TRUE(bar->isHidden());
}

INSTANTIATE_TEST_SUITE_P(
    Choices, ConflictCopyTest,
    ::testing::Values(Resolution{"keep_this", "conflict_keep_this_btn", "구역 예배 (본당)"},
                      Resolution{"keep_shared", "conflict_keep_shared_btn", "구역 예배"}),
    [](const auto& info) { return std::string(info.param.name); });

// The copy's own line in a cell carries the mark; the top row says the day has one.
TEST(ConflictCopyCell, ACopysLineAndItsDayAreMarked) {
    database::EventRecord plain;
    plain.date_key = "2026-03-15";
    plain.id = 1;
    plain.title = "당회";
    database::EventRecord copy = plain;
    copy.id = 2;
    copy.title = "당회 (수정)";
    // Apart from id and title, this field is the sole difference between the two events, so it
    // alone explains the mark in place of the bullet.
    copy.conflict_of = "shared-2";
    DayCell cell;
    cell.resize(240, 200);
    cell.show();
    DayFill fill;
    fill.date = date::make(2026, 3, 15);
    fill.in_month = true;
    fill.events = {plain, copy};
    // Set by hand beside the events: the top row's mark is checked against this flag.
    fill.has_conflict = true;
    cell.set_day(fill, false);
    const QStringList lines = cell.text_of(DayCell::Element::events).split(u'\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(u"• "_s)) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith(kMark + u' ')) << lines[1].toStdString();
    EXPECT_TRUE(cell.text_of(DayCell::Element::mark).contains(kMark));
    // The same cell is filled a second time, so a mark left over from the first fill would show
    // here.
    fill.has_conflict = false;
    fill.events = {plain};
    cell.set_day(fill, false);
    EXPECT_FALSE(cell.text_of(DayCell::Element::mark).contains(kMark));
}

}  // namespace
}  // namespace harnoly::ui
