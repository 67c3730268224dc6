// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/records/drafts.hpp"

#include "core/json/json_file.hpp"
#include "core/json/json_object_reader.hpp"
#include "core/system/file_write.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <system_error>

namespace harnoly::drafts {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Turns a list of drafts into a JSON file and back. To merge, add reads the current file, drops
// older drafts of the same date and kind, appends the new ones, trims the front and passes the
// result to write. Reading is strict: one bad entry makes read throw, and add then moves the whole
// file aside and starts from an empty list. A draft's position in the list stands for its age,
// oldest first, and the trim relies on that.
constexpr int kFormat = 1;

// The kind is settled before the rest, because it decides which members are allowed: "title" is
// listed for a sermon only.
Draft draft_of(const json_file::ObjectReader& object) {
    Draft draft;
    const std::string key = object.required_string("date");
    const auto d = date::parse_date_key(key);
    // The code counts on expected not returning, since d is dereferenced right after.
    if (!d)
        object.expected("date", "a date of the form YYYY-MM-DD", object.required("date"));
    draft.date = *d;
    const std::string kind = object.required_string("kind");
    if (kind == "note" || kind == "announcements") {
        object.only({"date", "kind", "text"});
        draft.kind = kind == "note" ? Kind::note : Kind::announcements;
    } else if (kind == "sermon") {
        object.only({"date", "kind", "title", "text"});
        draft.kind = Kind::sermon;
        // A sermon may lack its title, which then reads as empty; the text member is required for
        // each kind.
        draft.title = object.optional_string("title", "");
    } else {
        object.expected("kind", R"("note", "sermon" or "announcements")", object.required("kind"));
    }
    draft.text = object.required_string("text");
    return draft;
}

bool same_place(const Draft& a, const Draft& b) { return a.date == b.date && a.kind == b.kind; }

// The names must match those draft_of accepts, or read refuses what write produced. A new Kind
// needs a branch in both.
const char* kind_name(Kind kind) {
    switch (kind) {
        case Kind::note:
            return "note";
        case Kind::sermon:
            return "sermon";
        case Kind::announcements:
            return "announcements";
    }
    return "note";
}

}  // namespace

fs::path file_for(const fs::path& records) {
    // += extends the file name itself: "church_calendar.db" becomes
    // "church_calendar.db.drafts.json".
    fs::path file = records;
    file += ".drafts.json";
    return file;
}

std::vector<Draft> read(const fs::path& file) {
    std::error_code ec;
    // symlink_status looks at the link itself, so a link to a missing target goes on to
    // json_file::read instead of passing for "no drafts".
    if (!fs::exists(fs::symlink_status(file, ec)))
        return {};
    const json root = json_file::read(file);
    if (!root.is_object())
        json_file::fail(file, "top level: expected a JSON object, got " + json_file::describe(root));
    const json_file::ObjectReader top(file, root, "");
    top.only({"harnoly_drafts", "drafts"});
    // The lower and upper bound are the same, so exactly kFormat is accepted.
    top.integer(top.required("harnoly_drafts"), "harnoly_drafts", kFormat, kFormat, "1");
    const json& list = top.required("drafts");
    if (!list.is_array())
        top.expected("drafts", "an array", list);
    if (list.size() > kMaxDrafts)
        json_file::fail(file, "drafts: " + std::to_string(list.size()) + " drafts; at most " +
                                  std::to_string(kMaxDrafts) + " are read");
    std::vector<Draft> all;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string where = "drafts[" + std::to_string(i) + "]";
        if (!list[i].is_object())
            json_file::fail(file, where + ": expected an object, got " + json_file::describe(list[i]));
        all.push_back(draft_of(json_file::ObjectReader(file, list[i], where)));
    }
    return all;
}

void write(const fs::path& file, const std::vector<Draft>& all) {
    if (all.empty()) {
        std::error_code ec;
        // Removing a file that is not there sets no error, so writing an empty list twice
        // succeeds.
        fs::remove(file, ec);
        if (ec)
            throw std::runtime_error(file.string() + ": cannot remove the drafts: " + ec.message());
        return;
    }
    json list = json::array();
    for (const Draft& draft : all) {
        json entry{{"date", date::date_key(draft.date)}, {"kind", kind_name(draft.kind)}};
        // draft_of does not list "title" for the other kinds, so writing one there would make the
        // file unreadable to read.
        if (draft.kind == Kind::sermon)
            entry["title"] = draft.title;
        entry["text"] = draft.text;
        list.push_back(std::move(entry));
    }
    const json root{{"harnoly_drafts", kFormat}, {"drafts", std::move(list)}};
    // Invalid UTF-8 (it cannot come from the window) is replaced, not thrown on.
    file_write::write_file_atomically(file, root.dump(2, ' ', false, json::error_handler_t::replace) + "\n");
}

void add(const fs::path& file, const std::vector<Draft>& more) {
    std::vector<Draft> all;
    try {
        all = read(file);
    } catch (const std::exception&) {
        // `all` is still empty here, as the assignment did not happen. The rename takes the place
        // of an earlier ".unreadable" file, and when it fails add throws, since write would
        // otherwise replace the unread drafts.
        fs::path aside = file;
        aside += ".unreadable";
        std::error_code ec;
        fs::rename(file, aside, ec);
        if (ec)
            throw std::runtime_error(file.string() +
                                     ": cannot keep the unreadable drafts aside: " + ec.message());
    }
    for (const Draft& draft : more) {
        // Runs for each new draft in turn, so of two in `more` with the same place the later wins.
        // The replacement goes to the end and counts as newest.
        std::erase_if(all, [&](const Draft& old) { return same_place(old, draft); });
        all.push_back(draft);
    }
    // With 1003 drafts the first 3 go. Without this, the next read would refuse the file for its
    // size.
    if (all.size() > kMaxDrafts)
        all.erase(all.begin(), all.end() - static_cast<std::ptrdiff_t>(kMaxDrafts));
    write(file, all);
}

}  // namespace harnoly::drafts
