// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The options harnoly answers before starting; all others are left to Qt.
#include "ui/app/app_options.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace harnoly::ui {
namespace {

// One command line and its expected answer. A `status` of `std::nullopt` means the option was not
// answered and the program goes on to start.
struct Case {
    std::vector<std::string> args;
    std::optional<int> status;
    std::string first_line;  // empty: nothing printed
};

TEST(AppOptions, AnswersHelpAndVersionAndLeavesTheRestToTheProgram) {
    // Help wins even when --version comes first, --version is found behind arguments meant for Qt,
    // and -version with one dash is left alone.
    const std::vector<Case> cases{
        {{"--help"}, 0, "Usage: harnoly [OPTION]..."},
        {{"-h"}, 0, "Usage: harnoly [OPTION]..."},
        {{"--version"}, 0, "harnoly " HARNOLY_EXPECTED_VERSION},
        {{"-platform", "offscreen", "--version"}, 0, "harnoly " HARNOLY_EXPECTED_VERSION},
        {{"--version", "--help"}, 0, "Usage: harnoly [OPTION]..."},
        {{}, std::nullopt, ""},
        {{"-platform", "offscreen"}, std::nullopt, ""},
        {{"-version"}, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        EXPECT_EQ(answer_info_option(c.args, out), c.status) << testing::PrintToString(c.args);
        const std::string text = out.str();
        // Without a newline `find` gives `npos`, and `substr` then takes the whole text.
        EXPECT_EQ(text.substr(0, text.find('\n')), c.first_line) << testing::PrintToString(c.args);
    }
}

TEST(AppOptions, VersionNamesTheLicence) {
    std::ostringstream out;
    answer_info_option({"--version"}, out);
    // The leading newline in the searched text makes the licence start a line of its own, below
    // the version line.
    EXPECT_NE(out.str().find("\nLicense GPL-3.0-or-later: GNU GPL version 3 or later"), std::string::npos)
        << out.str();
}

}  // namespace
}  // namespace harnoly::ui
