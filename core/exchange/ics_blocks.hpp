// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The first look at an imported calendar file: its lines checked for form
// and nesting, and cut into its top-level components, each with the line
// it begins on, so that every later message can name a line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace harnoly::ics {

struct Block {
    std::string kind;  // "VEVENT", "VTIMEZONE", "VTODO", ...
    std::size_t line = 0;
    std::string text;  // BEGIN to END, lines ending in CR LF
};

// The components inside the file's VCALENDAR(s). Throws ImportError naming
// the line for a line without a name and a colon, a BEGIN without its END,
// an END without its BEGIN, nesting deeper than kMaxNesting, too many
// components, or content outside VCALENDAR.
std::vector<Block> cut_blocks(std::string_view text);

}  // namespace harnoly::ics
