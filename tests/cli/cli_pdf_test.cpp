// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// harnoly-cli pdf: the sheets as files, and bad input.
#include "cli/cli.hpp"
#include "tests/cli/run_cli.hpp"

#include "core/records/database.hpp"
#include "tests/support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace harnoly::cli {
namespace {

namespace fs = std::filesystem;

using test_support::Result;
using test_support::run_cli;

// Reads the first five bytes, enough for the "%PDF-" a PDF begins with. If the file is missing or
// shorter, the bytes not read stay '\0' and the comparison fails.
std::string head_of(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string head(5, '\0');
    in.read(head.data(), 5);
    return head;
}

// The store is set up but stays empty: the sheets have to come out for a church that has no
// records yet.
class CliPdf : public ::testing::Test {
protected:
    void SetUp() override {
        database::setup(dir_.path());
        database::init_db();
    }

    // Adds --denom and --db to each command, even to one that takes no --db. The keydates case
    // below relies on the -o being reported first.
    std::vector<std::string> args(std::vector<std::string> words) const {
        std::vector<std::string> all = {"--denom", std::string(HARNOLY_DATA_DIR) + "/denom.json"};
        all.insert(all.end(), words.begin(), words.end());
        all.insert(all.end(), {"--db", database::db_path().string()});
        return all;
    }

    test_support::TempDir dir_;
};

TEST_F(CliPdf, WritesBothSheetsAlsoAtTheEdgesOfTheYears) {
    // The output path must be the last word of each list, since the check below takes it from
    // words.back().
    for (const std::vector<std::string>& words : std::vector<std::vector<std::string>>{
             {"pdf", "month", "2026-04", "-o", (dir_.path() / "month.pdf").string()},
             // The grid of year 1's January begins on a day of year 0; 9999's December ends past 9999.
             {"pdf", "month", "0001-01", "-o", (dir_.path() / "first.pdf").string()},
             {"pdf", "month", "9999-12", "-o", (dir_.path() / "last.pdf").string()},
             {"pdf", "year", "2026", "--lang", "en", "-o", (dir_.path() / "year.pdf").string()}}) {
        const Result r = run_cli(args(words));
        ASSERT_EQ(r.status, kExitOk) << r.err;
        EXPECT_TRUE(r.out.empty());
        // The first bytes show that a PDF was written; what the sheet says is not looked at here.
        EXPECT_EQ(head_of(words.back()), "%PDF-");
    }
}

TEST_F(CliPdf, BadInputFailsWithOneLineAndWritesNothing) {
    const std::string file = (dir_.path() / "sheet.pdf").string();
    const std::string unwritable = (dir_.path() / "missing" / "sheet.pdf").string();
    struct Case {
        std::vector<std::string> words;
        int status;
        std::string message;
    };
    // The month must have two digits, so "2026-4" fails by its form and "2026-13" by its value.
    // Year 1 has a January to print, but its church year would begin in year 0, so the year sheet
    // refuses what the month sheet accepts.
    const Case cases[] = {
        {{"pdf", "month", "2026-13", "-o", file}, kExitUsage, "2026-13: there is no month 13"},
        {{"pdf", "month", "2026-4", "-o", file}, kExitUsage, "'2026-4' is not a month of the form YYYY-MM"},
        {{"pdf", "month", "0000-05", "-o", file}, kExitUsage, "outside the supported years 1 to 9999"},
        {{"pdf", "year", "10000", "-o", file}, kExitUsage, "outside the supported range 1 to 9999"},
        {{"pdf", "year", "1", "-o", file}, kExitUsage, "church year 1: it begins in year 0"},
        {{"pdf", "week", "2026", "-o", file},
         kExitUsage,
         "pdf takes month YYYY-MM, year YYYY or bulletin DATE"},
        {{"pdf", "year", "2026"}, kExitUsage, "pdf needs -o FILE"},
        {{"pdf", "year", "2026", "--events", "-o", file}, kExitUsage, "do not apply to 'pdf'"},
        {{"keydates", "2026", "-o", file}, kExitUsage, "-o does not apply to 'keydates'"},
        {{"pdf", "year", "2026", "-o", unwritable}, kExitData, unwritable},
    };
    // Every case must end in exactly one line on standard error that holds the expected words.
    for (const Case& c : cases) {
        const Result r = run_cli(args(c.words));
        EXPECT_EQ(r.status, c.status) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
    }
    // Checked once after the loop, as the cases share the path: whichever of them wrote a file
    // would be noticed here.
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(fs::exists(fs::path(unwritable).parent_path()));
}

}  // namespace
}  // namespace harnoly::cli
