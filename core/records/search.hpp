// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Finding notes, sermons and events by the text in them. Three characters or
// more go through the trigram full-text indexes; one or two characters (most
// Korean words: 심방, 당회) are too short for a trigram and are found by
// scanning the same columns. Either way the text is matched as written:
// quotes, operators, wildcards and markup in it are plain characters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace harnoly::search {

enum class Kind { note, sermon, event };

// "note", "sermon", "event".
std::string_view kind_key(Kind kind);

struct Hit {
    std::string date_key;  // a series of events is found on its first date
    Kind kind = Kind::note;
    std::int64_t event_id = 0;  // the stored event; 0 for notes and sermons
    // The column the snippet comes from: content (note), title or text
    // (sermon), title, place or details (event).
    std::string field;
    // Plain text on one line around the match: line breaks and tabs become
    // spaces, a cut end is marked "…". The caller marks the match itself,
    // match_start and match_length code points into the snippet; a length of
    // 0 when the match could not be placed (a case folding beyond ASCII).
    std::string snippet;
    std::size_t match_start = 0;
    std::size_t match_length = 0;

    friend bool operator==(const Hit&, const Hit&) = default;
};

inline constexpr std::size_t kDefaultLimit = 500;

// Code points a query needs before the full-text indexes can answer it.
inline constexpr std::size_t kIndexedLength = 3;

// The rows of the records file (database::db_path) holding `text`, ignoring
// case (only ASCII case for one or two code points), newest date first
// (notes, then sermons, then events on one date), at most `limit` of them. Empty for a blank query. Throws
// std::invalid_argument for text that is not UTF-8 and std::runtime_error
// naming the file when it cannot be read.
std::vector<Hit> find(std::string_view text, std::size_t limit = kDefaultLimit);

}  // namespace harnoly::search
