// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The day panel's lunar date and public holidays.
#include "panel_fixture.hpp"

#include "core/korean/holidays.hpp"

using namespace Qt::StringLiterals;
using harnoly::test::PanelTest;
namespace holidays = harnoly::holidays;
namespace lang = harnoly::lang;
namespace theme = harnoly::theme;

namespace {

// Each row is loaded in Korean, checked, switched to English, checked again and switched back, so
// the next row starts in Korean. No load follows the switch, so the switch itself must refresh the
// lines.
TEST_F(PanelTest, LunarDateAndHolidaysInEitherLanguage) {
    struct Case {
        harnoly::Date day;
        QString lunar_ko, holidays_ko, lunar_en, holidays_en;
    };
    // 5 May 2025 holds two holidays, joined by a comma in one label. 22 March 2023 falls in a leap
    // month and has no holiday, so its holiday label must be hidden.
    const std::vector<Case> cases{
        {harnoly::date::make(2026, 2, 17), u"음력 1월 1일"_s, u"설날"_s, u"Lunar 1/1"_s, u"Seollal"_s},
        {harnoly::date::make(2025, 5, 5), u"음력 4월 8일"_s, u"어린이날, 부처님오신날"_s, u"Lunar 4/8"_s,
         u"Children's Day, Buddha's Birthday"_s},
        {harnoly::date::make(2025, 10, 8), u"음력 8월 17일"_s, u"대체공휴일"_s, u"Lunar 8/17"_s,
         u"Substitute Holiday"_s},
        {harnoly::date::make(2023, 3, 22), u"음력 윤2월 1일"_s, QString(), u"Lunar leap 2/1"_s, QString()},
        // Beyond the lunar years: no lunar date, the fixed holidays remain.
        {harnoly::date::make(2150, 3, 1), QString(), u"삼일절"_s, QString(), u"Independence Movement Day"_s},
    };
    for (const Case& c : cases) {
        panel->load_date(c.day);
        EXPECT_EQ(text(u"lunar_label"_s), c.lunar_ko);
        EXPECT_EQ(text(u"holiday_label"_s), c.holidays_ko);
        // isVisibleTo asks whether the label would show if the panel did, so the answer does not
        // depend on the panel being on screen.
        EXPECT_EQ(child(u"holiday_label"_s)->isVisibleTo(panel.get()), !c.holidays_ko.isEmpty());
        switch_language();
        EXPECT_EQ(text(u"lunar_label"_s), c.lunar_en);
        EXPECT_EQ(text(u"holiday_label"_s), c.holidays_en);
        switch_language();
    }
    EXPECT_EQ(child(u"holiday_label"_s)->textFormat(), Qt::PlainText);
    EXPECT_TRUE(child(u"holiday_label"_s)->styleSheet().contains(theme::palette().sun_color));
}

// An unreadable holiday file fails the load and leaves the panel on its date.
TEST_F(PanelTest, ABrokenHolidayFileLeavesThePanelAsItWas) {
    panel->load_date(harnoly::date::make(2026, 2, 17));
    const harnoly::test_support::TempDir dir;
    holidays::set_file(dir.write("holidays_kr.json", "[]"));
    EXPECT_THROW(panel->load_date(harnoly::date::make(2026, 9, 25)), std::runtime_error);
    // The path stays set after the failed load, so it is put back before the next one.
    // EXPECT_THROW lets the test run on after a failure, so this line is still reached.
    holidays::set_file(std::filesystem::path(HARNOLY_DATA_DIR) / "holidays_kr.json");
    EXPECT_EQ(panel->current_date(), harnoly::date::make(2026, 2, 17));
    EXPECT_EQ(text(u"holiday_label"_s), u"설날"_s);
    // The day that failed must load now: the failure may not be remembered.
    panel->load_date(harnoly::date::make(2026, 9, 25));
    EXPECT_EQ(text(u"holiday_label"_s), u"추석"_s);
}

}  // namespace
