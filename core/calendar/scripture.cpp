// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/calendar/scripture.hpp"

#include "core/calendar/bible_books.hpp"
#include "core/calendar/lectionary.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace harnoly::scripture {
namespace {

using liturgical::LiturgicalDay;

// Turns typed references and lectionary readings into chapter and verse numbers, and searches a
// span of years for the readings that hold them. parse_reference reads one reference with
// match_book and number; parse_reading cuts a reading at semicolons and commas and gives each item
// to read_item, which carries the current chapter from item to item. contains and overlaps compare
// the passages as ordered chapter and verse pairs, and find_where walks the calendar with one of
// them as its test. Parsing does not check that a chapter exists; require_in_canon does that
// separately.
std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Only ASCII letters are folded, so the bytes of a Korean name must match exactly.
bool starts_with_name(std::string_view text, std::string_view name) {
    if (name.empty() || text.size() < name.size())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (ascii_lower(text[i]) != ascii_lower(name[i]))
            return false;
    }
    // The name ends at a space, a digit, a full stop or the end of the text.
    if (text.size() == name.size())
        return true;
    // Without this check the short form "요" would match the start of "요한복음".
    const char next = text[name.size()];
    return next == ' ' || next == '.' || is_digit(next);
}

// `book` stays -1 when nothing matched; `length` counts bytes, so callers can cut the name off
// with substr.
struct BookMatch {
    int book = -1;
    std::size_t length = 0;
};

// The longest book name (Korean or English) or short form at the start of `text`.
BookMatch match_book(std::string_view text, bool short_forms) {
    BookMatch best;
    const auto consider = [&](int book, std::string_view name) {
        // A space also ends a name, so a short name can match the first word of a longer one; the
        // longest wins whatever the table order, and on equal length the first found stays.
        if (name.size() > best.length && starts_with_name(text, name))
            best = {book, name.size()};
    };
    for (int i = 0; i < static_cast<int>(bible::kBooks.size()); ++i) {
        const bible::Book& book = bible::kBooks[static_cast<std::size_t>(i)];
        consider(i, book.ko);
        consider(i, book.en);
        if (!short_forms)
            continue;
        consider(i, book.ko_short);
        for (const std::string_view name : book.en_short)
            consider(i, name);
    }
    return best;
}

// Digits, then the verse-part letters the RCL writes ("22b"). No value for other text.
std::optional<int> number(std::string_view text) {
    text = trim(text);
    std::size_t digits = 0;
    int value = 0;
    // The bound keeps `value` from overflowing: after "123456" the loop stops, and a seventh digit
    // is left in `rest`, where it makes the text unreadable.
    while (digits < text.size() && is_digit(text[digits]) && value < 100000) {
        value = value * 10 + (text[digits] - '0');
        ++digits;
    }
    if (digits == 0)
        return std::nullopt;
    const std::string_view rest = text.substr(digits);
    // At most one letter from a to c may follow: "22b" gives 22, while "22d" and "22ab" give no
    // value.
    if (rest.size() > 1 || (rest.size() == 1 && (rest[0] < 'a' || rest[0] > 'c')))
        return std::nullopt;
    return value;
}

[[noreturn]] void unreadable(std::string_view reading, std::string_view part) {
    throw std::invalid_argument("cannot read \"" + std::string(part) + "\" in the reading \"" +
                                std::string(reading) + "\"");
}

// One comma-separated item of a reading, given the chapter the item before set.
Passage read_item(int book, std::string_view item, std::optional<int>& chapter, std::string_view reading) {
    // Split at the first hyphen only; a second one stays in `to` and fails in number().
    const auto dash = item.find('-');
    const std::string_view from = dash == std::string_view::npos ? item : item.substr(0, dash);
    const std::optional<std::string_view> to =
        dash == std::string_view::npos ? std::nullopt : std::optional(item.substr(dash + 1));

    Passage passage{.book = book, .from_chapter = 0, .from_verse = 0, .to_chapter = 0, .to_verse = 0};
    if (const auto colon = from.find(':'); colon != std::string_view::npos) {
        const auto c = number(from.substr(0, colon)), v = number(from.substr(colon + 1));
        if (!c || !v)
            unreadable(reading, item);
        // Written through the caller's reference, so later items need only a verse: in "45:10-17,
        // 20" the last item is 45:20.
        chapter = *c;
        passage.from_chapter = *c;
        passage.from_verse = *v;
    } else if (chapter) {
        const auto v = number(from);
        if (!v)
            unreadable(reading, item);
        passage.from_chapter = *chapter;
        passage.from_verse = *v;
    } else {
        const auto c = number(from);
        if (!c)
            unreadable(reading, item);
        passage.from_chapter = *c;
        passage.from_verse = 1;
    }

    // `chapter` is still empty here only when the item opened with a bare chapter number. It then
    // stays empty unless the end names a verse, so "20, 21" reads as two whole chapters and
    // "20-21" as 20:1 to the end of 21.
    const bool whole_chapters = !chapter;
    if (!to) {
        passage.to_chapter = passage.from_chapter;
        passage.to_verse = whole_chapters ? kWholeChapter : passage.from_verse;
        return passage;
    }
    if (const auto colon = to->find(':'); colon != std::string_view::npos) {
        const auto c = number(to->substr(0, colon)), v = number(to->substr(colon + 1));
        if (!c || !v)
            unreadable(reading, item);
        // The end's chapter carries on to the next item: after "1:1-2:3", a following "5" is 2:5.
        chapter = *c;
        passage.to_chapter = *c;
        passage.to_verse = *v;
    } else if (whole_chapters) {
        const auto c = number(*to);
        if (!c)
            unreadable(reading, item);
        passage.to_chapter = *c;
        passage.to_verse = kWholeChapter;
    } else {
        const auto v = number(*to);
        if (!v)
            unreadable(reading, item);
        passage.to_chapter = passage.from_chapter;
        passage.to_verse = *v;
    }
    return passage;
}

}  // namespace

Reference parse_reference(std::string_view text) {
    const std::string_view input = trim(text);
    const BookMatch match = match_book(input, true);
    if (match.book < 0) {
        const std::string_view word = input.substr(0, input.find_first_of(" 0123456789"));
        throw std::invalid_argument("\"" + std::string(input) + "\": unknown book \"" + std::string(word) +
                                    "\"");
    }
    std::string_view rest = input.substr(match.length);
    // Lets an abbreviation keep its full stop: "Ps. 23" leaves "23".
    if (!rest.empty() && rest.front() == '.')
        rest.remove_prefix(1);
    rest = trim(rest);
    const auto malformed = [&] {
        return std::invalid_argument("\"" + std::string(input) +
                                     "\": expected CHAPTER or CHAPTER:VERSE after " +
                                     std::string(bible::kBooks[static_cast<std::size_t>(match.book)].en) +
                                     ", got \"" + std::string(rest) + "\"");
    };
    // Stricter than number(), which takes verse letters and outer spaces: "3:16b", "3: 16" and the
    // range "3:16-18" are all refused here, as is a book with nothing after it.
    const bool digits_only =
        !rest.empty() && std::ranges::all_of(rest, [](char c) { return is_digit(c) || c == ':'; });
    if (!digits_only || std::ranges::count(rest, ':') > 1)
        throw malformed();
    Reference ref{.book = match.book, .chapter = 0, .verse = std::nullopt};
    const auto colon = rest.find(':');
    // Without a colon the count is npos, and the whole rest is the chapter.
    const auto chapter = number(rest.substr(0, colon));
    if (!chapter || *chapter == 0)
        throw malformed();
    ref.chapter = *chapter;
    if (colon != std::string_view::npos) {
        const auto verse = number(rest.substr(colon + 1));
        if (!verse || *verse == 0)
            throw malformed();
        ref.verse = *verse;
    }
    return ref;
}

void require_in_canon(const Reference& ref) {
    // A negative index becomes a huge size_t, which at() rejects with std::out_of_range as well.
    const auto book = static_cast<std::size_t>(ref.book);
    const std::string where = std::string(bible::kBooks.at(book).en) + " " + std::to_string(ref.chapter) +
                              (ref.verse ? ":" + std::to_string(*ref.verse) : "");
    const int chapters = bible::kChapterCounts.at(book);
    if (ref.chapter > chapters) {
        throw std::out_of_range(where + ": " + std::string(bible::kBooks[book].en) + " has " +
                                std::to_string(chapters) + (chapters == 1 ? " chapter" : " chapters"));
    }
    // One limit serves all chapters, so a verse beyond the end of its own chapter can still pass.
    if (ref.verse && *ref.verse > bible::kMostVerses) {
        throw std::out_of_range(where + ": no chapter has more than " + std::to_string(bible::kMostVerses) +
                                " verses");
    }
}

std::vector<Passage> parse_reading(std::string_view reading) {
    // Dropping the brackets makes optional verses ordinary ones: "1:(1-9), 10-18" becomes "1:1-9,
    // 10-18". The views below point into this string, so it must live as long as the loop.
    std::string text;
    for (const char c : reading) {
        if (c != '(' && c != ')')
            text += c;
    }
    std::vector<Passage> passages;
    // Kept across semicolons, so in "창세기 2:15-17; 3:1-7" the second part is still Genesis.
    int book = -1;
    std::string_view rest = text;
    while (!rest.empty()) {
        const auto semicolon = rest.find(';');
        std::string_view part = trim(rest.substr(0, semicolon));
        rest = semicolon == std::string_view::npos ? std::string_view{} : rest.substr(semicolon + 1);
        if (const BookMatch match = match_book(part, false); match.book >= 0) {
            book = match.book;
            part = trim(part.substr(match.length));
        }
        // Refuses verses before any book, a book without verses, and an empty part between two
        // semicolons. A semicolon that ends the text leaves nothing to loop over and is accepted.
        if (book < 0 || part.empty())
            unreadable(reading, part);
        // Starts empty for each part, so a bare number after a semicolon is a chapter, not a verse
        // of the part before.
        std::optional<int> chapter;
        while (!part.empty()) {
            const auto comma = part.find(',');
            const std::string_view item = trim(part.substr(0, comma));
            part = comma == std::string_view::npos ? std::string_view{} : part.substr(comma + 1);
            passages.push_back(read_item(book, item, chapter, reading));
        }
    }
    return passages;
}

bool contains(const std::vector<Passage>& passages, const Reference& ref) {
    return std::ranges::any_of(passages, [&](const Passage& p) {
        if (p.book != ref.book)
            return false;
        // A chapter alone matches a passage that touches any of it: 2:15-3:7 holds chapter 3.
        if (!ref.verse)
            return ref.chapter >= p.from_chapter && ref.chapter <= p.to_chapter;
        // Pairs compare the chapter first and the verse second, so 1:30 lies within 1:1-2:3
        // although 30 is greater than 3.
        const std::pair at{ref.chapter, *ref.verse};
        return at >= std::pair{p.from_chapter, p.from_verse} && at <= std::pair{p.to_chapter, p.to_verse};
    });
}

namespace {

// The readings of the Sundays and feasts of the years that `holds` accepts.
template <class Holds>
std::vector<Hit> find_where(const Holds& holds, int from_year, int to_year) {
    std::vector<Hit> hits;
    for (int year = from_year; year <= to_year; ++year) {
        const easter::YearDates dates = easter::get_year_dates(year);
        // Ends when the date leaves the year, so leap years need no special case.
        for (Date d = date::make(year, 1, 1); date::year_of(d) == year; d = date::add_days(d, 1)) {
            const LiturgicalDay day = liturgical::get_liturgical_day(d, dates);
            // Weekdays that read their Sunday's readings are passed over; otherwise one reading
            // would be reported again through the week.
            if (!day.reads_its_own())
                continue;
            const lectionary::ReadingSet* set =
                lectionary::get_readings(day.lectionary_key(), day.lectionary_year());
            if (!set)
                continue;
            for (const auto& [field, member] : lectionary::kReadingFields) {
                const std::optional<std::string>& reading = set->*member;
                // One day can give several hits, one for each field that matches. A stored reading
                // that cannot be parsed throws out of the whole search.
                if (reading && holds(parse_reading(*reading)))
                    hits.push_back({d, day.special ? day.special : day.readings, field, *reading});
            }
        }
    }
    return hits;
}

}  // namespace

std::vector<Hit> find_readings(const Reference& ref, int from_year, int to_year) {
    // Hits come in date order, and within a day in the order of kReadingFields; a `from_year`
    // after `to_year` gives none.
    return find_where([&](const std::vector<Passage>& read) { return contains(read, ref); }, from_year,
                      to_year);
}

bool overlaps(const std::vector<Passage>& a, const std::vector<Passage>& b) {
    return std::ranges::any_of(a, [&](const Passage& p) {
        return std::ranges::any_of(b, [&](const Passage& q) {
            // Two ranges meet when each starts no later than the other ends. 20:1-11 and 20:11-18
            // share verse 11, while 20:1-10 and 20:11-18 do not meet. A whole chapter needs no
            // special case, since kWholeChapter lies past its last verse.
            return p.book == q.book &&
                   std::pair{p.from_chapter, p.from_verse} <= std::pair{q.to_chapter, q.to_verse} &&
                   std::pair{q.from_chapter, q.from_verse} <= std::pair{p.to_chapter, p.to_verse};
        });
    });
}

std::vector<Hit> find_passages(const std::vector<Passage>& passages, int from_year, int to_year) {
    // The test is symmetric, so the order of the two lists does not matter; an empty `passages`
    // finds nothing.
    return find_where([&](const std::vector<Passage>& read) { return overlaps(read, passages); }, from_year,
                      to_year);
}

}  // namespace harnoly::scripture
