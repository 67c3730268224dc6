// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// What the sync asks of a shared calendar's server, in the terms of a
// calendar collection: resources named by href, each with an ETag that
// changes whenever the resource does. The network client implements it; the
// sync logic and its tests see only this.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace harnoly::sync {

// A resource's name in the collection and its current ETag.
struct ResourceTag {
    std::string href;
    std::string etag;
};

// A resource with its iCalendar text.
struct Resource {
    std::string href;
    std::string etag;
    std::string ics;
};

// What changed since a sync token: resources added or changed, resources
// gone, and the token to ask from next time. `truncated` when the server cut
// the list short (507): asking again from the new token gets the rest.
struct Changes {
    std::vector<ResourceTag> changed;
    std::vector<std::string> removed;
    std::string token;
    bool truncated = false;
};

// The condition a write is made under.
struct WriteCondition {
    // Empty: the resource must not exist yet (If-None-Match: *); otherwise
    // it must still have this ETag (If-Match).
    std::string etag;
};

// The server could not be reached or refused; the message says which and why.
class ServerError : public std::runtime_error {
public:
    ServerError(const std::string& what, int status) : std::runtime_error(what), status_(status) {}
    // The HTTP status, 0 when no answer came.
    int status() const { return status_; }

private:
    int status_;
};

// The server no longer knows the sync token (or never had tokens): compare
// ETags instead.
class TokenRefused : public ServerError {
public:
    using ServerError::ServerError;
};

// A write's condition failed (412): the resource was changed, created or
// removed by someone else meanwhile.
class ConditionFailed : public ServerError {
public:
    using ServerError::ServerError;
};

class CalendarServer {
public:
    virtual ~CalendarServer() = default;

    // The href a new resource named `name` (such as "<uuid>.ics") gets in
    // the collection.
    virtual std::string href_for(const std::string& name) const = 0;
    // Changes since `token` (empty: everything). Throws TokenRefused when
    // the token is not accepted or the server has no sync-collection.
    virtual Changes changes_since(const std::string& token) = 0;
    // Every resource of the collection with its ETag.
    virtual std::vector<ResourceTag> list() = 0;
    // The named resources with their text; one the server no longer has is
    // left out.
    virtual std::vector<Resource> fetch(const std::vector<std::string>& hrefs) = 0;
    // Writes a resource; the new ETag, or none when the server gave none.
    // Throws ConditionFailed when `condition` no longer holds.
    virtual std::optional<std::string> put(const std::string& href, const std::string& ics,
                                           const WriteCondition& condition) = 0;
    // Removes a resource that still has `etag`. Throws ConditionFailed when
    // it changed; a resource already gone is not an error.
    virtual void remove(const std::string& href, const std::string& etag) = 0;
};

}  // namespace harnoly::sync
