// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// A calendar collection kept in memory, for the tests of what is sent to a
// server: resources with ETags that change on every write, writes refused
// (412) as a CalDAV server refuses them, a log of every write, and sync
// tokens (the count of writes so far) unless told to have none.
#pragma once

#include "core/sync/calendar_server.hpp"

#include <map>
#include <string>
#include <vector>

namespace harnoly::test_support {

class MemoryServer final : public sync::CalendarServer {
public:
    std::string href_for(const std::string& name) const override { return "/cal/" + name; }
    sync::Changes changes_since(const std::string& token) override {
        if (!tokens || (!token.empty() && (token.find_first_not_of("0123456789") != std::string::npos ||
                                           token.size() > 9 || std::stoi(token) > version_)))
            throw sync::TokenRefused("REPORT: 403 valid-sync-token", 403);
        const int since = token.empty() ? -1 : std::stoi(token);
        sync::Changes changes;
        for (const auto& [href, version] : changed_at_) {
            if (version <= since)
                continue;
            if (const auto it = resources_.find(href); it != resources_.end())
                changes.changed.push_back({href, it->second.etag});
            else if (since >= 0)
                changes.removed.push_back(href);
        }
        changes.token = std::to_string(version_);
        return changes;
    }
    std::vector<sync::ResourceTag> list() override {
        std::vector<sync::ResourceTag> tags;
        for (const auto& [href, resource] : resources_)
            tags.push_back({href, resource.etag});
        return tags;
    }
    std::vector<sync::Resource> fetch(const std::vector<std::string>& hrefs) override {
        std::vector<sync::Resource> found;
        for (const std::string& href : hrefs)
            if (const auto it = resources_.find(href); it != resources_.end())
                found.push_back(it->second);
        return found;
    }
    std::optional<std::string> put(const std::string& href, const std::string& ics,
                                   const sync::WriteCondition& condition) override {
        const auto it = resources_.find(href);
        const bool holds = condition.etag.empty()
                               ? it == resources_.end()
                               : it != resources_.end() && it->second.etag == condition.etag;
        if (!holds)
            throw sync::ConditionFailed("PUT " + href + ": 412", 412);
        writes.push_back("PUT " + href);
        return store(href, ics);
    }
    void remove(const std::string& href, const std::string& etag) override {
        const auto it = resources_.find(href);
        if (it == resources_.end())
            return;
        if (it->second.etag != etag)
            throw sync::ConditionFailed("DELETE " + href + ": 412", 412);
        writes.push_back("DELETE " + href);
        drop(href);
    }

    // Someone else's write, outside any condition.
    std::string store(const std::string& href, const std::string& ics) {
        const std::string etag = "\"" + std::to_string(++version_) + "\"";
        resources_[href] = {href, etag, ics};
        changed_at_[href] = version_;
        return etag;
    }
    void drop(const std::string& href) {
        resources_.erase(href);
        changed_at_[href] = ++version_;
    }

    const std::map<std::string, sync::Resource>& resources() const { return resources_; }
    std::vector<std::string> writes;
    bool tokens = true;

private:
    std::map<std::string, sync::Resource> resources_;
    std::map<std::string, int> changed_at_;  // the write that last changed or removed each
    int version_ = 0;
};

}  // namespace harnoly::test_support
