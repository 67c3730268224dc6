// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Typed text that could not be saved when the program had to end (a quit
// signal while the records were locked, read-only or changed elsewhere) is
// kept in a draft file beside the records until the next start offers it
// back. The file is JSON:
//   {"harnoly_drafts": 1,
//    "drafts": [{"date": "2027-01-03", "kind": "note", "text": "..."},
//               {"date": "2027-01-03", "kind": "sermon", "title": "...", "text": "..."},
//               {"date": "2027-01-03", "kind": "announcements", "text": "..."}]}
#pragma once

#include "core/calendar/date.hpp"

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace harnoly::drafts {

enum class Kind { note, sermon, announcements };  // announcements: a Sunday's

struct Draft {
    Date date{};
    Kind kind = Kind::note;
    std::string title;  // a sermon's; empty for the others
    std::string text;

    friend bool operator==(const Draft&, const Draft&) = default;
};

// More drafts than a person types between two starts; a file holding more is refused.
inline constexpr std::size_t kMaxDrafts = 1000;

// "<records>.drafts.json" beside the records file.
std::filesystem::path file_for(const std::filesystem::path& records);

// The drafts `file` holds, in its order; none when it does not exist.
// Throws std::runtime_error naming the file when it cannot be read (see
// json_file::read), is no draft file, or holds more than kMaxDrafts or a
// draft with a missing or wrong member (naming it, e.g. "drafts[2].date").
std::vector<Draft> read(const std::filesystem::path& file);

// Writes `all` to `file` whole or not at all, or removes the file when `all`
// is empty. Throws std::runtime_error naming the file.
void write(const std::filesystem::path& file, const std::vector<Draft>& all);

// Adds `more` to what `file` holds: a draft of the same date and kind
// replaces the older one, and past kMaxDrafts the oldest go. A file that
// cannot be read is kept aside as "<file>.unreadable" rather than lost.
// Throws std::runtime_error naming the file when it cannot be written.
void add(const std::filesystem::path& file, const std::vector<Draft>& more);

}  // namespace harnoly::drafts
