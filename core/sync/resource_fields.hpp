// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// A calendar resource (one event, or a series with its changed occurrences)
// as fields that can be compared and merged: per event component, keyed by
// its RECURRENCE-ID ("" for the series or single event), the property lines
// of each property name, unfolded and sorted. What every client rewrites on
// its own (PRODID, DTSTAMP, LAST-MODIFIED, CREATED, SEQUENCE) is left out,
// so two copies that say the same thing compare equal.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace harnoly::sync {

using PropertyLines = std::vector<std::string>;
using ComponentFields = std::map<std::string, PropertyLines>;

struct ResourceFields {
    std::map<std::string, ComponentFields> events;  // by RECURRENCE-ID
    std::map<std::string, std::string> zones;       // VTIMEZONE text by TZID
};

class ResourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads an iCalendar resource (libical). Throws ResourceError when it is not
// a calendar, holds no event, or holds events of more than one UID.
ResourceFields fields_of(std::string_view ics);

// The resource written back as iCalendar text, each event stamped with
// `stamp` (a UTC date-time such as 20270102T090000Z).
std::string resource_text(const ResourceFields& fields, std::string_view stamp);

// True when both say the same once normalised.
bool same_content(std::string_view a, std::string_view b);

}  // namespace harnoly::sync
