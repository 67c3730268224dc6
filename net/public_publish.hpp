// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The congregation's public calendar on its CalDAV collection: the records'
// public events (and, when chosen, the church year's Sundays and feasts)
// sent one way, only what changed since the last run (see public_feed).
#pragma once

#include "core/sync/public_feed.hpp"
#include "net/caldav_account.hpp"

namespace harnoly::net {

// `public_account.collection` must have passed checked_collection. Reads
// the records store (set up beforehand) and remembers there what was sent.
// Throws sync::ServerError when the server cannot be reached or refuses.
sync::PublishReport publish_records(const CalDavAccount& public_account, bool church_year);

}  // namespace harnoly::net
