// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Any bytes as a resource the shared calendar's server sends: read as the
// sync reads it, then taken into a records file over an event of the same
// UID. A resource is refused (ResourceError) or taken; any other exception,
// a crash, a sanitizer report, or a taken event whose text cannot be read
// back is a finding.
#include "core/exchange/ics_resource.hpp"
#include "core/records/database.hpp"
#include "core/sync/records_calendar.hpp"
#include "core/sync/resource_fields.hpp"
#include "core/sync/sync_account.hpp"

#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace harnoly;

// The UID the resource's first event names, as the sync takes it.
std::string uid_of(const sync::ResourceFields& fields) {
    for (const auto& [key, event] : fields.events) {
        const auto uid = event.find("UID");
        if (uid != event.end() && !uid->second.empty())
            return uid->second.front().substr(uid->second.front().find(':') + 1);
    }
    return {};
}

// A records file of its own, shared, set up once for the run and removed at its end.
struct Records {
    Records() {
        std::string pattern = (fs::temp_directory_path() / "harnoly-resource-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        dir = pattern;
        database::setup(dir);
        database::init_db();
        sync::save_account({.url = "https://calendar.example.org/dav/office/", .user = "office"});
    }
    ~Records() {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    fs::path dir;
};

void set_up_once() { static const Records records; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    set_up_once();
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string uid;
    try {
        uid = uid_of(sync::fields_of(text));
    } catch (const sync::ResourceError&) {
        return 0;
    }
    if (uid.empty() || uid.size() > 200)
        return 0;
    const database::EventFields before{.title = "Before", .start_time = "10:00", .uid = uid};
    std::int64_t id = 0;
    try {
        id = database::add_event(date::make(2027, 12, 10), before);
    } catch (const database::InvalidEvent&) {
        return 0;  // a UID the records refuse, as the import refuses it
    }
    sync::RecordsCalendar local("Asia/Seoul");
    local.store({uid, "/dav/office/fuzz.ics", "\"1\"", text, text, sync::ItemState::clean});
    if (const std::optional<std::string> back = ics::event_resource(uid, "Asia/Seoul"))
        sync::fields_of(*back);  // throws, a finding, when the records wrote what they cannot read
    if (const std::optional<database::EventRecord> left = database::find_event_by_uid(uid))
        database::delete_event(left->id);
    database::delete_event(id);
    local.forget(uid);
    return 0;
}
