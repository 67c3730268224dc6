// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Any bytes as a sermon's text: the reference finder never throws, takes at
// most its bound of passages, and every passage it gives is one the book has
// (a chapter within the book, verses in order). A crash, sanitizer report,
// exception or abort is a finding.
#include "core/calendar/bible_books.hpp"
#include "core/calendar/passage_finder.hpp"

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace {

using harnoly::scripture::Passage;

void check(const Passage& p) {
    const int chapters = harnoly::scripture::chapter_count(p.book);
    if (p.book < 0 || p.book >= static_cast<int>(harnoly::bible::kBooks.size()) || p.from_chapter < 1 ||
        p.to_chapter > chapters ||
        std::pair{p.from_chapter, p.from_verse} > std::pair{p.to_chapter, p.to_verse} || p.from_verse < 1)
        std::abort();
    if (harnoly::scripture::passage_text(p).empty())
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto found = harnoly::scripture::find_passages(text);
    if (found.size() > harnoly::scripture::kMaxFoundPassages)
        std::abort();
    for (const Passage& p : found)
        check(p);
    if (const auto one = harnoly::scripture::parse_book_or_passage(text))
        check(*one);
    return 0;
}
