#include "cli/cli.hpp"

#include "core/date.hpp"
#include "core/easter.hpp"
#include "core/liturgical.hpp"
#include "ui/today.hpp"

#include <QString>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace harnoly::cli {
namespace {

struct Result {
    int status;
    std::string out;
    std::string err;
};

Result run_cli(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int status = run(args, out, err);
    return {status, out.str(), err.str()};
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

const std::string kFixtureDenom = std::string(HARNOLY_FIXTURES_DIR) + "/denom/special_2026.json";

TEST(CliKeyDates, PrintsTheYearTableInOrder) {
    const Result r = run_cli({"--denom", kFixtureDenom, "keydates", "2026"});
    ASSERT_EQ(r.status, kExitOk) << r.err;
    const std::vector<std::string> lines = lines_of(r.out);
    ASSERT_GE(lines.size(), 17u);
    const std::vector<std::string> builtins = {
        "easter\t2026-04-05",          "ash_wednesday\t2026-02-18",  "palm_sunday\t2026-03-29",
        "maundy_thursday\t2026-04-02", "good_friday\t2026-04-03",    "holy_saturday\t2026-04-04",
        "ascension\t2026-05-14",       "pentecost\t2026-05-24",      "trinity_sunday\t2026-05-31",
        "advent_1\t2026-11-29",        "advent_2\t2026-12-06",       "advent_3\t2026-12-13",
        "advent_4\t2026-12-20",        "christ_the_king\t2026-11-22", "epiphany\t2026-01-06",
        "baptism_of_lord\t2026-01-11", "transfiguration\t2026-02-15",
    };
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 17), builtins);
    EXPECT_EQ(lines[17], "reformation\t2026-10-25");
    EXPECT_EQ(lines.size(), 17u + 11u);
}

TEST(CliDays, PrintsElevenTabSeparatedFields) {
    const Result r = run_cli({"--denom", kFixtureDenom, "days", "2026-10-24", "2026-10-25"});
    ASSERT_EQ(r.status, kExitOk) << r.err;
    EXPECT_EQ(r.out,
              "2026-10-24\tot\t성령강림절 후 21주\t21\tgreen\t#2E7D32\t녹색\t\tproper_25\tA\tfalse\n"
              "2026-10-25\tot\t성령강림절 후 22주\t22\tred\t#C62828\t붉은색\t종교개혁기념주일\tproper_25\tA\ttrue\n");
}

// The output must carry the engine's classification unchanged for every date,
// across year boundaries where the key-date table is rebuilt.
TEST(CliDays, AgreesWithTheEngineOverEightCenturies) {
    const Result r = run_cli({"--denom", kFixtureDenom, "days", "1600-01-01", "2400-12-31"});
    ASSERT_EQ(r.status, kExitOk) << r.err;
    std::istringstream in(r.out);
    Date d = date::make(1600, 1, 1);
    int table_year = 0;
    easter::KeyDates key_dates;
    std::string line;
    long count = 0;
    while (std::getline(in, line)) {
        if (date::year_of(d) != table_year) {
            table_year = date::year_of(d);
            key_dates = easter::get_key_dates(table_year);
        }
        const liturgical::LiturgicalDay day = liturgical::get_liturgical_day(d, key_dates);
        const std::string expected = date::date_key(d) + '\t' + day.season + '\t' + day.season_kr + '\t' +
                                     std::to_string(day.week) + '\t' + day.color_key + '\t' + day.color_hex + '\t' +
                                     day.color_name + '\t' + day.special_name.value_or("") + '\t' +
                                     day.lectionary_key + '\t' + day.lectionary_year + '\t' +
                                     (day.is_sunday ? "true" : "false");
        ASSERT_EQ(line, expected);
        d = date::add_days(d, 1);
        ++count;
    }
    EXPECT_EQ(d, date::make(2401, 1, 1));
    EXPECT_EQ(count, 292560);
}

// The panel's lines: heading, season, colour, special name, then the lectionary.
TEST(CliDay, ShowsThePanelLinesInEitherLanguage) {
    ui::set_fixed_today(date::make(2026, 4, 5));
    struct Case {
        std::vector<std::string> args;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {{"--denom", kFixtureDenom, "day", "2026-04-05"},
         "2026년 4월 5일 (일) (오늘)\n절기: 부활절\n● 흰색/금색\n✦ 부활주일\n성서정과 A년도\n부활주일\n"
         "구약\t사도행전 10:34-43; 예레미야 31:1-6\n시편\t시편 118:1-2, 14-24\n"
         "서신서\t골로새서 3:1-4; 사도행전 10:34-43\n복음서\t요한복음 20:1-18; 마태복음 28:1-10\n"},
        {{"--denom", kFixtureDenom, "day", "2026-04-05", "--lang", "en"},
         "Sun, April 5, 2026 (Today)\nSeason: Easter\n● White/Gold\n✦ Easter Sunday\nLectionary Year A\n"
         "Easter Sunday\nOT\tActs 10:34-43; Jeremiah 31:1-6\nPsalm\tPsalm 118:1-2, 14-24\n"
         "Epistle\tColossians 3:1-4; Acts 10:34-43\nGospel\tJohn 20:1-18; Matthew 28:1-10\n"},
        // A weekday without a special name or readings of its own.
        {{"--denom", kFixtureDenom, "day", "2026-01-07", "--lang", "en"},
         "Wed, January 7, 2026\nSeason: Ordinary Time\n● Green\nLectionary Year A\n(No lectionary data)\n"
         "OT\t-\nPsalm\t-\nEpistle\t-\nGospel\t-\n"},
        // Without the RCL the panel shows no lectionary lines.
        {{"--denom", std::string(HARNOLY_FIXTURES_DIR) + "/denom/minimal.json", "day", "2026-12-25"},
         "2026년 12월 25일 (금)\n절기: 성탄절기\n● 흰색/금색\n✦ 성탄절\n"},
    };
    for (const Case& c : cases) {
        const Result r = run_cli(c.args);
        EXPECT_EQ(r.status, kExitOk) << r.err;
        EXPECT_EQ(r.out, c.expected);
    }
    ui::set_fixed_today(std::nullopt);
}

TEST(CliShow, PrintsOneLinePerDateAsThePanelShowsIt) {
    const Result ko = run_cli({"--denom", kFixtureDenom, "show", "2026-10-24", "2026-10-25"});
    ASSERT_EQ(ko.status, kExitOk) << ko.err;
    EXPECT_EQ(ko.out,
              "2026-10-24\t성령강림절 후 21주\t녹색\t\tA\tproper_25\t성령강림절 후 고유 25\t신명기 34:1-12\t"
              "시편 90:1-6, 13-17\t데살로니가전서 2:1-8\t마태복음 22:34-46\n"
              "2026-10-25\t성령강림절 후 22주\t붉은색\t종교개혁기념주일\tA\tproper_25\t성령강림절 후 고유 25\t"
              "신명기 34:1-12\t시편 90:1-6, 13-17\t데살로니가전서 2:1-8\t마태복음 22:34-46\n");

    const Result en = run_cli({"--denom", kFixtureDenom, "show", "2026-01-07", "--lang", "en"});
    ASSERT_EQ(en.status, kExitOk) << en.err;
    EXPECT_EQ(en.out, "2026-01-07\tOrdinary Time\tGreen\t\tA\tot_misc\t(No lectionary data)\t-\t-\t-\t-\n");

    const Result no_rcl =
        run_cli({"--denom", std::string(HARNOLY_FIXTURES_DIR) + "/denom/minimal.json", "show", "2026-12-25"});
    ASSERT_EQ(no_rcl.status, kExitOk) << no_rcl.err;
    EXPECT_EQ(no_rcl.out, "2026-12-25\t성탄절기\t흰색/금색\t성탄절\tB\tchristmas\t\t\t\t\t\n");
}

// With the shipped configuration and lectionary, English output must not leak
// Korean anywhere over whole church years.
TEST(CliShow, EnglishOutputHasNoHangulOverThreeYears) {
    const Result r = run_cli({"show", "2025-11-30", "2028-12-02", "--lang", "en"});
    ASSERT_EQ(r.status, kExitOk) << r.err;
    const QString text = QString::fromStdString(r.out);
    for (const QChar c : text) {
        ASSERT_FALSE(c.unicode() >= 0xAC00 && c.unicode() <= 0xD7A3) << "Hangul in: " << r.out.substr(0, 200);
    }
}

TEST(CliErrors, ReportOneLineAndTheRightStatus) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{}, kExitUsage, "no command given"},
        {{"frobnicate"}, kExitUsage, "unknown command 'frobnicate'"},
        {{"--verbose", "keydates", "2026"}, kExitUsage, "unknown option '--verbose'"},
        {{"keydates"}, kExitUsage, "keydates takes YEAR, got 0 argument(s)"},
        {{"keydates", "20x6"}, kExitUsage, "'20x6' is not a year"},
        {{"keydates", "0"}, kExitUsage, "year 0 is outside the supported range 1 to 9999"},
        {{"keydates", "10000"}, kExitUsage, "year 10000 is outside the supported range 1 to 9999"},
        {{"days", "2026-02-30", "2026-03-01"}, kExitUsage, "'2026-02-30' is not a date of the form YYYY-MM-DD"},
        {{"days", "2026-1-1", "2026-03-01"}, kExitUsage, "'2026-1-1' is not a date"},
        {{"days", "0000-12-31", "2026-03-01"}, kExitUsage, "outside the supported years 1 to 9999"},
        {{"days", "2026-03-02", "2026-03-01"}, kExitUsage, "TO 2026-03-01 lies before FROM 2026-03-02"},
        {{"days", "2026-03-01"}, kExitUsage, "days takes FROM TO"},
        {{"keydates", "2026", "--lang", "en"}, kExitUsage, "--lang does not apply to 'keydates'"},
        {{"--denom"}, kExitUsage, "--denom needs a value"},
        {{"day", "2026-04-05", "--lang", "fr"}, kExitUsage, "--lang takes ko or en, not 'fr'"},
        {{"day"}, kExitUsage, "day takes DATE"},
        {{"show", "2026-04-05", "2026-04-06", "2026-04-07"}, kExitUsage, "show takes FROM [TO]"},
        {{"--denom", "/nonexistent/denom.json", "keydates", "2026"}, kExitData, "/nonexistent/denom.json"},
        {{"--denom", std::string(HARNOLY_FIXTURES_DIR) + "/denom", "keydates", "2026"}, kExitData, "denom"},
    };
    for (const Case& c : cases) {
        const Result r = run_cli(c.args);
        std::string joined;
        for (const std::string& a : c.args) joined += a + ' ';
        EXPECT_EQ(r.status, c.status) << joined;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << joined << "-> " << r.err;
        EXPECT_EQ(r.err.rfind("harnoly-cli: ", 0), 0u) << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
        EXPECT_TRUE(r.out.empty()) << joined;
    }
}

TEST(CliHelp, DocumentsEveryCommandAndOption) {
    const Result r = run_cli({"--help"});
    EXPECT_EQ(r.status, kExitOk);
    for (const char* word : {"keydates YEAR", "days FROM TO", "day DATE", "show FROM [TO]", "--denom FILE",
                             "--lang ko|en", "--version", "Exit status"}) {
        EXPECT_NE(r.out.find(word), std::string::npos) << word;
    }
}

// The version needs no configuration: a missing --denom file is not read.
TEST(CliVersion, PrintsTheBuildVersionWithoutReadingData) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--version"}, {"--denom", "/nonexistent/denom.json", "--version", "keydates"}}) {
        const Result r = run_cli(args);
        EXPECT_EQ(r.status, kExitOk) << r.err;
        EXPECT_TRUE(r.err.empty()) << r.err;
        ASSERT_FALSE(lines_of(r.out).empty());
        EXPECT_EQ(lines_of(r.out).front(), "harnoly-cli " HARNOLY_EXPECTED_VERSION);
    }
}

}  // namespace
}  // namespace harnoly::cli
