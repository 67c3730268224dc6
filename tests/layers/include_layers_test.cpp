// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The program's folders from the bottom up. A file may include its own
// folder's headers and those of folders below it, never one above: data flows
// one way, and a lower library links without the higher ones.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The one place the order is written.
constexpr std::array<std::string_view, 15> kFolders{
    "core/system",   "core/json",  "core/calendar", "core/korean", "core/records",
    "core/exchange", "text",       "palette",       "print",       "cli",
    "ui/parts",      "ui/dialogs", "ui/window",     "ui/app",      "main.cpp",
};

// The place in kFolders of the folder that holds `path` (relative to the
// source root); none for a path outside the program's code.
std::optional<std::size_t> rank_of(std::string_view path) {
    for (std::size_t i = 0; i < kFolders.size(); ++i) {
        const std::string_view folder = kFolders[i];
        if (path == folder ||
            (path.starts_with(folder) && path.size() > folder.size() && path[folder.size()] == '/'))
            return i;
    }
    return std::nullopt;
}

struct Climb {
    std::string file;
    int line;
    std::string included;
};

// Why the include of `included` by `file` breaks the order, or empty.
std::string fault(std::string_view file, std::string_view included) {
    const auto from = rank_of(file);
    const auto to = rank_of(included);
    if (!to)
        return "names no folder of the program";
    if (*to > *from)
        return "climbs from " + std::string(kFolders[*from]) + " to " + std::string(kFolders[*to]);
    return {};
}

std::vector<std::string> faults_in(const fs::path& root, const fs::path& file) {
    static const std::regex include_line(R"(^\s*#\s*include\s*"([^"]+)\")");
    const std::string relative = file.lexically_relative(root).generic_string();
    std::ifstream in(file);
    std::vector<std::string> found;
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        std::smatch m;
        if (!std::regex_search(text, m, include_line))
            continue;
        if (const std::string why = fault(relative, m[1].str()); !why.empty())
            found.push_back(relative + ":" + std::to_string(line) + ": \"" + m[1].str() + "\" " + why);
    }
    return found;
}

TEST(IncludeLayers, TheRuleTellsAClimbFromAStepDownOrAcross) {
    struct Case {
        std::string_view file;
        std::string_view included;
        bool allowed;
    };
    const Case cases[] = {
        {"core/calendar/denom.cpp", "core/json/json_file.hpp", true},
        {"core/calendar/denom.cpp", "core/calendar/easter.hpp", true},
        {"core/json/json_file.cpp", "core/calendar/date.hpp", false},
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
    for (const Case& c : cases)
        EXPECT_EQ(fault(c.file, c.included).empty(), c.allowed) << c.file << " includes " << c.included;
}

TEST(IncludeLayers, NoFileOfTheProgramIncludesAFolderAboveItsOwn) {
    const fs::path root = HARNOLY_SOURCE_DIR;
    std::vector<std::string> found;
    std::size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const fs::path& path = entry.path();
        const std::string ext = path.extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".hpp"))
            continue;
        if (!rank_of(path.lexically_relative(root).generic_string()))
            continue;  // tests, benchmarks, tools and build trees
        ++files;
        for (std::string& f : faults_in(root, path))
            found.push_back(std::move(f));
    }
    EXPECT_GT(files, 100u) << "the walk found too few of the program's files under " << root;
    for (const std::string& f : found)
        ADD_FAILURE() << f;
}

}  // namespace
