// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/sync/resource_merge.hpp"

#include <algorithm>
#include <array>
#include <set>
#include <string_view>

namespace harnoly::sync {
namespace {

// Merges two edited copies of a resource against the base they came from, first by event component
// and then by field. merge walks the keys found in any of the three copies; a component present on
// both sides goes to merge_event, one present on a single side to one_sided. merge_event joins
// set-like fields through merged_set and picks one side's lines for the others, adding a name to
// the shared conflict list where both sides differ. find_in returns pointers into the callers'
// maps, so those must stay unchanged meanwhile.
template <typename Map>
const typename Map::mapped_type* find_in(const Map& map, const std::string& key) {
    const auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

template <typename Map>
std::set<std::string> keys_of(const Map& a, const Map& b, const Map& c) {
    std::set<std::string> keys;
    for (const Map* map : {&a, &b, &c})
        for (const auto& entry : *map)
            keys.insert(entry.first);
    return keys;
}

// Fields that hold a set of values (skipped dates, extra dates, alarms):
// what either side added stays, what either side removed goes.
constexpr std::array<std::string_view, 6> kSetFields{"EXDATE",   "RDATE",   "CATEGORIES",
                                                     "ATTENDEE", "COMMENT", "VALARM"};

// Works on whole lines: one stays if it is new against the base or still on both sides. Base {A,
// B}, local {A, B, C} and server {B} give {B, C}. An edited alarm is therefore an old line removed
// and a new one added. The std::set drops duplicates and keeps the sorted order that comparing
// fields relies on.
PropertyLines merged_set(const PropertyLines& base, const PropertyLines& local, const PropertyLines& server) {
    std::set<std::string> kept;
    for (const PropertyLines* side : {&local, &server})
        for (const std::string& line : *side) {
            const bool in_base = std::find(base.begin(), base.end(), line) != base.end();
            const PropertyLines& other = side == &local ? server : local;
            if (!in_base || std::find(other.begin(), other.end(), line) != other.end())
                kept.insert(line);
        }
    return {kept.begin(), kept.end()};
}

// LOCATION in the occurrence keyed 20271224 becomes "RECURRENCE-ID:20271224 LOCATION"; in the
// series itself it is just "LOCATION".
std::string conflict_name(const std::string& occurrence, const std::string& field) {
    return occurrence.empty() ? field : "RECURRENCE-ID:" + occurrence + " " + field;
}

ComponentFields merge_event(const ComponentFields& base, const ComponentFields& local,
                            const ComponentFields& server, const std::string& occurrence,
                            std::vector<std::string>& conflicts) {
    // A missing field counts as an empty list, so a removal is compared like any other change.
    // Static, because `kept` may point to it.
    static const PropertyLines kAbsent;
    ComponentFields merged;
    for (const std::string& field : keys_of(base, local, server)) {
        const PropertyLines* b = find_in(base, field);
        const PropertyLines* l = find_in(local, field);
        const PropertyLines* s = find_in(server, field);
        const PropertyLines& bv = b ? *b : kAbsent;
        const PropertyLines& lv = l ? *l : kAbsent;
        const PropertyLines& sv = s ? *s : kAbsent;
        if (std::find(kSetFields.begin(), kSetFields.end(), field) != kSetFields.end()) {
            if (PropertyLines lines = merged_set(bv, lv, sv); !lines.empty())
                merged[field] = std::move(lines);
            continue;
        }
        // The server's lines stand unless only this side changed them. Base "LOCATION:A", local
        // "LOCATION:B" and no LOCATION on the server is a conflict, and the field goes, since the
        // server's empty list is kept.
        const PropertyLines* kept = &sv;
        if (sv == bv)
            kept = &lv;
        else if (lv != bv && lv != sv)
            conflicts.push_back(conflict_name(occurrence, field));
        if (!kept->empty())
            merged[field] = *kept;
    }
    return merged;
}

// An event component on one side only (or removed on one): kept when it is
// new or was edited, dropped when the other side removed it unchanged.
const ComponentFields* one_sided(const ComponentFields* base, const ComponentFields* present) {
    if (!base || *base != *present)
        return present;
    return nullptr;
}

}  // namespace

MergeResult merge(const ResourceFields& base, const ResourceFields& local, const ResourceFields& server) {
    MergeResult result;
    static const ComponentFields kNone;
    for (const std::string& key : keys_of(base.events, local.events, server.events)) {
        const ComponentFields* b = find_in(base.events, key);
        const ComponentFields* l = find_in(local.events, key);
        const ComponentFields* s = find_in(server.events, key);
        // With no base, as when both sides added the component, a field only one side has is kept,
        // while a field outside the set fields that differs is a conflict.
        if (l && s) {
            result.merged.events[key] = merge_event(b ? *b : kNone, *l, *s, key, result.conflicts);
        } else if (l || s) {
            if (const ComponentFields* kept = one_sided(b, l ? l : s))
                result.merged.events[key] = *kept;
        }
    }
    // Both sides' zones are kept, since merged events may take times from either; for a TZID on
    // both, the server's text wins.
    result.merged.zones = local.zones;
    for (const auto& [tzid, zone] : server.zones)
        result.merged.zones[tzid] = zone;
    return result;
}

}  // namespace harnoly::sync
