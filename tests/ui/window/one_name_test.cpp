// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// One name per day and one way to label and join readings: the panel, the
// grid, harnoly-cli day, the church-year sheet's rows, the overview and the
// iCalendar export say the same for the same day, in both languages.
#include "cli/cli.hpp"
#include "core/calendar/denom.hpp"
#include "core/calendar/lectionary.hpp"
#include "core/exchange/ics_export.hpp"
#include "core/records/database.hpp"
#include "print/church_year_rows.hpp"
#include "tests/cli/run_cli.hpp"
#include "tests/support/temp_dir.hpp"
#include "text/lang.hpp"
#include "text/today.hpp"
#include "ui/window/calendar_widget.hpp"
#include "ui/window/day_cell.hpp"
#include "ui/window/detail_panel.hpp"

#include <QLabel>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace harnoly::ui {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

const std::filesystem::path kData = HARNOLY_DATA_DIR;

struct Case {
    Date date;
    names::Lang lang;
    std::string name;           // the day's one name
    std::string first_label;    // the first reading's label
    std::string first_reading;  // as shown, alternatives joined
    std::string psalm;
    bool title_shown;  // whether the readings' title adds something to the name
};

// Ordinary Sundays, Pentecost, Christmas and the Easter season, the first
// reading from the Old Testament or not, alternatives in readings and psalms.
const std::vector<Case> kCases{
    {date::make(2027, 8, 22), names::Lang::ko, "성령강림절 후 14주일", "구약",
     "열왕기상 8:(1, 6, 10-11), 22-30, 41-43", "시편 84", true},
    {date::make(2027, 8, 22), names::Lang::en, "14th Sunday after Pentecost", "OT",
     "1 Kings 8:(1, 6, 10-11), 22-30, 41-43", "Psalm 84", true},
    {date::make(2027, 11, 14), names::Lang::en, "26th Sunday after Pentecost", "OT", "1 Samuel 1:4-20",
     "1 Samuel 2:1-10", true},
    {date::make(2027, 5, 16), names::Lang::ko, "성령강림주일", "첫째 독서",
     "사도행전 2:1-21 또는 에스겔 37:1-14", "시편 104:24-34, 35b", false},
    {date::make(2027, 5, 16), names::Lang::en, "Pentecost Sunday", "First Reading",
     "Acts 2:1-21 or Ezekiel 37:1-14", "Psalm 104:24-34, 35b", false},
    {date::make(2026, 12, 25), names::Lang::ko, "성탄절", "구약", "이사야 9:2-7", "시편 96", false},
    {date::make(2026, 12, 25), names::Lang::en, "Christmas Day", "OT", "Isaiah 9:2-7", "Psalm 96", false},
    {date::make(2027, 4, 4), names::Lang::ko, "부활절 2주일", "첫째 독서", "사도행전 4:32-35", "시편 133",
     false},
    {date::make(2027, 4, 4), names::Lang::en, "2nd Sunday of Easter", "First Reading", "Acts 4:32-35",
     "Psalm 133", false},
    {date::make(2027, 3, 14), names::Lang::ko, "사순절 5주일", "구약", "예레미야 31:31-34",
     "시편 51:1-12 또는 시편 119:9-16", false},
};

std::string q(const QString& text) { return text.toStdString(); }

void use(names::Lang lang) {
    if ((lang == names::Lang::en) != lang::is_en())
        lang::toggle();
}

// The event's text with the folding and the TEXT escapes of RFC 5545 undone.
std::string unfolded(std::string ics) {
    for (std::size_t at; (at = ics.find("\r\n ")) != std::string::npos;)
        ics.erase(at, 3);
    std::string plain;
    for (std::size_t i = 0; i < ics.size(); ++i) {
        if (ics[i] == '\\' && i + 1 < ics.size()) {
            ++i;
            plain += ics[i] == 'n' ? '\n' : ics[i];
        } else {
            plain += ics[i];
        }
    }
    return plain;
}

class OneNameTest : public ::testing::Test {
protected:
    void SetUp() override {
        database::setup(_dir.path());
        database::init_db();
        denom::load(kData / "denom.json");
        lectionary::set_file(kData / "lectionary.json");
        set_fixed_today(date::make(2026, 2, 1));
    }
    void TearDown() override {
        set_fixed_today(std::nullopt);
        use(names::Lang::ko);
    }

    test_support::TempDir _dir;
};

QString panel_text(const DetailPanel& panel, const QString& name) {
    return panel.findChild<QLabel*>(name)->text();
}

QLabel* reading_value(const DetailPanel& panel, const QString& key) {
    return panel.findChild<QLabel*>(u"ReadingLabel_"_s + key)
        ->parentWidget()
        ->findChild<QLabel*>(u"ReadingValue"_s);
}

TEST_F(OneNameTest, PanelAndGridSayTheSame) {
    for (const Case& c : kCases) {
        use(c.lang);
        SCOPED_TRACE(date::date_key(c.date) + (c.lang == names::Lang::en ? " en" : " ko"));
        DetailPanel panel;
        panel.load_date(c.date);
        EXPECT_EQ(q(panel_text(panel, u"special_label"_s)), "✦ " + c.name);
        EXPECT_EQ(q(panel_text(panel, u"ReadingLabel_ot"_s)), c.first_label);
        EXPECT_EQ(q(reading_value(panel, u"ot"_s)->text()), c.first_reading);
        EXPECT_EQ(q(reading_value(panel, u"psalm"_s)->text()), c.psalm);
        EXPECT_EQ(!panel.findChild<QLabel*>(u"lect_title"_s)->isHidden(), c.title_shown);
        // The holiday line never repeats the name ("Christmas Day" in English).
        EXPECT_NE(q(panel_text(panel, u"holiday_label"_s)), c.name);

        CalendarWidget grid;
        grid.resize(1600, 1000);  // wide enough that no name is cut
        grid.show();
        grid.select_date(c.date);
        for (DayCell* cell : grid.findChildren<DayCell*>()) {
            if (cell->date() != c.date)
                continue;
            EXPECT_EQ(q(cell->text_of(DayCell::Element::special).section(u'\n', 0, 0)), c.name);
            EXPECT_THAT(q(cell->text_of(DayCell::Element::holidays)), Not(HasSubstr(c.name)));
        }
    }
}

TEST_F(OneNameTest, CliDaySaysWhatThePanelSays) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(date::date_key(c.date));
        const std::string lang = c.lang == names::Lang::en ? "en" : "ko";
        const test_support::Result r = test_support::run_cli(
            {"--denom", (kData / "denom.json").string(), "day", date::date_key(c.date), "--lang", lang});
        ASSERT_EQ(r.status, cli::kExitOk) << r.err;
        EXPECT_THAT(r.out, HasSubstr("\n✦ " + c.name + "\n"));
        EXPECT_THAT(r.out, HasSubstr("\n" + c.first_label + "\t" + c.first_reading + "\n"));
        EXPECT_THAT(r.out, HasSubstr("\t" + c.psalm + "\n"));
        // Neither the holiday line nor the readings' title repeats the name.
        EXPECT_THAT(r.out, Not(HasSubstr("\n" + c.name + "\n"))) << r.out;
    }
}

TEST_F(OneNameTest, SheetRowsAndExportSayWhatThePanelSays) {
    for (const Case& c : kCases) {
        use(c.lang);
        SCOPED_TRACE(date::date_key(c.date));
        const print::ChurchYearSpan span{c.date, c.date, u"A"_s};
        const std::vector<print::ChurchYearRow> rows = print::church_year_rows(span, false);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(q(rows[0].name), c.name);
        EXPECT_EQ(q(lang::t(rows[0].first_reading_key)), c.first_label);
        EXPECT_EQ(q(rows[0].ot), c.first_reading);
        EXPECT_EQ(q(rows[0].psalm), c.psalm);
        EXPECT_THAT(q(rows[0].name), Not(HasSubstr("고유")));

        const std::string ics = unfolded(ics::church_year_calendar(c.date, c.date, c.lang, true));
        EXPECT_THAT(ics, HasSubstr("SUMMARY:" + c.name + "\r\n"));
        EXPECT_THAT(ics, HasSubstr("\n" + c.first_label + ": " + c.first_reading + "\n"));
        EXPECT_THAT(ics, HasSubstr(": " + c.psalm + "\n"));
    }
}

}  // namespace
}  // namespace harnoly::ui
