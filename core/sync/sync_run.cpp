// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/sync/sync_run.hpp"

#include "core/sync/resource_merge.hpp"

#include <cstdint>
#include <cstdio>
#include <set>

namespace harnoly::sync {
namespace {

// A server that cuts its change list short is asked again from the token it
// gave; this many rounds at the most, so a server cannot keep a sync going.
constexpr int kMaxChangeRounds = 1000;

std::string uid_of(const ResourceFields& fields) {
    for (const auto& [key, event] : fields.events) {
        const auto uid = event.find("UID");
        if (uid != event.end() && !uid->second.empty()) {
            const std::string& line = uid->second.front();
            return line.substr(line.find(':') + 1);
        }
    }
    throw ResourceError("the resource's events have no UID");
}

class SyncRun {
public:
    SyncRun(CalendarServer& server, LocalCalendar& local, std::string_view stamp)
        : server_(server), local_(local), stamp_(stamp) {}

    SyncReport run() {
        local_.atomically([&] { pull(); });
        for (const LocalItem& item : local_.pending())
            push(item);
        return report_;
    }

private:
    void pull();
    Changes changes();
    Changes full_listing();
    void take(const Resource& resource);
    void take_over(const LocalItem& item, const Resource& resource, const ResourceFields& theirs);
    void removed_on_server(const std::string& href);
    void push(const LocalItem& item);
    void send(LocalItem item);
    void reconcile(const std::string& href);

    CalendarServer& server_;
    LocalCalendar& local_;
    std::string stamp_;
    SyncReport report_;
};

Changes SyncRun::full_listing() {
    report_.full_compare = true;
    Changes all;
    try {
        all = server_.changes_since("");
    } catch (const TokenRefused&) {
        for (ResourceTag& tag : server_.list())
            all.changed.push_back(std::move(tag));
    }
    std::set<std::string> listed;
    for (const ResourceTag& tag : all.changed)
        listed.insert(tag.href);
    for (const auto& [href, etag] : local_.known_etags())
        if (!listed.contains(href))
            all.removed.push_back(href);
    return all;
}

Changes SyncRun::changes() {
    std::string token = local_.sync_token();
    if (token.empty())
        return full_listing();
    Changes all;
    try {
        for (int round = 0; round < kMaxChangeRounds; ++round) {
            Changes part = server_.changes_since(token);
            all.changed.insert(all.changed.end(), part.changed.begin(), part.changed.end());
            all.removed.insert(all.removed.end(), part.removed.begin(), part.removed.end());
            token = part.token;
            if (!part.truncated)
                break;
        }
    } catch (const TokenRefused&) {
        return full_listing();
    }
    all.token = token;
    return all;
}

void SyncRun::pull() {
    const Changes found = changes();
    const std::map<std::string, std::string> known = local_.known_etags();
    std::vector<std::string> wanted;
    for (const ResourceTag& tag : found.changed) {
        const auto it = known.find(tag.href);
        if (it == known.end() || it->second != tag.etag || tag.etag.empty())
            wanted.push_back(tag.href);
    }
    // Removals first: a resource removed and written again under another
    // name is then taken as the event it is.
    for (const std::string& href : found.removed)
        removed_on_server(href);
    for (const Resource& resource : server_.fetch(wanted))
        take(resource);
    local_.set_sync_token(found.token);
}

void SyncRun::take(const Resource& resource) {
    ResourceFields theirs;
    std::string uid;
    try {
        theirs = fields_of(resource.ics);
        uid = uid_of(theirs);
    } catch (const ResourceError& e) {
        report_.skipped.push_back(resource.href + ": " + e.what());
        return;
    }
    std::optional<LocalItem> item = local_.by_href(resource.href);
    if (!item) {
        item = local_.by_uid(uid);
        // A second resource claiming a UID the server holds elsewhere: taking it
        // would move the event and leave its own resource behind.
        if (item && !item->href.empty() && !item->etag.empty() && item->href != resource.href) {
            report_.skipped.push_back(resource.href + ": its UID is that of " + item->href);
            return;
        }
    }
    if (!item || item->state == ItemState::clean || item->state == ItemState::removed) {
        // Nothing waits here, or a removal here meets an edit there: the edit wins.
        local_.store({uid, resource.href, resource.etag, resource.ics, resource.ics, ItemState::clean});
        ++report_.received;
        return;
    }
    take_over(*item, resource, theirs);
}

// Both sides changed the event: merged field by field against the base.
void SyncRun::take_over(const LocalItem& item, const Resource& resource, const ResourceFields& theirs) {
    LocalItem kept{item.uid, resource.href, resource.etag, resource.ics, resource.ics, ItemState::clean};
    // The server's copy is read once already; this machine's is read once here.
    const ResourceFields ours = fields_of(item.ics);
    if (ours.events != theirs.events) {
        const ResourceFields base = item.base.empty() ? ResourceFields{} : fields_of(item.base);
        const MergeResult merged = merge(base, ours, theirs);
        if (merged.merged.events != theirs.events) {
            kept.ics = resource_text(merged.merged, stamp_);
            kept.state = ItemState::changed;
        }
        if (!merged.conflicts.empty()) {
            local_.keep_conflict_copy(item.ics, merged.conflicts);
            std::string fields;
            for (const std::string& field : merged.conflicts)
                fields += (fields.empty() ? "" : ", ") + field;
            report_.conflicts.push_back(item.uid + ": " + fields);
        }
    }
    local_.store(kept);
    ++report_.received;
}

void SyncRun::removed_on_server(const std::string& href) {
    const std::optional<LocalItem> item = local_.by_href(href);
    if (!item)
        return;
    if (item->state == ItemState::changed || item->state == ItemState::added) {
        // Changed here, removed there: the edit wins and goes back as new.
        local_.store({item->uid, href, "", "", item->ics, ItemState::added});
        return;
    }
    local_.forget(item->uid);
    if (item->state == ItemState::clean)
        ++report_.removed_here;
}

void SyncRun::push(const LocalItem& item) {
    try {
        if (item.state != ItemState::removed) {
            send(item);
        } else if (!item.href.empty()) {
            server_.remove(item.href, item.etag);
            local_.forget(item.uid);
            ++report_.removed_there;
        } else {
            local_.forget(item.uid);
        }
    } catch (const ConditionFailed&) {
        // Someone else wrote it meanwhile, or an earlier upload got through
        // unanswered: take the server's copy and merge; what remains is sent
        // by the next sync.
        reconcile(item.href.empty() ? server_.href_for(resource_name(item.uid)) : item.href);
    }
}

void SyncRun::send(LocalItem item) {
    const bool is_new = item.state == ItemState::added;
    if (item.href.empty())
        item.href = server_.href_for(resource_name(item.uid));
    const std::optional<std::string> etag = server_.put(item.href, item.ics, {is_new ? "" : item.etag});
    item.state = ItemState::clean;
    item.base = item.ics;
    if (etag) {
        item.etag = *etag;
    } else {
        // No ETag given: the stored copy (perhaps rewritten by the server) is the base.
        const std::vector<Resource> stored = server_.fetch({item.href});
        item.etag = stored.empty() ? "" : stored.front().etag;
        item.base = stored.empty() ? item.ics : stored.front().ics;
    }
    local_.store(item);
    ++report_.sent;
}

void SyncRun::reconcile(const std::string& href) {
    const std::vector<Resource> current = server_.fetch({href});
    local_.atomically([&] {
        if (current.empty())
            removed_on_server(href);
        else
            take(current.front());
    });
}

}  // namespace

std::string resource_name(std::string_view uid) {
    std::string plain;
    bool changed = uid.empty() || uid.size() > 200;
    for (const char c : uid.substr(0, 200)) {
        const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                          c == '-' || c == '_' || (c == '.' && !plain.empty());
        plain += keep ? c : '-';
        changed = changed || !keep;
    }
    if (changed) {
        std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
        for (const char c : uid)
            hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
        plain += "-" + std::string(hex);
    }
    return plain + ".ics";
}

SyncReport run_sync(CalendarServer& server, LocalCalendar& local, std::string_view stamp) {
    return SyncRun(server, local, stamp).run();
}

}  // namespace harnoly::sync
