// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// harnoly-cli history and coverage over a records file.
#include "cli/cli.hpp"

#include "core/records/database.hpp"
#include "tests/cli/run_cli.hpp"
#include "tests/support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace harnoly::cli {
namespace {

using date::make;
using test_support::run_cli;

const std::string kShippedDenom = std::string(HARNOLY_DATA_DIR) + "/denom.json";

// Four sermons serve both commands: two on Easter Days, one on another Sunday whose text names a
// passage, and one for the count of books.
class CliHistory : public ::testing::Test {
protected:
    void SetUp() override {
        database::setup(dir_.path() / "data");
        database::init_db();
        // The tab in the title has to come out as a blank, since tabs separate the columns.
        database::save_sermon(make(2024, 3, 31), "빈 무덤\t앞에서", "막 16:1-8");
        database::save_sermon(make(2021, 4, 4), "부활의 아침", "");
        database::save_sermon(make(2025, 8, 10), "막달라 마리아", "본문: 요한복음 20:11-18");
        // Two verses of one book and a "PM" that makes the last look like a time of day. The
        // coverage test expects Romans to count 1 for this sermon, not 2.
        database::save_sermon(make(2025, 8, 17), "믿음", "로마서 8:28, 3:16 PM");
    }

    test_support::Result cli(std::vector<std::string> args) const {
        args.insert(args.begin(), {"--denom", kShippedDenom});
        args.insert(args.end(), {"--db", database::db_path().string()});
        return run_cli(args);
    }

    test_support::TempDir dir_;
};

TEST_F(CliHistory, ListsTheEastersByKeyThenTheSharedGospel) {
    // Sermons on the same readings come first, newest first. The one that only shares a passage
    // follows, although 2025 is later than both. Each row names the sermon's own day, not the day
    // asked about.
    const auto ko = cli({"history", "2027-03-28"});
    ASSERT_EQ(ko.status, kExitOk) << ko.err;
    EXPECT_EQ(ko.out,
              "2024-03-31\tsame readings\t부활주일\t빈 무덤 앞에서\n"
              "2021-04-04\tsame readings\t부활주일\t부활의 아침\n"
              "2025-08-10\tshared passage 요한복음 20:11-18\t성령강림절 후 9주일\t막달라 마리아\n");
    EXPECT_EQ(cli({"history", "2027-03-28", "--lang", "en"}).out,
              "2024-03-31\tsame readings\tEaster Sunday\t빈 무덤 앞에서\n"
              "2021-04-04\tsame readings\tEaster Sunday\t부활의 아침\n"
              "2025-08-10\tshared passage John 20:11-18\t9th Sunday after Pentecost\t막달라 마리아\n");
    EXPECT_EQ(cli({"history", "2027-03-30"}).out, "");  // a Tuesday of no feast
}

TEST_F(CliHistory, CoverageCountsEachBook) {
    const auto r = cli({"coverage", "2024", "2025", "--lang", "en"});
    ASSERT_EQ(r.status, kExitOk) << r.err;
    // One line for each of the 66 books, those never preached on included.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 66);
    // Mark is 1 for the sermon on 막 16:1-8 alone: the title "막달라 마리아" starts with the same
    // syllable but is no reference.
    EXPECT_NE(r.out.find("\nMark\t1\nLuke\t0\nJohn\t1\nActs\t0\nRomans\t1\n"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.substr(0, 10), "Genesis\t0\n");
    // Refused in turn: a missing end year, years in the wrong order, a span that is too wide, and
    // a day February does not have.
    EXPECT_EQ(cli({"coverage", "2025"}).status, kExitUsage);
    EXPECT_EQ(cli({"coverage", "2025", "2024"}).status, kExitUsage);
    EXPECT_EQ(cli({"coverage", "1", "9999"}).status, kExitUsage);
    EXPECT_EQ(cli({"history", "2027-02-30"}).status, kExitUsage);
}

}  // namespace
}  // namespace harnoly::cli
