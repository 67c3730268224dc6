// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The bulletin's Sunday, its texts as gathered from the records, and how
// longer texts are fitted: smaller type first, then a cut that is said.
#include "core/calendar/denom.hpp"
#include "core/calendar/lectionary.hpp"
#include "core/records/announcements.hpp"
#include "core/records/database.hpp"
#include "print/bulletin_content.hpp"
#include "print/bulletin_sheet.hpp"
#include "print/gui_application.hpp"
#include "tests/support/temp_dir.hpp"
#include "text/day_summary.hpp"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QPdfWriter>

#include <stdexcept>
#include <string>
#include <vector>

namespace harnoly::print {
namespace {

namespace fs = std::filesystem;
using date::make;

// Checks which Sunday a bulletin is for, which texts are gathered for it, and how far long texts
// shrink before they are cut. The denomination and lectionary data are loaded once for the suite,
// while each test gets an empty database in its own temporary directory. Tests save records first
// and then call bulletin_content, which reads them back; the fitting test adds its lines to the
// content directly and paints it to a PDF in memory.
class BulletinTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Comes first because Qt needs a GUI application before text can be measured or painted.
        ensure_gui_application();
        denom::load(fs::path(HARNOLY_DATA_DIR) / "denom.json");
        lectionary::set_file(fs::path(HARNOLY_DATA_DIR) / "lectionary.json");
    }
    void SetUp() override {
        database::setup(dir_.path());
        database::init_db();
    }

    // Only the fit is wanted, so the PDF bytes are dropped. The buffer is declared before the
    // writer so that it outlives it.
    static FlowFit fit_of(const BulletinContent& content, BulletinLayout layout) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        return paint_bulletin(writer, content, layout);
    }

    test_support::TempDir dir_;
};

TEST_F(BulletinTest, TheSundayIsTheDayItselfOrTheNextOne) {
    struct Case {
        Date asked;
        Date sunday;
    };
    // 28 March 2027 is a Sunday and gives itself; the Monday before moves six days on, and 31
    // December crosses into the new year. 26 December 9999 is the last Sunday of that year, so the
    // day after it has none to move to.
    const Case cases[] = {
        {make(2027, 3, 28), make(2027, 3, 28)},   {make(2027, 3, 22), make(2027, 3, 28)},
        {make(2027, 3, 27), make(2027, 3, 28)},   {make(2026, 12, 31), make(2027, 1, 3)},
        {make(9999, 12, 26), make(9999, 12, 26)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bulletin_sunday(c.asked), c.sunday) << date::date_key(c.asked);
    EXPECT_THROW(bulletin_sunday(make(9999, 12, 27)), std::out_of_range);
    EXPECT_THROW(bulletin_content(make(9999, 12, 26), false), std::out_of_range)
        << "its next Sunday is past 9999";
}

TEST_F(BulletinTest, TheTextsComeFromTheDayPanelsSummaryAndTheRecordsOnOneLineEach) {
    const Date sunday = make(2027, 3, 28);
    database::save_sermon(sunday, "빈\t무덤\n아침", "요한복음 20:1-18, 로마서 6:3-11");
    // 3 April is the Saturday that ends the week begun on 28 March, so the event still belongs to
    // this bulletin. The control character becomes a space, and CR LF together become just one.
    database::add_event(make(2027, 4, 3), {.title = "수련\x07회", .place = "가평\r\n수양관"});
    // Blank lines at both ends are dropped, but the one between the two items is kept as an empty
    // string.
    database::save_announcements(sunday, "\n\n  첫 소식\t끝  \r\n\n둘째\x01소식\n\n");
    // Asked on a Wednesday, so the content has to move on to 28 March by itself.
    const BulletinContent content = bulletin_content(make(2027, 3, 24), true);
    // Expected names and readings come from the day summary with the same flag, so the test holds
    // even if the lectionary data changes.
    const ui::DaySummary easter = ui::summarize_day(sunday, true);
    const ui::DaySummary next = ui::summarize_day(make(2027, 4, 4), true);
    EXPECT_EQ(content.sunday.date, sunday);
    EXPECT_EQ(content.sunday.name, easter.special);
    ASSERT_EQ(content.sunday.readings.size(), 4U);
    EXPECT_EQ(content.sunday.readings[3].text, easter.gospel);
    EXPECT_EQ(content.next_sunday.name, next.special);
    ASSERT_EQ(content.next_sunday.readings.size(), 4U);
    EXPECT_EQ(content.next_sunday.readings[0].text, next.ot);
    EXPECT_EQ(content.sermon_title, QStringLiteral("빈 무덤 아침"));
    EXPECT_EQ(content.sermon_passages,
              (QStringList{QStringLiteral("요한복음 20:1-18"), QStringLiteral("로마서 6:3-11")}));
    ASSERT_EQ(content.events.size(), 1U);
    EXPECT_EQ(content.events[0].title, QStringLiteral("수련 회"));
    EXPECT_EQ(content.events[0].place, QStringLiteral("가평 수양관"));
    EXPECT_EQ(content.announcements,
              (QStringList{QStringLiteral("첫 소식 끝"), QString(), QStringLiteral("둘째 소식")}));
}

TEST_F(BulletinTest, AWeekPastTheEventBoundCountsTheRest) {
    const Date sunday = make(2027, 3, 28);
    // i % 7 spreads the events from Sunday to Saturday; a day further would fall in the next week
    // and not be counted.
    for (std::size_t i = 0; i < kBulletinMaxEvents + 5; ++i)
        database::add_event(date::add_days(sunday, static_cast<int>(i % 7)), "모임");
    const BulletinContent content = bulletin_content(sunday, true);
    EXPECT_EQ(content.events.size(), kBulletinMaxEvents);
    EXPECT_EQ(content.events_left_out, 5U);
}

// More lines never set larger type; the cut comes only at the smallest
// type, and before it some length is fitted by shrinking alone.
TEST_F(BulletinTest, LongerTextShrinksTheTypeBeforeAnythingIsCut) {
    const Date sunday = make(2027, 3, 28);
    for (const BulletinLayout layout : {BulletinLayout::a4, BulletinLayout::folded}) {
        SCOPED_TRACE(layout == BulletinLayout::a4 ? "A4" : "folded");
        // Larger than any scale expected, so the first pass meets the comparison below and,
        // through previous < 10, can't count as shrinking.
        double previous = 10;
        bool shrunk_only = false;
        bool cut = false;
        for (const int lines : {0, 10, 20, 30, 40, 50, 60, 70, 80, 100, 150, 300}) {
            // Built anew for each length, otherwise the lines of earlier passes would add up.
            BulletinContent content = bulletin_content(sunday, false);
            for (int i = 0; i < lines; ++i)
                content.announcements << QStringLiteral("소식 한 줄 %1").arg(i);
            const FlowFit fit = fit_of(content, layout);
            EXPECT_LE(fit.scale, previous) << lines;
            // That is 0.84 for A4 and 0.7 for the folded sheet.
            const double smallest = (layout == BulletinLayout::a4 ? 1.2 : 1.0) * 0.7;
            if (fit.cut) {
                EXPECT_DOUBLE_EQ(fit.scale, smallest) << lines;
            }
            // Set when a text got smaller type than the shorter one before it and still fitted
            // whole.
            shrunk_only = shrunk_only || (!fit.cut && fit.scale < previous && previous < 10);
            cut = cut || fit.cut;
            previous = fit.scale;
        }
        // Without these two checks, a fit that never shrinks or never cuts would pass the loop.
        EXPECT_TRUE(shrunk_only);
        EXPECT_TRUE(cut);
    }
}

}  // namespace
}  // namespace harnoly::print
