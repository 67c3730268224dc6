// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// No include climbs from a lower folder of the program to a higher one (the
// order is in program_files.hpp).
#include "tests/layers/program_files.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using harnoly::test::kFolders;
using harnoly::test::rank_of;

// Why the include of `included` by `file` breaks the order, or empty.
std::string fault(std::string_view file, std::string_view included) {
    // A rank is an index into kFolders, which runs from the bottom up, so a larger rank is a
    // higher folder.
    const auto from = rank_of(file);
    const auto to = rank_of(included);
    // Both ranks must be known before they are compared, as the comparison below dereferences
    // them. A file in an unlisted folder is at fault whatever it includes, so a new folder has to
    // be given its place in the order.
    if (!from)
        return "is in a folder the order does not list";
    // Included names are read from the source root, so a bare "ask.hpp" has no rank and ends here
    // even if the header lies beside the file.
    if (!to)
        return "names no folder of the program";
    // Equal ranks pass, so headers of the same folder are allowed. core/json (1) including
    // core/calendar (2) climbs; core/calendar including core/json steps down.
    if (*to > *from)
        return "climbs from " + std::string(kFolders[*from]) + " to " + std::string(kFolders[*to]);
    return {};
}

// The name in `#include "name"`, or empty for any other line.
std::string included_name(std::string_view line) {
    // Works on the parameter's own view by reference, so each call moves the start of what the
    // next check sees. The text behind the view is not changed.
    const auto skip_blanks = [&line] {
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
    };
    skip_blanks();
    if (!line.starts_with('#'))
        return {};
    line.remove_prefix(1);
    // The preprocessor allows blanks after the '#' too, so an indented "#  include" is still
    // recognised.
    skip_blanks();
    if (!line.starts_with("include"))
        return {};
    // 7 is the length of "include".
    line.remove_prefix(7);
    skip_blanks();
    // Names in angle brackets stop here with an empty result, so system and library headers are
    // not judged.
    if (!line.starts_with('"'))
        return {};
    line.remove_prefix(1);
    const auto end = line.find('"');
    // Without a closing quote the line counts as no include.
    return end == std::string_view::npos ? std::string() : std::string(line.substr(0, end));
}

std::vector<std::string> faults_in(const harnoly::test::ProgramFile& file) {
    std::ifstream in(file.path);
    std::vector<std::string> found;
    std::string text;
    // Counts from 1 and advances on each line read, also on those skipped below, so the number
    // matches the one an editor shows.
    for (int line = 1; std::getline(in, text); ++line) {
        const std::string included = included_name(text);
        if (included.empty())
            continue;
        if (const std::string why = fault(file.relative, included); !why.empty())
            found.push_back(file.relative + ":" + std::to_string(line) + ": \"" + included + "\" " + why);
    }
    return found;
}

TEST(IncludeLayers, TheRuleTellsAClimbFromAStepDownOrAcross) {
    struct Case {
        std::string_view file;
        std::string_view included;
        bool allowed;
    };
    // Covers steps down, within a folder and up, then paths with no rank: core/calendarx must not
    // pass for core/calendar, because rank_of wants a '/' right after the folder's name.
    const Case cases[] = {
        {"core/calendar/denom.cpp", "core/json/json_file.hpp", true},
        {"core/calendar/denom.cpp", "core/calendar/easter.hpp", true},
        {"core/json/json_file.cpp", "core/calendar/date.hpp", false},
        {"core/json/json_file.cpp", "core/system/file_kind.hpp", true},
        {"core/system/file_write.cpp", "core/json/json_file.hpp", false},
        {"core/records/events.cpp", "core/exchange/ics_events.hpp", false},
        {"print/month_sheet.cpp", "palette/theme.hpp", true},
        {"print/month_sheet.cpp", "ui/parts/sheets.hpp", false},
        {"palette/theme.cpp", "print/sheet_page.hpp", false},
        {"cli/commands.cpp", "ui/window/main_window.hpp", false},
        {"ui/window/main_window.cpp", "ui/dialogs/search_dialog.hpp", true},
        {"ui/dialogs/event_dialog.cpp", "ui/window/detail_panel.hpp", false},
        {"ui/window/main_window.cpp", "ui/app/app_main.hpp", false},
        {"ui/app/app_main.cpp", "ui/window/main_window.hpp", true},
        {"main.cpp", "ui/app/app_main.hpp", true},
        {"core/calendarx/a.cpp", "core/calendar/date.hpp", false},  // an unlisted folder
        {"text/lang.cpp", "tests/support/temp_dir.hpp", false},
        {"ui/parts/ask.cpp", "ask.hpp", false},  // a bare name hides its folder
    };
    // Only whether there is a reason is compared, so the wording of the messages can change
    // freely.
    for (const Case& c : cases)
        EXPECT_EQ(fault(c.file, c.included).empty(), c.allowed) << c.file << " includes " << c.included;
}

TEST(IncludeLayers, NoFileOfTheProgramIncludesAFolderAboveItsOwn) {
    const auto files = harnoly::test::program_files();
    // With an empty list the loop below would pass without judging anything, so the test stops
    // here first.
    ASSERT_GT(files.size(), 100u) << "the walk found too few of the program's files under "
                                  << HARNOLY_SOURCE_DIR;
    for (const auto& file : files)
        for (const std::string& f : faults_in(file))
            ADD_FAILURE() << f;
}

}  // namespace
