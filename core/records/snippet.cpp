// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/records/snippet.hpp"

#include <algorithm>
#include <vector>

namespace harnoly::snippet {
namespace {

// Cuts a short line out of a longer text and puts markers around a match. Searching works in
// bytes, but positions and widths are in code points, so both around and marked first build a
// table of code point offsets and use it to convert. The positions around returns count into its
// own snippet, so marked must be given that snippet, not the full text.
constexpr std::string_view kCut = "…";

// Bytes of multi-byte characters pass through unchanged and lengths stay the same, so offsets
// found this way fit the original text.
char ascii_lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool is_continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The byte offset of each code point of `text`, and the size of `text` last.
std::vector<std::size_t> code_point_starts(std::string_view text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!is_continuation(text[i]))
            starts.push_back(i);
    }
    // The extra entry makes the index one past the last code point valid, so a range may end at
    // starts[total]. An empty text gives just {0}.
    starts.push_back(text.size());
    return starts;
}

std::size_t code_points(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return !is_continuation(c); }));
}

}  // namespace

std::optional<std::size_t> find_ignoring_ascii_case(std::string_view text, std::string_view query) {
    // std::search would report an empty query as found at 0.
    if (query.empty())
        return std::nullopt;
    const auto it = std::search(text.begin(), text.end(), query.begin(), query.end(),
                                [](char a, char b) { return ascii_lower(a) == ascii_lower(b); });
    if (it == text.end())
        return std::nullopt;
    return static_cast<std::size_t>(it - text.begin());
}

Snippet around(std::string_view text, std::string_view query) {
    const std::vector<std::size_t> starts = code_point_starts(text);
    const std::size_t total = starts.size() - 1;
    const std::optional<std::size_t> at = find_ignoring_ascii_case(text, query);
    std::size_t match = 0;
    std::size_t length = 0;
    if (at) {
        // A well-formed query only matches from the start of a code point.
        match =
            static_cast<std::size_t>(std::lower_bound(starts.begin(), starts.end(), *at) - starts.begin());
        length = code_points(query);
    }
    const std::size_t first = match > kBefore ? match - kBefore : 0;
    // A match longer than the window is still shown whole. With 200 code points and a match of 5
    // at 50, first is 20 and last is 120; a match of 120 would move last to 170.
    const std::size_t last = std::min(total, std::max(match + length, first + kWidth));

    Snippet result;
    if (first > 0)
        result.text = kCut;
    // Each break becomes one space, so code point counts hold.
    for (char c : text.substr(starts[first], starts[last] - starts[first])) {
        result.text += (c == '\n' || c == '\r' || c == '\t') ? ' ' : c;
    }
    if (last < total)
        result.text += kCut;
    // The leading cut mark is one code point: the match at 50 with first at 20 lands at 31.
    result.match_start = match - first + (first > 0 ? 1 : 0);
    result.match_length = length;
    return result;
}

std::string marked(std::string_view text, std::size_t start, std::size_t length, std::string_view open,
                   std::string_view close) {
    const std::vector<std::size_t> starts = code_point_starts(text);
    const std::size_t total = starts.size() - 1;
    if (length == 0 || start >= total)
        return std::string(text);
    const std::size_t from = starts[start];
    // A range running past the end is cut off there.
    const std::size_t to = starts[std::min(total, start + length)];
    std::string out(text.substr(0, from));
    out.append(open).append(text.substr(from, to - from)).append(close).append(text.substr(to));
    return out;
}

}  // namespace harnoly::snippet
