// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// show, days and lunar write day by day: what they write stays byte for byte
// what harnoly-cli wrote before they streamed. The files in
// tests/fixtures/cli_output were written by that harnoly-cli (commit
// c2505af), each from the runs its case lists, one after another; the show
// files since took in two changes alone, checked column by column: every
// Sunday's name, and "또는" / "or" between alternative readings.
#include "cli/cli.hpp"
#include "tests/cli/run_cli.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace harnoly::cli {
namespace {

using test_support::Result;
using test_support::run_cli;

const std::string kFixtures = HARNOLY_FIXTURES_DIR;
const std::string kSpecial = kFixtures + "/denom/special_2026.json";
const std::string kMinimal = kFixtures + "/denom/minimal.json";

std::string read_fixture(const std::string& name) {
    std::ifstream in(kFixtures + "/cli_output/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Case {
    const char* fixture;
    std::vector<std::vector<std::string>> runs;
};

class CliStreamed : public ::testing::TestWithParam<Case> {};

TEST_P(CliStreamed, WritesWhatItWroteBefore) {
    const Case& c = GetParam();
    std::string written;
    for (const std::vector<std::string>& args : c.runs) {
        const Result r = run_cli(args);
        ASSERT_EQ(r.status, kExitOk) << r.err;
        EXPECT_EQ(r.err, "");
        written += r.out;
    }
    const std::string before = read_fixture(c.fixture);
    ASSERT_FALSE(before.empty()) << c.fixture;
    EXPECT_EQ(written, before) << c.fixture;
}

INSTANTIATE_TEST_SUITE_P(
    Commands, CliStreamed,
    ::testing::Values(
        // A church year with special Sundays on feasts, the lunar new year and Chuseok.
        Case{"show_2026_ko.tsv", {{"--denom", kSpecial, "show", "2026-01-01", "2026-12-31"}}},
        Case{"show_en.tsv",
             {{"--denom", kSpecial, "show", "2026-03-25", "2026-06-05", "--lang", "en"},
              {"--denom", kSpecial, "show", "2026-11-20", "2027-01-10", "--lang", "en"}}},
        // No readings: the reading fields stay empty.
        Case{"show_minimal.tsv", {{"--denom", kMinimal, "show", "2026-12-20", "2027-01-10"}}},
        // The first and last years, and both ends of the lunar tables.
        Case{"show_edges.tsv",
             {{"--denom", kSpecial, "show", "0001-01-01", "0001-01-10"},
              {"--denom", kSpecial, "show", "1899-12-28", "1900-02-02", "--lang", "en"},
              {"--denom", kSpecial, "show", "2100-12-28", "2101-01-03"},
              {"--denom", kSpecial, "show", "9999-12-25", "9999-12-31", "--lang", "en"}}},
        Case{"days.tsv",
             {{"--denom", kSpecial, "days", "2025-11-25", "2027-01-05"},
              {"--denom", kSpecial, "days", "0001-01-01", "0001-01-10"},
              {"--denom", kSpecial, "days", "9999-12-25", "9999-12-31"}}},
        // A leap month (윤6월 2025) and the tables' ends.
        Case{"lunar.tsv",
             {{"lunar", "1899-12-25", "1900-02-05"},
              {"lunar", "2025-07-20", "2025-09-25"},
              {"lunar", "2100-12-20", "2101-01-05"}}}),
    [](const ::testing::TestParamInfo<Case>& info) {
        std::string name = info.param.fixture;
        for (char& ch : name) {
            if (ch == '.')
                ch = '_';
        }
        return name;
    });

}  // namespace
}  // namespace harnoly::cli
