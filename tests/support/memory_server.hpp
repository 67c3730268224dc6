// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// A shared calendar's server kept in memory, for the sync's tests: resources
// by href with ETags, sync tokens as a change counter (refused on demand),
// conditions on every write as a CalDAV server checks them, and what a phone
// does to it.
#pragma once

#include "core/sync/calendar_server.hpp"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace harnoly::test_support {

class MemoryServer final : public sync::CalendarServer {
public:
    struct Stored {
        std::string etag;
        std::string ics;
        std::uint64_t version = 0;
    };

    std::string href_for(const std::string& name) const override { return "/dav/office/" + name; }

    sync::Changes changes_since(const std::string& token) override {
        reachable();
        const std::uint64_t since = token.empty() ? 0 : token_value(token);
        sync::Changes changes;
        for (const auto& [href, stored] : resources_)
            if (stored.version > since)
                changes.changed.push_back({href, stored.etag});
        for (const auto& [href, version] : removed_)
            if (token.empty() ? false : version > since)
                changes.removed.push_back(href);
        changes.token = "token-" + std::to_string(version_);
        return changes;
    }

    std::vector<sync::ResourceTag> list() override {
        reachable();
        std::vector<sync::ResourceTag> all;
        for (const auto& [href, stored] : resources_)
            all.push_back({href, stored.etag});
        return all;
    }

    std::vector<sync::Resource> fetch(const std::vector<std::string>& hrefs) override {
        reachable();
        ++fetches_;
        std::vector<sync::Resource> found;
        for (const std::string& href : hrefs)
            if (const auto it = resources_.find(href); it != resources_.end())
                found.push_back({href, it->second.etag, it->second.ics});
        return found;
    }

    std::optional<std::string> put(const std::string& href, const std::string& ics,
                                   const sync::WriteCondition& condition) override {
        reachable();
        const auto it = resources_.find(href);
        if (condition.etag.empty() ? it != resources_.end()
                                   : it == resources_.end() || it->second.etag != condition.etag)
            throw sync::ConditionFailed("PUT " + href + ": 412", 412);
        ++puts_;
        return write(href, ics);
    }

    void remove(const std::string& href, const std::string& etag) override {
        reachable();
        const auto it = resources_.find(href);
        if (it == resources_.end())
            return;
        if (it->second.etag != etag)
            throw sync::ConditionFailed("DELETE " + href + ": 412", 412);
        erase(href);
    }

    // What another client (a phone) does, without conditions.
    std::string write(const std::string& href, const std::string& ics) {
        const std::string etag = "\"e" + std::to_string(++version_) + "\"";
        resources_[href] = {etag, ics, version_};
        removed_.erase(href);
        return etag;
    }
    void erase(const std::string& href) {
        resources_.erase(href);
        removed_[href] = ++version_;
    }
    // From now on no token is taken (as after the server's history was cut).
    void refuse_tokens() { refuse_ = true; }
    // While off, every request fails as an unreachable server's does.
    void set_offline(bool offline) { offline_ = offline; }

    const std::map<std::string, Stored>& resources() const { return resources_; }
    int puts() const { return puts_; }
    int fetches() const { return fetches_; }

private:
    void reachable() const {
        if (offline_)
            throw sync::ServerError("the server could not be reached", 0);
    }
    std::uint64_t token_value(const std::string& token) const {
        if (refuse_ || !token.starts_with("token-"))
            throw sync::TokenRefused("REPORT: 403 valid-sync-token", 403);
        return std::stoull(token.substr(6));
    }

    std::map<std::string, Stored> resources_;
    std::map<std::string, std::uint64_t> removed_;
    std::uint64_t version_ = 0;
    bool refuse_ = false;
    bool offline_ = false;
    int puts_ = 0;
    int fetches_ = 0;
};

}  // namespace harnoly::test_support
