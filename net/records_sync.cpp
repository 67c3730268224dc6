// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "net/records_sync.hpp"

#include "core/sync/records_calendar.hpp"
#include "core/sync/sync_account.hpp"
#include "net/caldav_client.hpp"

#include <chrono>
#include <ctime>

namespace harnoly::net {
namespace {

// Now in UTC as DTSTAMP writes it: 20270102T090000Z.
std::string utc_stamp() {
    // Runs one sync after proving that the given account points at the calendar the records file
    // keeps. sync_records loads the stored account, checks both addresses under the same plain
    // http rule, compares them, and only then creates the client and passes it to run_sync with
    // the current UTC time.
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    // The stamp takes 16 characters and a closing null, 17 of the 20 bytes.
    char stamp[20];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    return stamp;
}

}  // namespace

sync::SyncReport sync_records(const CalDavAccount& account) {
    const sync::SyncAccount stored = sync::load_account();
    if (stored.url.empty())
        throw sync::ServerError("sync: this records file has no shared calendar set", 0);
    // The consent comes from the records file, not from the caller's account.
    const PlainHttp plain = stored.plain_http_confirmed ? PlainHttp::confirmed : PlainHttp::refuse;
    const QUrl kept = checked_collection(QUrl(QString::fromStdString(stored.url)), plain);
    CalDavAccount checked = account;
    checked.collection = checked_collection(account.collection, plain);
    if (checked.collection != kept) {
        throw sync::ServerError("sync: " + checked.collection.toString().toStdString() +
                                    " is not this records file's shared calendar (" + stored.url + ")",
                                0);
    }
    CalDavClient client(checked);
    sync::RecordsCalendar local;
    return sync::run_sync(client, local, utc_stamp());
}

}  // namespace harnoly::net
