// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Sending the public feed: only what differs from what the records remember
// sending and from what the server holds now.
#include "core/records/public_published.hpp"
#include "core/sync/public_feed.hpp"
#include "core/sync/resource_fields.hpp"
#include "core/sync/sync_run.hpp"
#include "core/sync/text_digest.hpp"

#include <map>
#include <set>
#include <sstream>

namespace harnoly::sync {
namespace {

using database::PublishedResource;

// As the shared calendar's sync: a server cannot keep a run going.
constexpr int kMaxChangeRounds = 1000;

constexpr const char* kNotOurs =
    ": the collection already holds another resource of that name, which this program did not publish; "
    "it is left alone";

// The digest of a resource's text without its DTSTAMP, which every run writes anew.
std::string stable_digest(const std::string& ics) {
    std::istringstream in(ics);
    std::string kept;
    for (std::string line; std::getline(in, line);) {
        if (!line.starts_with("DTSTAMP:"))
            kept += line + "\n";
    }
    return text_digest(kept);
}

// True when the resource's text names `uid`: one this program published
// and forgot (a records file restored from a copy), not someone else's.
bool holds_uid(const std::string& ics, const std::string& uid) {
    try {
        const ResourceFields fields = fields_of(ics);
        for (const auto& [recurrence, properties] : fields.events) {
            const auto found = properties.find("UID");
            if (found == properties.end() || found->second.size() != 1 || found->second[0] != "UID:" + uid)
                return false;
        }
        return !fields.events.empty();
    } catch (const ResourceError&) {
        return false;
    }
}

class PublishRun {
public:
    PublishRun(CalendarServer& server, const std::string& collection)
        : server_(server), collection_(collection), known_(database::get_published(collection)) {}

    PublishReport run(const PublicFeed& feed) {
        const std::string token = read_server();
        std::set<std::string> wanted;
        for (const PublicResource& resource : feed.resources) {
            const std::string href = server_.href_for(resource_name(resource.uid));
            if (wanted.insert(href).second)
                send(href, resource);
        }
        for (const auto& [href, published] : known_) {
            if (!wanted.contains(href))
                withdraw(published);
        }
        // The token from before this run's writes: the next run sees them as
        // changes, with the ETags remembered for them.
        database::save_public_token(collection_, token);
        return report_;
    }

private:
    // What the server holds now, by href: what was remembered, brought up
    // to date by the changes since the last run's token, or the whole
    // listing when there is no token or it is refused. Returns the token to
    // keep (empty when the server has none).
    std::string read_server() {
        std::string token = database::get_public_token(collection_);
        if (!token.empty()) {
            for (const auto& [href, published] : known_)
                on_server_[href] = published.etag;
        }
        try {
            for (int round = 0; round < kMaxChangeRounds; ++round) {
                Changes changes = server_.changes_since(token);
                for (ResourceTag& tag : changes.changed)
                    on_server_[std::move(tag.href)] = std::move(tag.etag);
                for (const std::string& href : changes.removed)
                    on_server_.erase(href);
                token = std::move(changes.token);
                if (!changes.truncated)
                    return token;
            }
            throw ServerError("the public collection's change list did not end", 0);
        } catch (const TokenRefused&) {
            on_server_.clear();
            for (ResourceTag& tag : server_.list())
                on_server_.emplace(std::move(tag.href), std::move(tag.etag));
            return {};
        }
    }

    void send(const std::string& href, const PublicResource& resource) {
        const std::string digest = stable_digest(resource.ics);
        const auto known = known_.find(href);
        const auto there = on_server_.find(href);
        bool restoring = false;
        if (known != known_.end()) {
            const bool as_sent = there != on_server_.end() &&
                                 (known->second.etag.empty() || known->second.etag == there->second);
            if (known->second.digest == digest) {
                if (as_sent)
                    return;
                restoring = true;
            }
        } else if (there != on_server_.end() && !ours(href, resource.uid)) {
            report_.skipped.push_back(href + kNotOurs);
            return;
        }
        put(href, resource, {digest, there == on_server_.end() ? "" : there->second, restoring});
    }

    bool ours(const std::string& href, const std::string& uid) {
        const std::vector<Resource> current = server_.fetch({href});
        return !current.empty() && holds_uid(current.front().ics, uid);
    }

    struct Put {
        std::string digest;
        std::string condition;  // the ETag it must still have; empty: none yet
        bool restoring = false;
    };

    void put(const std::string& href, const PublicResource& resource, const Put& how) {
        std::optional<std::string> etag;
        try {
            etag = server_.put(href, resource.ics, {how.condition});
        } catch (const ConditionFailed&) {
            if (!how.condition.empty() || known_.contains(href)) {
                report_.skipped.push_back(href +
                                          ": changed on the server meanwhile; it is sent again next time");
                return;
            }
            // Something this program did not know of already has the name:
            // taken over only when it holds the same UID.
            const std::vector<Resource> current = server_.fetch({href});
            if (current.empty() || current.front().etag.empty() ||
                !holds_uid(current.front().ics, resource.uid)) {
                report_.skipped.push_back(href + kNotOurs);
                return;
            }
            put(href, resource, {how.digest, current.front().etag, how.restoring});
            return;
        }
        if (!etag) {
            const std::vector<Resource> stored = server_.fetch({href});
            etag = stored.empty() ? "" : stored.front().etag;
        }
        database::save_published(collection_, {href, resource.uid, how.digest, *etag});
        ++report_.published;
        report_.restored += how.restoring ? 1 : 0;
    }

    void withdraw(const PublishedResource& published) {
        const auto there = on_server_.find(published.href);
        if (there != on_server_.end()) {
            try {
                server_.remove(published.href, there->second);
            } catch (const ConditionFailed&) {
                report_.skipped.push_back(published.href +
                                          ": changed on the server meanwhile; it is withdrawn next time");
                return;
            }
            ++report_.withdrawn;
        }
        database::forget_published(collection_, published.href);
    }

    CalendarServer& server_;
    const std::string& collection_;
    std::map<std::string, PublishedResource> known_;
    std::map<std::string, std::string> on_server_;
    PublishReport report_;
};

}  // namespace

PublishReport publish(CalendarServer& server, const std::string& collection, const PublicFeed& feed) {
    PublishReport report = PublishRun(server, collection).run(feed);
    report.skipped.insert(report.skipped.begin(), feed.left_out.begin(), feed.left_out.end());
    return report;
}

}  // namespace harnoly::sync
