// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "net/public_publish.hpp"

#include "core/system/system_time_zone.hpp"
#include "net/caldav_client.hpp"

namespace harnoly::net {

// Builds the public feed for today's date in the system's time zone, then hands it to
// sync::publish with a client for the public collection and that collection's address as text.
sync::PublishReport publish_records(const CalDavAccount& public_account, bool church_year) {
    const sync::PublicFeed feed = sync::public_feed(
        {.today = date::today(), .church_year = church_year, .time_zone = time_zone::system_zone_name()});
    CalDavClient client(public_account);
    return sync::publish(client, public_account.collection.toString().toStdString(), feed);
}

}  // namespace harnoly::net
