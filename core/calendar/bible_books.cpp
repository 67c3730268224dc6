// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/calendar/bible_books.hpp"

#include <algorithm>
#include <vector>

namespace harnoly::bible {
namespace {

// Longest Korean name first, so that 예레미야애가 is replaced before 예레미야.
const std::vector<const Book*>& longest_korean_first() {
    static const std::vector<const Book*> books = [] {
        std::vector<const Book*> sorted;
        for (const Book& book : kBooks)
            sorted.push_back(&book);
        std::ranges::stable_sort(sorted, std::greater<>{}, [](const Book* b) { return b->ko.size(); });
        return sorted;
    }();
    return books;
}

}  // namespace

std::string english_book_names(std::string_view text) {
    std::string rendered(text);
    for (const Book* book : longest_korean_first()) {
        for (auto at = rendered.find(book->ko); at != std::string::npos; at = rendered.find(book->ko, at)) {
            rendered.replace(at, book->ko.size(), book->en);
            at += book->en.size();
        }
    }
    return rendered;
}

}  // namespace harnoly::bible
