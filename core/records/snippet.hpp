// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// A line of text around a match, for a list of search results.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace harnoly::snippet {

struct Snippet {
    std::string text;
    std::size_t match_start = 0;   // code points
    std::size_t match_length = 0;  // code points
};

// Code points shown before a match, and in the whole snippet unless the match
// itself is longer.
inline constexpr std::size_t kBefore = 30;
inline constexpr std::size_t kWidth = 100;

// Where `query` first occurs in `text` ignoring ASCII case, as a byte offset.
std::optional<std::size_t> find_ignoring_ascii_case(std::string_view text, std::string_view query);

// The part of `text` (UTF-8) around the first occurrence of `query`, on one
// line; the start of `text` with a match length of 0 when `query` is not found.
Snippet around(std::string_view text, std::string_view query);

// `text` with `open` before and `close` after the `length` code points from
// code point `start`; `text` unchanged when `length` is 0.
std::string marked(std::string_view text, std::size_t start, std::size_t length, std::string_view open,
                   std::string_view close);

}  // namespace harnoly::snippet
