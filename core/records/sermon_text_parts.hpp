// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Pieces of SQL and text the preaching history's lookups share.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace harnoly::database::sermon_parts {

// A sermon row with something written in its title or text.
inline constexpr const char* kWrittenCondition =
    "(trim(coalesce(title, ''), ' ' || char(9, 10, 13)) <> ''"
    " OR trim(coalesce(text, ''), ' ' || char(9, 10, 13)) <> '')";

// Enough of the text for its first line; a long sermon is not read whole.
inline constexpr const char* kTextHead = "substr(coalesce(s.text, ''), 1, 2000)";

// Chapter and verse as one number, in SQL over sermon_passages p and in code.
inline constexpr const char* kStartPosition = "(p.from_chapter * 10000 + p.from_verse)";
inline constexpr const char* kEndPosition = "(p.to_chapter * 10000 + p.to_verse)";
constexpr std::int64_t position(int chapter, int verse) { return chapter * std::int64_t{10000} + verse; }

// The first line holding more than white space, trimmed, at most `limit` code points.
std::string first_line(std::string_view text, std::size_t limit = 120);

}  // namespace harnoly::database::sermon_parts
