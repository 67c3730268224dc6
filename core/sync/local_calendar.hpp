// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// What the sync asks of this machine's side of a shared calendar: each
// shared event as one resource (a series with its changed occurrences),
// with where it lives on the server, the ETag and text last agreed on (the
// base), and whether it waits to be sent. The records implement it; the
// sync logic and its tests see only this.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace harnoly::sync {

enum class ItemState {
    clean,    // as on the server
    added,    // not yet on the server
    changed,  // changed here since the base
    removed,  // removed here, the server not yet told
};

struct LocalItem {
    std::string uid;
    std::string href;  // empty until first sent
    std::string etag;
    std::string base;  // the server's text last agreed on
    std::string ics;   // this machine's text (empty when removed)
    ItemState state = ItemState::clean;
};

class LocalCalendar {
public:
    virtual ~LocalCalendar() = default;

    virtual std::string sync_token() = 0;
    virtual void set_sync_token(const std::string& token) = 0;
    // Href to ETag of every item the server had at the last sync.
    virtual std::map<std::string, std::string> known_etags() = 0;
    virtual std::optional<LocalItem> by_href(const std::string& href) = 0;
    virtual std::optional<LocalItem> by_uid(const std::string& uid) = 0;
    // Items waiting to be sent (added, changed, removed).
    virtual std::vector<LocalItem> pending() = 0;
    // Keeps `item` (found by its uid) as given: text, base, href, ETag, state.
    virtual void store(const LocalItem& item) = 0;
    // Forgets the item of `uid` altogether.
    virtual void forget(const std::string& uid) = 0;
    // Keeps this machine's version of a clashing event beside the server's,
    // as a visible conflict copy that never leaves the machine.
    virtual void keep_conflict_copy(const std::string& ics, const std::vector<std::string>& fields) = 0;
    // Runs `work` so that all or none of its changes are kept.
    virtual void atomically(const std::function<void()>& work) = 0;
};

}  // namespace harnoly::sync
