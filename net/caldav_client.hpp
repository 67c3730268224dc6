// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The shared calendar on a CalDAV server (RFC 4791), with RFC 6578's
// sync-collection for changes. Hrefs the server names are taken only when
// they lie inside the collection, so an answer cannot send the password or
// a write anywhere else.
#pragma once

#include "core/sync/calendar_server.hpp"
#include "net/caldav_account.hpp"
#include "net/http_exchange.hpp"

#include <chrono>
#include <optional>

namespace harnoly::net {

class CalDavClient final : public sync::CalendarServer {
public:
    // `account.collection` must have passed checked_collection.
    explicit CalDavClient(const CalDavAccount& account,
                          std::chrono::milliseconds timeout = std::chrono::seconds(30));

    std::string href_for(const std::string& name) const override;
    sync::Changes changes_since(const std::string& token) override;
    std::vector<sync::ResourceTag> list() override;
    std::vector<sync::Resource> fetch(const std::vector<std::string>& hrefs) override;
    std::optional<std::string> put(const std::string& href, const std::string& ics,
                                   const sync::WriteCondition& condition) override;
    void remove(const std::string& href, const std::string& etag) override;

private:
    HttpAnswer send(HttpRequest request, std::initializer_list<int> expected);
    // The path of a server-named href inside the collection, none otherwise
    // (or for the collection itself).
    std::optional<QString> own_href(const QString& href) const;
    QUrl url_of(const std::string& href) const;

    QUrl collection_;
    HttpExchange http_;
};

}  // namespace harnoly::net
