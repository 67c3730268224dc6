// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// A calendar collection kept in memory, for the tests of what is sent to a
// server: resources with ETags that change on every write, writes refused
// (412) as a CalDAV server refuses them, and a log of every write.
#pragma once

#include "core/sync/calendar_server.hpp"

#include <map>
#include <string>
#include <vector>

namespace harnoly::test_support {

class MemoryServer final : public sync::CalendarServer {
public:
    std::string href_for(const std::string& name) const override { return "/cal/" + name; }
    sync::Changes changes_since(const std::string&) override {
        throw sync::TokenRefused("no sync-collection here", 403);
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
        resources_.erase(it);
    }

    // Someone else's write, outside any condition.
    std::string store(const std::string& href, const std::string& ics) {
        const std::string etag = "\"" + std::to_string(++version_) + "\"";
        resources_[href] = {href, etag, ics};
        return etag;
    }
    void drop(const std::string& href) { resources_.erase(href); }

    const std::map<std::string, sync::Resource>& resources() const { return resources_; }
    std::vector<std::string> writes;

private:
    std::map<std::string, sync::Resource> resources_;
    int version_ = 0;
};

}  // namespace harnoly::test_support
