// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/calendar/reading_text.hpp"

#include "core/calendar/bible_books.hpp"

#include <algorithm>
#include <vector>

namespace harnoly::names {
namespace {

// Picks the label for a lectionary reading and builds the text shown for it. Both choices rest on
// the Korean source: book_of takes the name a part opens with, which is compared with the Old
// Testament names for the label and tells a continued reading from an alternative one.
// reading_text translates the names first, then join_alternatives pairs Korean and shown parts by
// position.
std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The book name a part of a reading opens with: the text before the first
// space (one-word Korean names), or nothing when it opens with verses.
std::string_view book_of(std::string_view part) {
    part = trim(part);
    if (part.empty() || (part.front() >= '0' && part.front() <= '9') || part.front() == '(')
        return {};
    return part.substr(0, part.find(' '));
}

// The parts are views into `text`, which must outlive them. Even an empty text gives one part, so
// join_alternatives can take parts.front().
std::vector<std::string_view> split(std::string_view text) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(';', start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

}  // namespace

bool opens_with_old_testament(std::string_view korean) {
    const std::string_view book = book_of(korean);
    return std::ranges::any_of(
        bible::kBooks, [book](const bible::Book& known) { return known.old_testament && known.ko == book; });
}

std::string_view first_reading_field(std::string_view korean) {
    return korean.empty() || opens_with_old_testament(korean) ? "ot" : "first_reading";
}

std::string_view reading_label(std::string_view field, std::string_view korean, Lang lang) {
    return label_text(field == "ot" ? first_reading_field(korean) : field, lang);
}

std::string join_alternatives(std::string_view korean, std::string_view shown, std::string_view or_word) {
    const std::vector<std::string_view> raw = split(korean);
    const std::vector<std::string_view> parts = split(shown);
    if (raw.size() != parts.size())
        return std::string(shown);
    std::string joined(parts.front());
    for (std::size_t i = 1; i < parts.size(); ++i) {
        // The Korean part decides, because an English name such as "1 Corinthians" opens with a
        // digit and would pass for verses.
        if (book_of(raw[i]).empty()) {
            joined += ';';
            joined += parts[i];
        } else {
            joined += or_word;
            // Trimmed because `or_word` brings its own spaces; the part after a kept ";" keeps its
            // leading space.
            joined += trim(parts[i]);
        }
    }
    return joined;
}

std::string_view or_word(Lang lang) { return lang == Lang::ko ? " 또는 " : " or "; }

std::string reading_text(std::string_view korean, Lang lang) {
    // Held in a string of its own, so the views join_alternatives cuts from it stay valid.
    const std::string shown = lang == Lang::en ? bible::english_book_names(korean) : std::string(korean);
    return join_alternatives(korean, shown, or_word(lang));
}

}  // namespace harnoly::names
