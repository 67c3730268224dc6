#include "cli/cli.hpp"

#include "core/date.hpp"
#include "core/easter.hpp"
#include "core/liturgical.hpp"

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
                             "--lang ko|en", "Exit status"}) {
        EXPECT_NE(r.out.find(word), std::string::npos) << word;
    }
}

}  // namespace
}  // namespace harnoly::cli
