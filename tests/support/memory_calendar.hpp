// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// This machine's side of a shared calendar kept in memory, for the sync's
// tests: the items by uid, the token and the conflict copies, with
// all-or-nothing steps.
#pragma once

#include "core/sync/local_calendar.hpp"

#include <algorithm>

namespace harnoly::test_support {

// Items sit in one map keyed by uid, beside the sync token and the conflict copies. What the user
// does marks an item added, changed or removed, and pending() hands out whatever is not clean.
// store() and forget() then settle an item by replacing or erasing its entry. Lookups return
// copies, so a change to one reaches the map only through store().
class MemoryCalendar final : public sync::LocalCalendar {
public:
    struct ConflictCopy {
        std::string ics;
        std::vector<std::string> fields;
    };

    std::string sync_token() override { return token_; }
    void set_sync_token(const std::string& token) override { token_ = token; }
    // Keyed by href, not uid. An item lacking an href or an etag, such as one just added, is left
    // out.
    std::map<std::string, std::string> known_etags() override {
        std::map<std::string, std::string> known;
        for (const auto& [uid, item] : items_)
            if (!item.href.empty() && !item.etag.empty())
                known[item.href] = item.etag;
        return known;
    }
    std::optional<sync::LocalItem> by_href(const std::string& href) override {
        const auto it = std::find_if(items_.begin(), items_.end(),
                                     [&](const auto& entry) { return entry.second.href == href; });
        return it == items_.end() ? std::nullopt : std::optional(it->second);
    }
    std::optional<sync::LocalItem> by_uid(const std::string& uid) override {
        const auto it = items_.find(uid);
        return it == items_.end() ? std::nullopt : std::optional(it->second);
    }
    // Removed items come too, with their text empty, in the order of their uids.
    std::vector<sync::LocalItem> pending() override {
        std::vector<sync::LocalItem> waiting;
        for (const auto& [uid, item] : items_)
            if (item.state != sync::ItemState::clean)
                waiting.push_back(item);
        return waiting;
    }
    // Replaces the whole entry, state included: an item stored with any state but clean stays in
    // pending().
    void store(const sync::LocalItem& item) override { items_[item.uid] = item; }
    void forget(const std::string& uid) override { items_.erase(uid); }
    void keep_conflict_copy(const std::string& ics, const std::vector<std::string>& fields) override {
        conflicts_.push_back({ics, fields});
    }
    void atomically(const std::function<void()>& work) override {
        // Full copies taken before the work starts, so a throw halfway through brings back all
        // three members together.
        const auto items = items_;
        const auto token = token_;
        const auto conflicts = conflicts_;
        try {
            work();
        } catch (...) {
            items_ = items;
            token_ = token;
            conflicts_ = conflicts;
            // Passed on after the restore, so the caller still learns that the step failed.
            throw;
        }
    }

    // What a user does here: a new event, an edit, a removal.
    void add(const std::string& uid, const std::string& ics) {
        items_[uid] = {uid, "", "", "", ics, sync::ItemState::added};
    }
    void edit(const std::string& uid, const std::string& ics) {
        // An unknown uid throws std::out_of_range.
        sync::LocalItem& item = items_.at(uid);
        item.ics = ics;
        // An item still marked added stays so: add, then edit, leaves one added item with the
        // newer text.
        if (item.state == sync::ItemState::clean)
            item.state = sync::ItemState::changed;
    }
    void remove(const std::string& uid) {
        sync::LocalItem& item = items_.at(uid);
        // The entry stays, keeping its href and etag, until forget() erases it.
        item.state = sync::ItemState::removed;
        item.ics.clear();
    }

    const std::map<std::string, sync::LocalItem>& items() const { return items_; }
    const std::vector<ConflictCopy>& conflicts() const { return conflicts_; }

private:
    std::map<std::string, sync::LocalItem> items_;
    std::string token_;
    std::vector<ConflictCopy> conflicts_;
};

}  // namespace harnoly::test_support
