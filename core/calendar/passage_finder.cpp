// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/calendar/passage_finder.hpp"

#include "core/calendar/bible_books.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace harnoly::scripture {
namespace {

// Finds Bible references in free text, turns them into Passage values and writes a Passage back as
// text. The scan tries each position where a word can start: it looks up a book name, rewrites the
// chapter and verse text after it into one normalized form, lets parse_reading read that, and
// keeps the passages whose chapters and verses are in range. Parsing a whole string goes through
// the same reference reader, after first trying the string as a bare book name. The only state
// kept between calls is a name table, built on first use and only read afterwards.
constexpr std::array<int, 66> kChapters{50, 40,  27, 36, 34, 24, 21, 4,  31, 24, 22, 25, 29, 36, 10, 13, 10,
                                        42, 150, 31, 12, 8,  66, 52, 5,  48, 12, 14, 3,  9,  1,  4,  7,  3,
                                        3,  3,   2,  14, 4,  28, 16, 24, 21, 28, 16, 16, 13, 6,  6,  4,  4,
                                        5,  3,   6,  4,  3,  1,  13, 5,  5,  3,  5,  1,  1,  1,  22};
// Checks the count alone. The rows must also stand in the order of kBooks, because one book number
// indexes both tables.
static_assert(kChapters.size() == bible::kBooks.size());

// No chapter holds more verses (Psalm 119 has 176).
constexpr int kMaxVerse = 176;

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The code point starting at `at` (or 0xFFFD for a broken sequence) and its length.
std::pair<std::uint32_t, std::size_t> code_point_at(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // A stray continuation byte (0x80 to 0xBF) gets length 1 here and comes out as 0xFFFD below.
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (length == 1 || at + length > text.size())
        return {lead < 0x80 ? lead : 0xFFFD, 1};
    // Keeps the lead byte's payload bits. For the three bytes EC 9E A5 the mask is 0x0F, leaving
    // 0xC; adding 0x1E and then 0x25, six bits at a time, gives U+C7A5.
    std::uint32_t value = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i)
        value = (value << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    return {value, length};
}

// Letters and digits join a word; a book's name must not start or end inside one.
bool is_word_code_point(std::uint32_t c) {
    // Beyond ASCII this takes accented Latin and Hangul. 0xFFFD is in none of the ranges, so a
    // broken byte in front of a name does not hide the name.
    return c < 0x80 ? is_digit(static_cast<char>(c)) || is_ascii_letter(static_cast<char>(c))
                    : (c >= 0xC0 && c <= 0x24F) || (c >= 0x1100 && c <= 0x11FF) ||
                          (c >= 0x3130 && c <= 0x318F) || (c >= 0xAC00 && c <= 0xD7AF);
}

bool word_before(std::string_view text, std::size_t at) {
    if (at == 0)
        return false;
    // Backs up over continuation bytes to the lead byte, so that a multi-byte character before the
    // name is decoded whole.
    std::size_t start = at - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
        --start;
    return is_word_code_point(code_point_at(text, start).first);
}

bool starts_with(std::string_view text, std::size_t at, std::string_view word) {
    return !word.empty() && text.substr(at, word.size()) == word;
}

// `book` is -1 when nothing matched and `length` counts bytes. `short_form` marks a name that
// reference_at accepts only together with a verse.
struct NameMatch {
    int book = -1;
    std::size_t length = 0;
    bool short_form = false;
};

// A name that ends the text does not fit. reference_at relies on this when it reads the byte after
// the name without a bounds check.
bool fits_after_name(std::string_view text, std::size_t end) {
    return end < text.size() && (text[end] == ' ' || text[end] == '.' || is_digit(text[end]));
}

struct Name {
    std::string_view text;
    int book;
    bool short_form;
};

// Every name and short form by its first code point, so a position is
// compared only with the names that could start there.
const std::unordered_map<std::uint32_t, std::vector<Name>>& names_by_first_code_point() {
    // A static local is initialized once, even when several threads make the first call together.
    static const auto table = [] {
        std::unordered_map<std::uint32_t, std::vector<Name>> names;
        const auto add = [&](std::string_view name, int book, bool short_form) {
            // code_point_at reads byte 0, so an empty name must be kept out.
            if (!name.empty())
                names[code_point_at(name, 0).first].push_back({name, book, short_form});
        };
        for (int i = 0; i < static_cast<int>(bible::kBooks.size()); ++i) {
            const bible::Book& book = bible::kBooks[static_cast<std::size_t>(i)];
            add(book.ko, i, false);
            add(book.en, i, false);
            add(book.ko_short, i, true);
            // Short English forms of three letters and more are safe alone ("Gen 12", "Rom 8").
            for (const std::string_view name : book.en_short)
                add(name, i, name.size() < 3);
        }
        return names;
    }();
    return table;
}

// The longest name or short form written exactly at `at` and followed by a
// space, a full stop or a digit.
NameMatch name_at(std::string_view text, std::size_t at) {
    NameMatch best;
    const auto& table = names_by_first_code_point();
    const auto candidates = table.find(code_point_at(text, at).first);
    if (candidates == table.end())
        return best;
    for (const Name& name : candidates->second) {
        // A candidate must be strictly longer to replace the best one. When two entries share a
        // spelling, the one added first wins: the earlier book, and within a book the full name
        // before its short forms.
        if (name.text.size() > best.length && starts_with(text, at, name.text) &&
            fits_after_name(text, at + name.text.size()))
            best = {name.book, name.text.size(), name.short_form};
    }
    return best;
}

// Skips only the space character, so a tab or line break ends a reference. The result may be
// text.size(), which callers check before reading.
std::size_t skip_spaces(std::string_view text, std::size_t at) {
    while (at < text.size() && text[at] == ' ')
        ++at;
    return at;
}

// The Korean markers of chapter and verse: "20장 11절", "시편 23편".
constexpr std::string_view kChapterMark = "장";
constexpr std::string_view kPsalmMark = "편";
constexpr std::string_view kVerseMark = "절";
constexpr std::array<std::string_view, 4> kDashes{"-", "~", "\u2013", "\u2014"};

// The reference text after a book's name, rewritten in the lectionary's
// form ("20:11-18, 21") for parse_reading.
struct Body {
    std::string normalized;
    // Counts bytes in the scanned text, not in `normalized`, whose length can differ.
    std::size_t end = 0;
    // Set by the first verse and kept for the later items of the list.
    bool has_verse = false;
};

// Up to three digits and a verse part letter ("15a"); nothing else.
std::optional<std::size_t> scan_number(std::string_view text, std::size_t at, std::string& out) {
    std::size_t i = at;
    // Reads up to four digits so that a longer run shows itself: "119" passes, while "2024" stops
    // at four and is refused instead of being cut to "202".
    while (i < text.size() && is_digit(text[i]) && i - at < 4)
        ++i;
    if (i == at || i - at > 3)
        return std::nullopt;
    // The letter is taken only when no other letter follows. "15a" is read whole, but "16am" stops
    // after 16, and spoiled_by_what_follows then sees the "a".
    if (i < text.size() && text[i] >= 'a' && text[i] <= 'c' &&
        !(i + 1 < text.size() && is_ascii_letter(text[i + 1])))
        ++i;
    out.append(text.substr(at, i - at));
    return i;
}

std::size_t skip_mark(std::string_view text, std::size_t at, std::string_view mark) {
    return starts_with(text, at, mark) ? at + mark.size() : at;
}

// CHAPTER, CHAPTER:VERSE or CHAPTER장 VERSE절, at `at`.
std::optional<std::size_t> scan_point(std::string_view text, std::size_t at, Body& body) {
    auto end = scan_number(text, at, body.normalized);
    if (!end)
        return std::nullopt;
    std::size_t i = *end;
    // The colon counts only with a digit right after it, so "3: see" is chapter 3 and ends before
    // the colon.
    const bool colon = i + 1 < text.size() && text[i] == ':' && is_digit(text[i + 1]);
    const bool marked = starts_with(text, i, kChapterMark) || starts_with(text, i, kPsalmMark);
    if (marked)
        i = skip_mark(text, skip_mark(text, i, kChapterMark), kPsalmMark);
    // Spaces may stand before the verse only after a chapter mark: "20장 11절" becomes "20:11", but
    // in "3 16" the 16 is left alone.
    const std::size_t verse_at = colon ? i + 1 : skip_spaces(text, i);
    if ((colon || marked) && verse_at < text.size() && is_digit(text[verse_at])) {
        body.normalized += ':';
        end = scan_number(text, verse_at, body.normalized);
        // A verse that cannot be read fails the whole point; "3:1234" is not cut back to chapter
        // 3.
        if (!end)
            return std::nullopt;
        body.has_verse = true;
        return skip_mark(text, *end, kVerseMark);
    }
    return i;
}

std::optional<std::size_t> dash_end(std::string_view text, std::size_t at) {
    const std::size_t i = skip_spaces(text, at);
    for (const std::string_view dash : kDashes) {
        if (starts_with(text, i, dash))
            return skip_spaces(text, i + dash.size());
    }
    return std::nullopt;
}

// One item: a point, or a range of two.
std::optional<std::size_t> scan_item(std::string_view text, std::size_t at, Body& body) {
    auto end = scan_point(text, at, body);
    if (!end)
        return std::nullopt;
    // A dash with no digit after it stays outside the item, so "3:16 - see" ends after 16. Every
    // kind of dash is written as "-", and an end that cannot be read fails the whole item.
    if (const auto to = dash_end(text, *end); to && *to < text.size() && is_digit(text[*to])) {
        body.normalized += '-';
        end = scan_point(text, *to, body);
    }
    return end;
}

// Items joined by "," or ";" while the next one is not another book ("; 1 John 4:8"):
// the body after each item, shortest first.
std::vector<Body> scan_bodies(std::string_view text, std::size_t at) {
    std::vector<Body> bodies;
    Body body;
    auto end = scan_item(text, at, body);
    while (end) {
        body.end = *end;
        // Stores a copy, because a later item that fails can leave half-written text in `body`.
        bodies.push_back(body);
        const std::size_t sep = skip_spaces(text, *end);
        if (sep >= text.size() || (text[sep] != ',' && text[sep] != ';'))
            break;
        const std::size_t next = skip_spaces(text, sep + 1);
        if (next >= text.size() || !is_digit(text[next]) || name_at(text, next).book >= 0)
            break;
        body.normalized += text[sep] == ',' ? ", " : "; ";
        end = scan_item(text, next, body);
    }
    return bodies;
}

constexpr std::array<std::string_view, 10> kTimeWords{"AM",   "PM",   "am",   "pm",      "a.m.",
                                                      "p.m.", "A.M.", "P.M.", "o'clock", "hrs"};

// What follows the reference makes it a time, a date or part of a longer
// number ("3:16 PM", "3:16시", "12/25", "3:16:20", "12th").
bool spoiled_by_what_follows(std::string_view text, std::size_t end) {
    if (end >= text.size())
        return false;
    const char next = text[end];
    if (is_ascii_letter(next) || is_digit(next))
        return true;
    // Dashes are tested here too: in "3:16-18-20" the range takes "3:16-18", and the "-20" left
    // over rules it out.
    if ((next == ':' || next == '/' || next == '.' || next == '-') && end + 1 < text.size() &&
        is_digit(text[end + 1]))
        return true;
    if (starts_with(text, end, "시") || starts_with(text, end, "분"))
        return true;
    const std::size_t word = skip_spaces(text, end);
    // The time word must end there: "3:16 am" is refused, but "3:16 among" is not, because a
    // letter follows the "am".
    return std::ranges::any_of(kTimeWords, [&](std::string_view w) {
        return starts_with(text, word, w) &&
               (word + w.size() >= text.size() || !is_ascii_letter(text[word + w.size()]));
    });
}

bool sound(const Passage& p) {
    const int chapters = chapter_count(p.book);
    const auto verse_ok = [](int v) { return v >= 1 && (v <= kMaxVerse || v == kWholeChapter); };
    // Pairs compare by chapter first, then verse, so 3:16 to 4:2 passes and 3:16 to 3:10 does not.
    // That order also keeps the start within the last chapter and the end at 1 or above. An
    // unknown book has 0 chapters and always fails.
    return p.from_chapter >= 1 && p.to_chapter <= chapters && verse_ok(p.from_verse) &&
           verse_ok(p.to_verse) &&
           std::pair{p.from_chapter, p.from_verse} <= std::pair{p.to_chapter, p.to_verse};
}

// The passages a reference written at `at` names, and where it ends; none
// when there is no reference there.
std::optional<std::pair<std::vector<Passage>, std::size_t>> reference_at(std::string_view text,
                                                                         std::size_t at) {
    const NameMatch name = name_at(text, at);
    if (name.book < 0)
        return std::nullopt;
    std::size_t i = at + name.length;
    if (text[i] == '.')
        ++i;
    i = skip_spaces(text, i);
    if (i >= text.size() || !is_digit(text[i]))
        return std::nullopt;
    // The longest list that no time or date follows: "8:28, 3:16 PM" is 8:28.
    const std::vector<Body> bodies = scan_bodies(text, i);
    // The bodies run from shortest to longest, so searching from the back finds the longest usable
    // one. Shorter ones are tried only when what follows rules the longer out.
    const auto body = std::find_if(bodies.rbegin(), bodies.rend(),
                                   [&](const Body& b) { return !spoiled_by_what_follows(text, b.end); });
    if (body == bodies.rend() || (name.short_form && !body->has_verse))
        return std::nullopt;
    std::vector<Passage> passages;
    try {
        // The Korean name is used whichever form the text had, so parse_reading sees one spelling
        // for each book.
        const std::string reading =
            std::string(bible::kBooks[static_cast<std::size_t>(name.book)].ko) + " " + body->normalized;
        for (const Passage& p : parse_reading(reading)) {
            // Out-of-range passages are dropped one by one. The list can end up empty while the
            // end is still returned, and find_passages then steps over that text.
            if (sound(p))
                passages.push_back(p);
        }
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
    return std::pair{std::move(passages), body->end};
}

}  // namespace

int chapter_count(int book) {
    return book >= 0 && book < static_cast<int>(kChapters.size()) ? kChapters[static_cast<std::size_t>(book)]
                                                                  : 0;
}

std::vector<Passage> find_passages(std::string_view text) {
    std::vector<Passage> found;
    std::size_t at = 0;
    while (at < text.size() && found.size() < kMaxFoundPassages) {
        const bool starts_code_point = (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80;
        // Only the first byte of a character is tried, and not right after a letter or digit, so a
        // name inside a longer word is not picked up.
        if (starts_code_point && !word_before(text, at)) {
            if (auto reference = reference_at(text, at)) {
                for (const Passage& p : reference->first) {
                    // Keeps the order of first appearance without duplicates. The limit is tested
                    // again here because one reference can add several passages.
                    if (found.size() < kMaxFoundPassages && std::ranges::find(found, p) == found.end())
                        found.push_back(p);
                }
                // The end lies past at least a name and a digit, so the loop always moves forward.
                at = reference->second;
                continue;
            }
        }
        ++at;
    }
    return found;
}

std::string passage_text(const Passage& p) {
    // `at` throws std::out_of_range for a bad book number; a negative one becomes a huge index and
    // throws as well.
    std::string text(bible::kBooks.at(static_cast<std::size_t>(p.book)).ko);
    text += ' ' + std::to_string(p.from_chapter);
    const bool whole = p.from_verse == 1 && p.to_verse == kWholeChapter;
    // Whole chapters are written without verses: chapters 1 to 3 give "1-3", and a single chapter
    // just its number.
    if (whole) {
        if (p.to_chapter != p.from_chapter)
            text += '-' + std::to_string(p.to_chapter);
        return text;
    }
    text += ':' + std::to_string(p.from_verse);
    // Across chapters the end repeats its chapter, as in "3:16-4:2"; within one chapter only the
    // verse follows, as in "3:16-18".
    if (p.to_chapter != p.from_chapter)
        return text + '-' + std::to_string(p.to_chapter) + ':' + std::to_string(p.to_verse);
    if (p.to_verse != p.from_verse)
        text += '-' + std::to_string(p.to_verse);
    return text;
}

std::optional<Passage> parse_book_or_passage(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    // Bare names are compared first, because reference_at needs a number after the name. A match
    // covers the book from chapter 1 to its last.
    for (int i = 0; i < static_cast<int>(bible::kBooks.size()); ++i) {
        const bible::Book& book = bible::kBooks[static_cast<std::size_t>(i)];
        if (text == book.ko || text == book.en || text == book.ko_short ||
            std::ranges::find(book.en_short, text) != book.en_short.end()) {
            return Passage{i, 1, 1, chapter_count(i), kWholeChapter};
        }
    }
    const auto reference = reference_at(text, 0);
    // The reference must use up the whole trimmed text and give exactly one passage. "8:28." after
    // a book name fails on the full stop, though find_passages would accept it in running text.
    if (!reference || reference->first.size() != 1 || reference->second != text.size())
        return std::nullopt;
    return reference->first.front();
}

}  // namespace harnoly::scripture
