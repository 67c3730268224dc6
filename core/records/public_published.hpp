// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// What was last sent to a congregation's public collection, so that a
// publish run sends only what changed and withdraws only what it sent.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace harnoly::database {

struct PublishedResource {
    std::string href;
    std::string uid;
    std::string digest;  // of the text sent, its stamp left out
    std::string etag;    // the server's, empty when it gave none
    friend bool operator==(const PublishedResource&, const PublishedResource&) = default;
};

// The resources sent to the collection at `collection` (its URL), by href.
std::map<std::string, PublishedResource> get_published(std::string_view collection);

// Keeps `resource` as sent to `collection` (replacing what its href had).
void save_published(std::string_view collection, const PublishedResource& resource);

// The resource at `href` is no longer in `collection`.
void forget_published(std::string_view collection, std::string_view href);

// The collection's sync token as of the last run; empty when none.
std::string get_public_token(std::string_view collection);
void save_public_token(std::string_view collection, std::string_view token);

}  // namespace harnoly::database
