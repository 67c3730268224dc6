// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/exchange/ics_zone.hpp"

#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>

namespace harnoly::ics {
namespace {

// Gives out libical time zones under plain Olson names. named_zone answers the names listed here
// with libical's own UTC zone, then looks in a map shared by all calls, and only then has
// renamed_zone build a copy of the builtin zone. The map owns those copies, so callers must not
// free what they get.
constexpr std::array<std::string_view, 8> kUtcNames = {"UTC",       "Etc/UTC", "Etc/Universal", "Etc/Zulu",
                                                       "Universal", "Zulu",    "Etc/GMT",       "GMT"};

struct ZoneFree {
    // The 1 has libical free the struct itself too, as icaltimezone_new allocated it.
    void operator()(icaltimezone* zone) const { icaltimezone_free(zone, 1); }
};

// libical's zone renamed: its component cloned with TZID set to `olson`.
icaltimezone* renamed_zone(icaltimezone* builtin, const std::string& olson) {
    icalcomponent* source = icaltimezone_get_component(builtin);
    if (!source)
        return nullptr;
    // The builtin zone is shared within libical, so the new TZID goes on a clone.
    icalcomponent* component = icalcomponent_new_clone(source);
    icalproperty* tzid = icalcomponent_get_first_property(component, ICAL_TZID_PROPERTY);
    if (tzid)
        icalproperty_set_tzid(tzid, olson.c_str());
    else
        icalcomponent_add_property(component, icalproperty_new_tzid(olson.c_str()));
    icaltimezone* zone = icaltimezone_new();
    if (!icaltimezone_set_component(zone, component)) {
        // A refused component was not taken over by the zone and needs its own free.
        icalcomponent_free(component);
        icaltimezone_free(zone, 1);
        return nullptr;
    }
    return zone;
}

}  // namespace

icaltimezone* named_zone(const std::string& olson) {
    for (const std::string_view name : kUtcNames) {
        if (olson == name)
            return icaltimezone_get_utc_timezone();
    }
    static std::mutex guard;
    static std::map<std::string, std::unique_ptr<icaltimezone, ZoneFree>, std::less<>> zones;
    // Held through the building as well, so two threads cannot make the same zone twice.
    const std::lock_guard lock(guard);
    if (const auto found = zones.find(olson); found != zones.end())
        return found->second.get();
    icaltimezone* builtin = olson.empty() ? nullptr : icaltimezone_get_builtin_timezone(olson.c_str());
    icaltimezone* zone = builtin ? renamed_zone(builtin, olson) : nullptr;
    if (zone)  // unknown names are not kept: an imported file may hold any number of them
        zones.emplace(olson, zone);
    return zone;
}

// Compares addresses, which works because named_zone returns the same pointer for each UTC name;
// null gives false.
bool is_utc(const icaltimezone* zone) { return zone == icaltimezone_get_utc_timezone(); }

}  // namespace harnoly::ics
