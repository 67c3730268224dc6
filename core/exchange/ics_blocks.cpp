// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/exchange/ics_blocks.hpp"

#include "core/exchange/ics_import.hpp"

#include <algorithm>
#include <cctype>

namespace harnoly::ics {
namespace {

// Does not return, so callers go on as if their condition had been ruled out.
[[noreturn]] void fail(std::size_t line, const std::string& why) {
    throw ImportError("line " + std::to_string(line) + ": " + why);
}

// The cast through unsigned char matters, as toupper is undefined for negative char values. Kinds
// are compared in capitals, so "begin:vevent" opens a VEVENT.
std::string upper(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return out;
}

// The logical line's name before ':' or ';' (unfolded: its first physical line suffices).
bool has_name_and_colon(std::string_view line) {
    const std::size_t colon = line.find(':');
    // A missing ';' gives npos, the largest value, so min then picks the colon. "DTSTART;TZID=X:1"
    // has its name end at 7, and ";X:1" at 0, which is refused.
    const std::size_t end = std::min(colon, line.find(';'));
    if (colon == std::string_view::npos || end == 0)
        return false;
    return std::all_of(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(end),
                       [](unsigned char c) { return std::isalnum(c) || c == '-'; });
}

// Takes the lines in file order and tracks nesting by the size of `open`: 0 is outside a calendar,
// 1 directly inside VCALENDAR, 2 or more inside a component, whose text gathers in the last block.
struct Cutter {
    std::vector<Block> blocks;
    std::vector<std::pair<std::string, std::size_t>> open;  // kind and line of each BEGIN
    bool in_calendar = false;

    void begin(const std::string& kind, std::size_t number) {
        if (open.size() >= kMaxNesting)
            fail(number, "components nest deeper than " + std::to_string(kMaxNesting));
        if (open.empty() && kind != "VCALENDAR")
            fail(number, "BEGIN:" + kind + " outside a VCALENDAR");
        // The size is still that of the parent here. Only a component directly under VCALENDAR
        // starts a block; a VALARM inside a VEVENT stays in the event's text.
        if (open.size() == 1) {
            if (blocks.size() >= kMaxImportComponents)
                fail(number, "more than " + std::to_string(kMaxImportComponents) + " components");
            blocks.push_back({kind, number, {}});
        }
        open.emplace_back(kind, number);
    }

    void end(const std::string& kind, std::size_t number) {
        // An END must close the innermost BEGIN, so END:VEVENT while a VALARM is open is an error.
        if (open.empty() || open.back().first != kind) {
            fail(number,
                 "END:" + kind +
                     (open.empty() ? " without its BEGIN" : " where END:" + open.back().first + " belongs"));
        }
        open.pop_back();
    }

    void take(std::string_view line, std::size_t number) {
        // A line starting with a space or tab continues the one before. It is exempt from the name
        // check and never read as BEGIN or END, so folded text reading " END:VEVENT" closes
        // nothing.
        const bool continued = !line.empty() && (line.front() == ' ' || line.front() == '\t');
        // Blank lines pass only outside a calendar; inside one they fail the name check below.
        if (line.empty() && open.empty())
            return;
        if (!continued && !has_name_and_colon(line))
            fail(number, "not a line of the form NAME:VALUE");
        const std::string head = upper(line.substr(0, std::min<std::size_t>(line.size(), 6)));
        const bool begins = !continued && head == "BEGIN:", ends = !continued && head.starts_with("END:");
        const std::string kind = begins || ends ? upper(line.substr(begins ? 6 : 4)) : std::string();
        if (begins)
            begin(kind, number);
        if (open.empty())
            fail(number, "a line outside a VCALENDAR");
        // Placed after begin and before end, so that a block holds both its BEGIN and its END
        // line. Properties of the VCALENDAR itself, at depth 1, are checked but not copied.
        if (open.size() >= 2)
            blocks.back().text.append(line).append("\r\n");
        if (ends)
            end(kind, number);
    }
};

}  // namespace

std::vector<Block> cut_blocks(std::string_view text) {
    Cutter cutter;
    std::size_t number = 0;
    while (!text.empty()) {
        ++number;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The line break goes with its line, so a final one adds no empty line to the count.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        cutter.take(line, number);
    }
    // Names the innermost component left open, at the line of its BEGIN.
    if (!cutter.open.empty())
        fail(cutter.open.back().second, "BEGIN:" + cutter.open.back().first + " has no END");
    if (number == 0)
        fail(1, "the file is empty");
    return std::move(cutter.blocks);
}

}  // namespace harnoly::ics
