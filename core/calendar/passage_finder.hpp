// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The Bible references written in free text, such as a sermon's title and
// text: "요한복음 20:11-18", "요 20:1-18", "John 20", "창 12:1-9",
// "시편 23편", "로마서 8장 28절", with chapter ranges and lists of verses.
#pragma once

#include "core/calendar/scripture.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace harnoly::scripture {

// At most this many passages are taken from one text; the rest is ignored.
inline constexpr std::size_t kMaxFoundPassages = 256;

// The chapters of each book, in canon order (bible::kBooks).
int chapter_count(int book);

// Every reference in `text`, in the order written. A book's full name may
// stand with a chapter alone ("John 20"); a short form needs a verse
// ("요 20:1"), since "요일 3" or "고전 13" are also plain words. Times and
// dates ("3:16 PM", "오후 3:16", "12/25") and chapters or verses the book does
// not have are not references. Never throws.
std::vector<Passage> find_passages(std::string_view text);

// A book alone ("로마서", "Romans": the whole book) or one passage of it
// ("로마서 1-8", "Rom 5:1-11"); nothing when `text` is neither.
std::optional<Passage> parse_book_or_passage(std::string_view text);

// A passage as the lectionary writes it, with the Korean book name:
// "요한복음 20:11-18", "요한복음 20", "요한복음 20-21", "창세기 1:1-2:3".
std::string passage_text(const Passage& p);

}  // namespace harnoly::scripture
