// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/exchange/markdown_text.hpp"

#include <algorithm>

namespace harnoly::markdown {
namespace {

constexpr std::size_t kMaxIndent = 3;  // four spaces make a code block, which is safe

bool is_line_break(char c) { return c == '\n' || c == '\r'; }

// "<h1" to "<h6" (any case) ending the text or followed by a space, "/" or ">".
bool opens_html_heading(std::string_view text) {
    if (text.size() < 3 || text[0] != '<' || (text[1] != 'h' && text[1] != 'H') || text[2] < '1' ||
        text[2] > '6')
        return false;
    return text.size() == 3 || text[3] == ' ' || text[3] == '\t' || text[3] == '/' || text[3] == '>';
}

// Where a backslash goes in `line` (without its line break), or npos.
std::size_t escape_at(std::string_view line) {
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string_view::npos || start > kMaxIndent)
        return std::string_view::npos;
    const char first = line[start];
    if (first == '#' || opens_html_heading(line.substr(start)))
        return start;
    if (first != '=' && first != '-' && first != '+')
        return std::string_view::npos;
    std::string_view rest = line.substr(start);
    rest.remove_suffix(rest.size() - (rest.find_last_not_of(" \t") + 1));
    return std::all_of(rest.begin(), rest.end(), [first](char c) { return c == first; })
               ? start
               : std::string_view::npos;
}

}  // namespace

std::string block(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t begin = 0;
    while (begin <= text.size()) {
        std::size_t end = begin;
        while (end < text.size() && !is_line_break(text[end]))
            ++end;
        const std::string_view line = text.substr(begin, end - begin);
        const std::size_t at = escape_at(line);
        if (at == std::string_view::npos) {
            out += line;
        } else {
            out += line.substr(0, at);
            out += '\\';
            out += line.substr(at);
        }
        if (end == text.size())
            break;
        // The line break as stored: CR LF stays one.
        const std::size_t next = text.substr(end, 2) == "\r\n" ? end + 2 : end + 1;
        out += text.substr(end, next - end);
        begin = next;
    }
    return out;
}

std::string heading_part(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;  // CR LF is one break
        out += is_line_break(text[i]) ? ' ' : text[i];
    }
    const std::size_t kept = out.find_last_not_of(" \t");
    if (kept == std::string::npos || out[kept] != '#')
        return out;
    const std::size_t run = out.find_last_not_of('#', kept);
    // The closing mark is a run of "#" after a space, or the whole text.
    if (run == std::string::npos || out[run] == ' ' || out[run] == '\t')
        out.insert(run == std::string::npos ? 0 : run + 1, 1, '\\');
    return out;
}

}  // namespace harnoly::markdown
