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
        : server_(server), collection_(collection), known_(database::get_published(collection)) {
        for (ResourceTag& tag : server_.list())
            on_server_.emplace(std::move(tag.href), std::move(tag.etag));
    }

    PublishReport run(const PublicFeed& feed) {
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
        return report_;
    }

private:
    void send(const std::string& href, const PublicResource& resource) {
        const std::string digest = stable_digest(resource.ics);
        const auto known = known_.find(href);
        const auto there = on_server_.find(href);
        if (known != known_.end()) {
            const bool as_sent = there != on_server_.end() &&
                                 (known->second.etag.empty() || known->second.etag == there->second);
            if (as_sent && known->second.digest == digest)
                return;
            if (known->second.digest == digest)
                ++report_.restored;
        } else if (there != on_server_.end() && !ours(href, resource.uid)) {
            report_.skipped.push_back(href +
                                      ": the collection already holds another resource of that name, "
                                      "which this program did not publish; it is left alone");
            return;
        }
        put(href, resource, digest, there == on_server_.end() ? "" : there->second);
    }

    bool ours(const std::string& href, const std::string& uid) {
        const std::vector<Resource> current = server_.fetch({href});
        return !current.empty() && holds_uid(current.front().ics, uid);
    }

    void put(const std::string& href, const PublicResource& resource, const std::string& digest,
             const std::string& condition) {
        std::optional<std::string> etag;
        try {
            etag = server_.put(href, resource.ics, {condition});
        } catch (const ConditionFailed&) {
            report_.skipped.push_back(href + ": changed on the server meanwhile; it is sent again next time");
            return;
        }
        if (!etag) {
            const std::vector<Resource> stored = server_.fetch({href});
            etag = stored.empty() ? "" : stored.front().etag;
        }
        database::save_published(collection_, {href, resource.uid, digest, *etag});
        ++report_.published;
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
