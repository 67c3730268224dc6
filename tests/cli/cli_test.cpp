// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "cli/cli.hpp"
#include "tests/cli/run_cli.hpp"

#include "core/calendar/date.hpp"
#include "core/calendar/day_names.hpp"
#include "core/calendar/easter.hpp"
#include "core/calendar/lectionary.hpp"
#include "core/calendar/liturgical.hpp"
#include "core/korean/holidays.hpp"
#include "tests/support/temp_dir.hpp"
#include "text/today.hpp"

#include <QString>

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace harnoly::cli {
namespace {

using test_support::Result;
using test_support::run_cli;

// Splits at newlines and drops them. A final newline adds no empty entry, so "a\nb\n" gives two
// lines, while an empty line in the middle is kept.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

const std::string kFixtureDenom = std::string(HARNOLY_FIXTURES_DIR) + "/denom/special_2026.json";

TEST(CliKeyDates, PrintsTheYearTableInOrder) {
    const Result r = run_cli({"--denom", kFixtureDenom, "keydates", "2026"});
    ASSERT_EQ(r.status, kExitOk) << r.err;
    const std::vector<std::string> lines = lines_of(r.out);
    ASSERT_GE(lines.size(), 17u);
    // The order is fixed and not by date: epiphany (January 6) follows christ_the_king (November
    // 22). The movable days follow from Easter on April 5: Ash Wednesday lies 46 days before it,
    // Ascension 39 days and Pentecost 49 days after it.
    const std::vector<std::string> builtins = {
        "easter\t2026-04-05",          "ash_wednesday\t2026-02-18",   "palm_sunday\t2026-03-29",
        "maundy_thursday\t2026-04-02", "good_friday\t2026-04-03",     "holy_saturday\t2026-04-04",
        "ascension\t2026-05-14",       "pentecost\t2026-05-24",       "trinity_sunday\t2026-05-31",
        "advent_1\t2026-11-29",        "advent_2\t2026-12-06",        "advent_3\t2026-12-13",
        "advent_4\t2026-12-20",        "christ_the_king\t2026-11-22", "epiphany\t2026-01-06",
        "baptism_of_lord\t2026-01-11", "transfiguration\t2026-02-15",
    };
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 17), builtins);
    EXPECT_EQ(lines[17], "reformation\t2026-10-25");
    // Another 11 lines follow the 17 built-in ones, starting with reformation.
    EXPECT_EQ(lines.size(), 17u + 11u);
}

// A Saturday and the Sunday after it: the week number moves from 21 to 22 on the Sunday, and the
// last field turns true. The Saturday has no special name, and its empty field still keeps its
// tab, so the columns stay in place.
TEST(CliDays, PrintsElevenTabSeparatedFields) {
    const Result r = run_cli({"--denom", kFixtureDenom, "days", "2026-10-24", "2026-10-25"});
    ASSERT_EQ(r.status, kExitOk) << r.err;
    EXPECT_EQ(r.out,
              "2026-10-24\tot\t성령강림절 후 21주\t21\tgreen\t#2E7D32\t녹색\t\tproper_24\tA\tfalse\n"
              "2026-10-25\tot\t성령강림절 후 "
              "22주\t22\tred\t#C62828\t붉은색\t종교개혁기념주일\tproper_25\tA\ttrue\n");
}

// The output must carry the engine's classification unchanged for every date,
// across year boundaries where the key-date table is rebuilt.
TEST(CliDays, AgreesWithTheEngineOverEightCenturies) {
    const Result r = run_cli({"--denom", kFixtureDenom, "days", "1600-01-01", "2400-12-31"});
    ASSERT_EQ(r.status, kExitOk) << r.err;
    std::istringstream in(r.out);
    // Walks in step with the output, one day per line read. A missing, repeated or misplaced line
    // shows up as a mismatch from that point on.
    Date d = date::make(1600, 1, 1);
    easter::YearDates year_dates = easter::get_year_dates(1600);
    std::string line;
    long count = 0;
    while (std::getline(in, line)) {
        // The table is built again only when the walk enters a new year; for the other days the
        // one at hand still applies.
        if (date::year_of(d) != year_dates.year)
            year_dates = easter::get_year_dates(date::year_of(d));
        const liturgical::LiturgicalDay day = liturgical::get_liturgical_day(d, year_dates);
        const liturgical::LiturgicalColor& color = day.liturgical_color();
        // Built from the engine's own values in the order of the command's eleven fields. The
        // texts are Korean because the command line gives no --lang.
        const std::string expected =
            date::date_key(d) + '\t' + std::string(liturgical::season_key(day.season)) + '\t' +
            names::season_text(day, names::Lang::ko) + '\t' + std::to_string(day.week) + '\t' +
            std::string(color.key) + '\t' + std::string(color.hex) + '\t' + std::string(color.name) + '\t' +
            names::name_text(day.special, names::Lang::ko) + '\t' + day.lectionary_key() + '\t' +
            day.lectionary_year() + '\t' + (day.is_sunday ? "true" : "false");
        // Fatal on purpose: after one dropped line, nearly 300,000 later comparisons could fail as
        // well.
        ASSERT_EQ(line, expected);
        d = date::add_days(d, 1);
        ++count;
    }
    // The loop ends when the output does, so output cut short would pass the comparisons above.
    // This and the count prove that the last line was 2400-12-31.
    EXPECT_EQ(d, date::make(2401, 1, 1));
    // 1600 to 2400 are 801 years: 801 × 365 = 292365 days, plus 195 leap days (201 multiples of 4,
    // less 1700, 1800, 1900, 2100, 2200 and 2300).
    EXPECT_EQ(count, 292560);
}

// The panel's lines: heading, season, colour, special name, then the lectionary.
TEST(CliDay, ShowsThePanelLinesInEitherLanguage) {
    // Fixes today for the whole process, so the "(오늘)" and "(Today)" marks on 2026-04-05 do not
    // depend on the clock. The other dates below must come out without a mark.
    ui::set_fixed_today(date::make(2026, 4, 5));
    struct Case {
        std::vector<std::string> args;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {{"--denom", kFixtureDenom, "day", "2026-04-05"},
         "2026년 4월 5일 (일) (오늘)\n절기: 부활절\n● 흰색/금색\n✦ 부활주일\n음력 2월 18일\n성서정과 "
         "A년도\n"
         "첫째 독서\t사도행전 10:34-43 또는 예레미야 31:1-6\n시편\t시편 118:1-2, 14-24\n"
         "서신서\t골로새서 3:1-4 또는 사도행전 10:34-43\n복음서\t요한복음 20:1-18 또는 마태복음 28:1-10\n"},
        {{"--denom", kFixtureDenom, "day", "2026-04-05", "--lang", "en"},
         "Sun, April 5, 2026 (Today)\nSeason: Easter\n● White/Gold\n✦ Easter Sunday\nLunar 2/18\nLectionary "
         "Year A\n"
         "First Reading\tActs 10:34-43 or Jeremiah 31:1-6\nPsalm\tPsalm 118:1-2, 14-24\n"
         "Epistle\tColossians 3:1-4 or Acts 10:34-43\nGospel\tJohn 20:1-18 or Matthew 28:1-10\n"},
        // A weekday of the Epiphany reads its feast.
        {{"--denom", kFixtureDenom, "day", "2026-01-07", "--lang", "en"},
         "Wed, January 7, 2026\nSeason: Epiphany\n● White\nLunar 11/19\nLectionary Year A\nEpiphany\n"
         "OT\tIsaiah 60:1-6\nPsalm\tPsalm 72:1-7, 10-14\nEpistle\tEphesians 3:1-12\nGospel\tMatthew "
         "2:1-12\n"},
        // A special Sunday on Christ the King is kept beside the feast's name.
        {{"--denom", kFixtureDenom, "day", "2026-11-22"},
         "2026년 11월 22일 (일)\n절기: 성령강림절 후\n● 흰색\n✦ 왕이신 그리스도 주일\n✦ 왕 주일\n음력 10월 "
         "14일\n성서정과 A년도\n"
         "구약\t에스겔 34:11-16, 20-24\n시편\t시편 100\n서신서\t에베소서 1:15-23\n"
         "복음서\t마태복음 25:31-46\n"},
        // Without the RCL the panel shows no lectionary lines.
        {{"--denom", std::string(HARNOLY_FIXTURES_DIR) + "/denom/minimal.json", "day", "2026-12-25"},
         "2026년 12월 25일 (금)\n절기: 성탄절기\n● 흰색/금색\n✦ 성탄절\n음력 11월 17일\n기독탄신일\n"},
    };
    for (const Case& c : cases) {
        const Result r = run_cli(c.args);
        // Not fatal, so the loop reaches the reset below; an early return would leave the fixed
        // date in force for later tests.
        EXPECT_EQ(r.status, kExitOk) << r.err;
        EXPECT_EQ(r.out, c.expected);
    }
    ui::set_fixed_today(std::nullopt);
}

// A line has thirteen fields: date, season, colour, special name, lectionary year, key, title,
// four readings, lunar date and holidays. A field without content stays empty but keeps its tab,
// as the special name and the holidays do on 2026-10-24.
TEST(CliShow, PrintsOneLinePerDateAsThePanelShowsIt) {
    const Result ko = run_cli({"--denom", kFixtureDenom, "show", "2026-10-24", "2026-10-25"});
    ASSERT_EQ(ko.status, kExitOk) << ko.err;
    EXPECT_EQ(
        ko.out,
        "2026-10-24\t성령강림절 후 21주\t녹색\t\tA\tproper_24\t성령강림절 후 고유 24\t출애굽기 33:12-23\t"
        "시편 99\t데살로니가전서 1:1-10\t마태복음 22:15-22\t음력 9월 14일\t\n"
        "2026-10-25\t성령강림절 후 22주\t붉은색\t종교개혁기념주일\tA\tproper_25\t성령강림절 후 고유 25\t"
        "신명기 34:1-12\t시편 90:1-6, 13-17\t데살로니가전서 2:1-8\t마태복음 22:34-46\t음력 9월 15일\t\n");

    const Result en = run_cli({"--denom", kFixtureDenom, "show", "2026-03-31", "2026-04-01", "--lang", "en"});
    ASSERT_EQ(en.status, kExitOk) << en.err;
    EXPECT_EQ(
        en.out,
        "2026-03-31\tHoly Week\tDark Purple\tTuesday of Holy Week\tA\tholy_tuesday\tTuesday of Holy Week\t"
        "Isaiah 49:1-7\tPsalm 71:1-14\t1 Corinthians 1:18-31\tJohn 12:20-36\tLunar 2/13\t\n"
        "2026-04-01\tHoly Week\tDark Purple\tWednesday of Holy Week\tA\tholy_wednesday\t"
        "Wednesday of Holy Week\tIsaiah 50:4-9a\tPsalm 70\tHebrews 12:1-3\tJohn 13:21-32\tLunar 2/14\t\n");

    // The special Sundays kept on a feast follow its name.
    const Result kept = run_cli({"--denom", kFixtureDenom, "show", "2026-12-06", "--lang", "en"});
    ASSERT_EQ(kept.status, kExitOk) << kept.err;
    // The tabs on both sides show that the two names share one field, joined by " · ". The
    // configured name is expected in Korean even under --lang en.
    EXPECT_NE(kept.out.find("\t2nd Sunday of Advent · 대림절 중\t"), std::string::npos) << kept.out;

    const Result no_rcl =
        run_cli({"--denom", std::string(HARNOLY_FIXTURES_DIR) + "/denom/minimal.json", "show", "2026-12-25"});
    ASSERT_EQ(no_rcl.status, kExitOk) << no_rcl.err;
    // Without the readings, the title and the four reading fields are empty, five in a row, while
    // year and key remain. The year is B because this date falls after the first Sunday of Advent,
    // November 29; October 2026 is still in year A.
    EXPECT_EQ(
        no_rcl.out,
        "2026-12-25\t성탄절기\t흰색/금색\t성탄절\tB\tchristmas\t\t\t\t\t\t음력 11월 17일\t기독탄신일\n");
}

// With the shipped configuration and lectionary, English output must not leak
// Korean anywhere over whole church years.
TEST(CliShow, EnglishOutputHasNoHangulOverFiveYears) {
    // No --denom here, so the default configuration is used and not the fixture, whose special
    // Sundays can appear in Korean.
    const Result r = run_cli({"show", "2026-01-01", "2030-12-31", "--lang", "en"});
    ASSERT_EQ(r.status, kExitOk) << r.err;
    // Turned into UTF-16, where a Hangul syllable is one unit and can be tested by range; in UTF-8
    // it would be spread over three bytes.
    const QString text = QString::fromStdString(r.out);
    for (const QChar c : text) {
        // U+AC00 to U+D7A3 is the block of whole Hangul syllables. Fatal, so a leak is reported
        // once and not for each further character.
        ASSERT_FALSE(c.unicode() >= 0xAC00 && c.unicode() <= 0xD7A3) << "Hangul in: " << r.out.substr(0, 200);
    }
}

// The reference may come as two arguments or as one, and its language does not decide the
// output's: "John 3:16" without --lang prints Korean. A Sunday matches when its passage covers the
// verse, as John 3:1-17 and 3:14-21 both cover verse 16, and the whole field is printed,
// alternatives included.
TEST(CliScripture, ListsTheSundaysThatReadAPassage) {
    const Result en = run_cli({"scripture", "요", "3:16", "--from", "2026", "--to", "2026", "--lang", "en"});
    ASSERT_EQ(en.status, kExitOk) << en.err;
    EXPECT_EQ(en.out, "2026-03-01\t2nd Sunday of Lent\tGospel\tJohn 3:1-17; Matthew 17:1-9\n");
    const Result ko = run_cli({"scripture", "John 3:16", "--from", "2027", "--to", "2027"});
    ASSERT_EQ(ko.status, kExitOk) << ko.err;
    EXPECT_EQ(ko.out,
              "2027-03-07\t사순절 4주일\t복음서\t요한복음 3:14-21\n"
              "2027-05-23\t삼위일체 주일\t복음서\t요한복음 3:1-17\n");
}

TEST(CliErrors, ReportOneLineAndTheRightStatus) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    };
    // The status tells two kinds of failure apart. A command line that cannot be understood is
    // kExitUsage, down to an unknown book or a day the month does not have. One that is well
    // formed but fails on the data is kExitData: John 99:1 parses, but John has 21 chapters, and a
    // configuration path may be missing or a directory. "2026-+1-01" is there because a lenient
    // number parser would take the sign.
    const std::vector<Case> cases = {
        {{}, kExitUsage, "no command given"},
        {{"frobnicate"}, kExitUsage, "unknown command 'frobnicate'"},
        {{"--verbose", "keydates", "2026"}, kExitUsage, "unknown option '--verbose'"},
        {{"keydates"}, kExitUsage, "keydates takes YEAR, got 0 argument(s)"},
        {{"keydates", "20x6"}, kExitUsage, "'20x6' is not a year"},
        {{"keydates", "0"}, kExitUsage, "year 0 is outside the supported range 1 to 9999"},
        {{"keydates", "10000"}, kExitUsage, "year 10000 is outside the supported range 1 to 9999"},
        {{"days", "2026-02-29", "2026-03-01"}, kExitUsage, "2026-02-29: February 2026 has 28 days"},
        {{"days", "2026-02-30", "2026-03-01"}, kExitUsage, "2026-02-30: February 2026 has 28 days"},
        {{"day", "2024-02-30"}, kExitUsage, "2024-02-30: February 2024 has 29 days"},
        {{"day", "2026-04-31"}, kExitUsage, "2026-04-31: April 2026 has 30 days"},
        {{"day", "2026-13-01"}, kExitUsage, "2026-13-01: there is no month 13"},
        {{"day", "2026-00-10"}, kExitUsage, "2026-00-10: there is no month 0"},
        {{"day", "2026-01-00"}, kExitUsage, "2026-01-00: there is no day 0"},
        {{"day", "2026-01-32"}, kExitUsage, "2026-01-32: January 2026 has 31 days"},
        {{"days", "2026-1-1", "2026-03-01"}, kExitUsage, "'2026-1-1' is not a date of the form YYYY-MM-DD"},
        {{"day", "2026-+1-01"}, kExitUsage, "'2026-+1-01' is not a date of the form YYYY-MM-DD"},
        {{"days", "0000-12-31", "2026-03-01"}, kExitUsage, "outside the supported years 1 to 9999"},
        {{"days", "2026-03-02", "2026-03-01"}, kExitUsage, "TO 2026-03-01 lies before FROM 2026-03-02"},
        {{"days", "2026-03-01"}, kExitUsage, "days takes FROM TO"},
        {{"keydates", "2026", "--lang", "en"}, kExitUsage, "--lang does not apply to 'keydates'"},
        {{"--denom"}, kExitUsage, "--denom needs a value"},
        {{"--denom", "", "keydates", "2026"}, kExitUsage, "--denom: empty file name"},
        {{"day", "2026-04-05", "--lang", "fr"}, kExitUsage, "--lang takes ko or en, not 'fr'"},
        {{"day"}, kExitUsage, "day takes DATE"},
        {{"show", "2026-04-05", "2026-04-06", "2026-04-07"}, kExitUsage, "show takes FROM [TO]"},
        {{"scripture", "요한", "3:16"}, kExitUsage, "unknown book \"요한\""},
        {{"scripture", "John", "x"}, kExitUsage, "expected CHAPTER or CHAPTER:VERSE after John"},
        {{"scripture"}, kExitUsage, "scripture takes REF"},
        {{"scripture", "요 99:1"}, kExitData, "John 99:1: John has 21 chapters"},
        {{"scripture", "Ps 23", "--from", "2027", "--to", "2026"},
         kExitUsage,
         "--to 2026 lies before --from 2027"},
        {{"days", "2026-01-01", "2026-01-02", "--from", "2026"},
         kExitUsage,
         "--from and --to do not apply to 'days'"},
        {{"holidays"}, kExitUsage, "holidays takes YEAR, got 0 argument(s)"},
        {{"holidays", "2026", "--lang", "en"}, kExitUsage, "--lang does not apply to 'holidays'"},
        {{"lunar", "2026-01-01"}, kExitUsage, "lunar takes FROM TO, got 1 argument(s)"},
        {{"--denom", "/nonexistent/denom.json", "keydates", "2026"}, kExitData, "/nonexistent/denom.json"},
        {{"--denom", std::string(HARNOLY_FIXTURES_DIR) + "/denom", "keydates", "2026"}, kExitData, "denom"},
    };
    for (const Case& c : cases) {
        const Result r = run_cli(c.args);
        // Joined only to name the failing command line in the messages below.
        std::string joined;
        for (const std::string& a : c.args)
            joined += a + ' ';
        EXPECT_EQ(r.status, c.status) << joined;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << joined << "-> " << r.err;
        // With a start position of 0, rfind can match at the beginning alone, so this tests the
        // prefix without searching the rest of the text.
        EXPECT_EQ(r.err.rfind("harnoly-cli: ", 0), 0u) << r.err;
        // The first newline must also be the last character. On empty text both sides would be
        // npos and agree, so it is the two checks above that catch a command that says nothing.
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
        EXPECT_TRUE(r.out.empty()) << joined;
    }
}

// The stream is a temporary, closed at the end of the statement, so the file is complete when the
// function returns.
void write_text(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// --lectionary reads another table through the same loader: its readings are
// shown, and a file the loader refuses fails the command with its reason.
TEST(CliLectionary, ReadsTheChosenTableOrSaysWhyNot) {
    // --lectionary changes the table for the whole process, so the current file is kept here and
    // put back at the end. The checks in between are not fatal, so the restore is reached when one
    // of them fails.
    const std::filesystem::path before = lectionary::file();
    const test_support::TempDir dir;
    const std::filesystem::path table = dir.path() / "licensed.json";
    // One entry is enough for the loader. It sits under "B" because Christmas 2026 falls in the
    // church year that begins in Advent 2026.
    write_text(table, R"({"B": {"christmas": {"title": "성탄절", "ot": "미가 5:2-5a", "psalm": "시편 98",
                              "epistle": "히브리서 1:1-4", "gospel": "요한복음 1:1-14"}}})");
    const Result good = run_cli({"--lectionary", table.string(), "day", "2026-12-25"});
    EXPECT_EQ(good.status, kExitOk) << good.err;
    EXPECT_NE(good.out.find("구약\t미가 5:2-5a\n"), std::string::npos) << good.out;

    const std::filesystem::path broken = dir.path() / "broken.json";
    // Valid JSON, but the reading is a number where a text belongs, so the refusal comes from the
    // loader's check of the content.
    write_text(broken, R"({"B": {"christmas": {"ot": 7}}})");
    // keydates works without readings, yet a table named on the command line must still load. An
    // unreadable default table does not stop it, as a later test shows.
    const Result bad = run_cli({"--lectionary", broken.string(), "keydates", "2026"});
    EXPECT_EQ(bad.status, kExitData);
    EXPECT_NE(bad.err.find("--lectionary: "), std::string::npos) << bad.err;
    EXPECT_NE(bad.err.find(broken.string()), std::string::npos) << bad.err;
    EXPECT_TRUE(bad.out.empty());

    const Result empty = run_cli({"--lectionary", "", "keydates", "2026"});
    // An empty file name is a mistake in the command line, so it is a usage error and not a data
    // error like the broken table.
    EXPECT_EQ(empty.status, kExitUsage);
    lectionary::set_file(before);
}

// A stream whose every write fails, like standard output on a full disk.
class FailingBuffer : public std::streambuf {
protected:
    // The buffer has no space of its own, so a single character written ends up here, and eof
    // tells the stream that it was not taken.
    int_type overflow(int_type) override { return traits_type::eof(); }
    // Reports that none of the characters were written; an ostream that gets back fewer than it
    // asked for sets its badbit.
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST(CliOutput, AWriteErrorFailsWithAMessage) {
    // One command that writes day by day and one that prints a fixed text, so that both are held
    // to the same check. run is called directly because run_cli takes no stream from the test.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--denom", kFixtureDenom, "days", "2026-01-01", "2026-01-02"}, {"--help"}}) {
        // Made anew for each command line: the error state of a stream stays set and would carry
        // over to the next one.
        FailingBuffer buffer;
        std::ostream out(&buffer);
        std::ostringstream err;
        EXPECT_EQ(run(args, out, err), kExitData) << args.back();
        EXPECT_EQ(err.str(), "harnoly-cli: cannot write to standard output\n");
    }
}

TEST(CliOutput, TheProgramFailsOnAFullDisk) {
    // On Linux, writes to this device fail as if the disk were full; systems without it skip the
    // test.
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    // Runs the built program, since a failed write to the real standard output may come to light
    // only when buffered text is flushed. Standard error is discarded, so only the status is
    // judged here.
    const std::string command = "'" + std::string(HARNOLY_CLI) + "' --denom '" + kFixtureDenom +
                                "' days 2026-01-01 2026-12-31 >/dev/full 2>/dev/null";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), kExitData);
}

TEST(CliHelp, DocumentsEveryCommandAndOption) {
    const Result r = run_cli({"--help"});
    EXPECT_EQ(r.status, kExitOk);
    // Looks for each text anywhere in the help, so wording and layout around it may change; a new
    // command or option has to be added by hand.
    for (const char* word :
         {"keydates YEAR", "holidays YEAR", "lunar FROM TO", "days FROM TO", "day DATE", "show FROM [TO]",
          "events FROM TO", "scripture REF", "ics FROM TO", "--denom FILE", "--db FILE", "--lang ko|en",
          "--from YEAR", "-o FILE", "--force", "--version", "Exit status"}) {
        EXPECT_NE(r.out.find(word), std::string::npos) << word;
    }
}

// The day's lunar date (윤 for a leap month) and holidays; none beyond the lunar years.
TEST(CliDay, ShowsTheLunarDateAndHolidays) {
    const std::string minimal = std::string(HARNOLY_FIXTURES_DIR) + "/denom/minimal.json";
    struct Case {
        std::vector<std::string> args;
        std::string expected;
    };
    // Easter 2025 is April 20, so the Sundays April 27 and May 4 open weeks 2 and 3, and Monday
    // May 5 is in week 3. Its two holidays share one line, joined by a comma. In 2150 the lunar
    // line is missing, but a holiday with a fixed solar date, March 1, is still shown.
    const std::vector<Case> cases = {
        {{"--denom", minimal, "day", "2025-05-05", "--lang", "en"},
         "Mon, May 5, 2025\nSeason: Easter Week 3\n● White/Gold\nLunar 4/8\nChildren's Day, Buddha's "
         "Birthday\n"},
        {{"--denom", minimal, "day", "2023-03-22"},
         "2023년 3월 22일 (수)\n절기: 사순절 4주\n● 짙은 보라\n음력 윤2월 1일\n"},
        {{"--denom", minimal, "day", "2150-03-01"},
         "2150년 3월 1일 (일)\n절기: 사순절 1주\n● 짙은 보라\n✦ 사순절 1주일\n삼일절\n"},
    };
    for (const Case& c : cases) {
        const Result r = run_cli(c.args);
        EXPECT_EQ(r.status, kExitOk) << r.err;
        EXPECT_EQ(r.out, c.expected);
    }
}

// The last field marks substitute days. March 1 is a Saturday, so Monday March 3 stands in; May 5
// carries two holidays, on two lines, and gives May 6; Chuseok begins on Sunday October 5, and its
// substitute is October 8, the first day after it. The one-off days, January 27 and June 3, are
// holidays in their own right and say false.
TEST(CliHolidays, PrintsTheYearWithSubstitutesAndOneOffDays) {
    const Result r = run_cli({"holidays", "2025"});
    ASSERT_EQ(r.status, kExitOk) << r.err;
    EXPECT_EQ(r.out,
              "2025-01-01\t신정\tNew Year's Day\tfalse\n"
              "2025-01-27\t임시공휴일\tTemporary Holiday\tfalse\n"
              "2025-01-28\t설날\tSeollal\tfalse\n"
              "2025-01-29\t설날\tSeollal\tfalse\n"
              "2025-01-30\t설날\tSeollal\tfalse\n"
              "2025-03-01\t삼일절\tIndependence Movement Day\tfalse\n"
              "2025-03-03\t대체공휴일\tSubstitute Holiday\ttrue\n"
              "2025-05-05\t어린이날\tChildren's Day\tfalse\n"
              "2025-05-05\t부처님오신날\tBuddha's Birthday\tfalse\n"
              "2025-05-06\t대체공휴일\tSubstitute Holiday\ttrue\n"
              "2025-06-03\t제21대 대통령선거일\tPresidential Election Day\tfalse\n"
              "2025-06-06\t현충일\tMemorial Day\tfalse\n"
              "2025-08-15\t광복절\tLiberation Day\tfalse\n"
              "2025-10-03\t개천절\tNational Foundation Day\tfalse\n"
              "2025-10-05\t추석\tChuseok\tfalse\n"
              "2025-10-06\t추석\tChuseok\tfalse\n"
              "2025-10-07\t추석\tChuseok\tfalse\n"
              "2025-10-08\t대체공휴일\tSubstitute Holiday\ttrue\n"
              "2025-10-09\t한글날\tHangul Day\tfalse\n"
              "2025-12-25\t기독탄신일\tChristmas Day\tfalse\n");
}

TEST(CliHolidays, ABrokenHolidayFileIsADataError) {
    const test_support::TempDir dir;
    // Valid JSON that lacks a required key, set for the whole process.
    holidays::set_file(dir.write("holidays_kr.json", "{\"holidays\": []}"));
    const Result r = run_cli({"holidays", "2025"});
    // Put back before the checks, so a failing one cannot leave the broken file in place for later
    // tests.
    holidays::set_file(std::string(HARNOLY_DATA_DIR) + "/holidays_kr.json");
    EXPECT_EQ(r.status, kExitData);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "harnoly-cli: " + (dir.path() / "holidays_kr.json").string() +
                         ": missing required key \"substitute_name\"\n");
}

// A command that needs the readings names them; one that does not still works.
TEST(CliLectionary, CommandsThatNeedTheReadingsSaySoWhenTheyCannotBeRead) {
    const test_support::TempDir dir;
    const std::filesystem::path missing = dir.path() / "lectionary.json";
    // Naming a file that does not exist is not yet an error here; it shows when a command asks for
    // the readings. Both commands run before the real file is put back, and the checks come after
    // that.
    lectionary::set_file(missing);
    const Result show = run_cli({"--denom", kFixtureDenom, "show", "2026-11-29"});
    const Result keydates = run_cli({"--denom", kFixtureDenom, "keydates", "2026"});
    lectionary::set_file(std::string(HARNOLY_DATA_DIR) + "/lectionary.json");
    EXPECT_EQ(show.status, kExitData);
    EXPECT_EQ(show.out, "");
    // The message names the command, the file and the cause, and ends with the system's own text
    // for a missing file.
    EXPECT_EQ(show.err, "harnoly-cli: show needs the readings, which are unavailable: " + missing.string() +
                            ": cannot open file: No such file or directory\n");
    EXPECT_EQ(keydates.status, kExitOk);
    EXPECT_EQ(keydates.err, "");
}

// A corrected month start, a leap month and a date beyond the lunar years,
// which keeps its line with empty lunar fields.
TEST(CliLunar, PrintsOneLinePerDate) {
    const Result r = run_cli({"lunar", "2017-02-25", "2017-02-26"});
    ASSERT_EQ(r.status, kExitOk) << r.err;
    // The first lunar month of 2017 ends on day 29 here, so February 26 opens month 2; with a
    // month of 30 days it would still be 1/30.
    EXPECT_EQ(r.out, "2017-02-25\t2017\t1\t29\tfalse\n2017-02-26\t2017\t2\t1\tfalse\n");
    // The last field is the leap flag: this is day 1 of the repeated fourth month, which the month
    // number alone would not show.
    EXPECT_EQ(run_cli({"lunar", "2020-05-23", "2020-05-23"}).out, "2020-05-23\t2020\t4\t1\ttrue\n");
    const Result edge = run_cli({"lunar", "2100-12-31", "2101-01-01"});
    ASSERT_EQ(edge.status, kExitOk) << edge.err;
    // January 1, 2101 keeps its four tabs with nothing between them, and the status is still
    // success: a date beyond the tables is not an error.
    EXPECT_EQ(edge.out, "2100-12-31\t2100\t12\t1\tfalse\n2101-01-01\t\t\t\t\n");
}

// The version needs no configuration: a missing --denom file is not read.
TEST(CliVersion, PrintsTheBuildVersionWithoutReadingData) {
    // The second command line would fail twice over, as its file does not exist and keydates lacks
    // its YEAR. --version has to win over both, even standing between them.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--version"},
          {"--denom", "/nonexistent/denom.json", "--version", "keydates"}}) {
        const Result r = run_cli(args);
        EXPECT_EQ(r.status, kExitOk) << r.err;
        EXPECT_TRUE(r.err.empty()) << r.err;
        // Fatal, because front() on an empty list is undefined behaviour.
        ASSERT_FALSE(lines_of(r.out).empty());
        // The macro must expand to a string literal, as the compiler joins it to the text before
        // it. Just the first line is compared, so others may follow.
        EXPECT_EQ(lines_of(r.out).front(), "harnoly-cli " HARNOLY_EXPECTED_VERSION);
    }
}

}  // namespace
}  // namespace harnoly::cli
