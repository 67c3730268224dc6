// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/sync/resource_fields.hpp"

#include <libical/ical.h>

#include <algorithm>
#include <array>
#include <memory>

namespace harnoly::sync {
namespace {

// Turns iCalendar text into sorted lines that compare with a plain ==, and such lines back into
// text. fields_of parses the text, checks that its events share one UID, and lets event_fields
// sort each VEVENT's properties and nested parts by name; VTIMEZONE blocks are kept whole beside
// them. resource_text goes the other way and same_content compares two texts. Both directions go
// through parsed, which throws ResourceError on anything but a VCALENDAR. The unique_ptr owns the
// whole libical tree, so component and property pointers taken from it must not outlive it.
struct ComponentDeleter {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentDeleter>;

constexpr std::array<std::string_view, 5> kRewrittenByEveryClient{"PRODID", "DTSTAMP", "LAST-MODIFIED",
                                                                  "CREATED", "SEQUENCE"};

// libical's text of a property or component, unfolded, without its last CRLF.
template <typename Item, typename Writer>
std::string unfolded(Item* item, Writer write) {
    char* raw = write(item);
    std::string text = raw ? raw : "";
    icalmemory_free_buffer(raw);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A fold is a CRLF and one space or tab. Two of its three characters are skipped here and
        // the last by the loop's own step, so "SUMMARY:Ev\r\n ening" becomes "SUMMARY:Evening" and
        // copies folded at different places compare equal.
        if (text.compare(i, 3, "\r\n ") == 0 || text.compare(i, 3, "\r\n\t") == 0) {
            i += 2;
            continue;
        }
        out += text[i];
    }
    while (out.ends_with("\r\n"))
        out.resize(out.size() - 2);
    return out;
}

std::string property_name(icalproperty* property) {
    const char* name = icalproperty_get_property_name(property);
    return name ? name : "";
}

// Hands the RECURRENCE-ID's value back through `key`, which stays as the caller set it when the
// event has none: RECURRENCE-ID:20271224 gives 20271224. The line is also kept as a field, so
// resource_text can write it back.
ComponentFields event_fields(icalcomponent* event, std::string& key) {
    ComponentFields fields;
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_ANY_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_ANY_PROPERTY)) {
        const std::string name = property_name(p);
        if (std::find(kRewrittenByEveryClient.begin(), kRewrittenByEveryClient.end(), name) !=
            kRewrittenByEveryClient.end())
            continue;
        const std::string line = unfolded(p, icalproperty_as_ical_string_r);
        if (name == "RECURRENCE-ID")
            key = line.substr(line.find(':') + 1);
        fields[name].push_back(line);
    }
    // A part of a kind libical does not know (BEGIN:VA027M) it can neither
    // name nor write back: it is left out rather than kept as an empty field.
    for (icalcomponent* c = icalcomponent_get_first_component(event, ICAL_ANY_COMPONENT); c;
         c = icalcomponent_get_next_component(event, ICAL_ANY_COMPONENT))
        if (const char* name = icalcomponent_kind_to_string(icalcomponent_isa(c)); name && *name)
            fields[name].push_back(unfolded(c, icalcomponent_as_ical_string_r));
    // Vectors compare by position, so without this the same two EXDATE lines in another order
    // would count as a change.
    for (auto& [name, lines] : fields)
        std::sort(lines.begin(), lines.end());
    return fields;
}

Component parsed(std::string_view ics) {
    // With fatal errors on, libical may abort the process over a malformed text instead of
    // returning from the parse.
    icalerror_set_errors_are_fatal(0);
    // libical reads up to a NUL, which a string_view does not promise, hence the copy.
    Component calendar(icalparser_parse_string(std::string(ics).c_str()));
    if (!calendar || icalcomponent_isa(calendar.get()) != ICAL_VCALENDAR_COMPONENT)
        throw ResourceError("the shared calendar's resource is not an iCalendar calendar");
    return calendar;
}

}  // namespace

ResourceFields fields_of(std::string_view ics) {
    const Component calendar = parsed(ics);
    ResourceFields fields;
    std::string uid;
    for (icalcomponent* c = icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT); c;
         c = icalcomponent_get_next_component(calendar.get(), ICAL_VEVENT_COMPONENT)) {
        // One resource is one UID (RFC 4791); one naming several could
        // otherwise rewrite an event that lives in another resource.
        const char* named = icalcomponent_get_uid(c);
        const std::string this_uid = named ? named : "";
        // The first event sets the UID the others must match. A missing UID counts as "", so an
        // event without one beside an event that has one is refused too.
        if (fields.events.empty())
            uid = this_uid;
        else if (this_uid != uid)
            throw ResourceError("the shared calendar's resource holds events of more than one UID");
        std::string key;
        ComponentFields event = event_fields(c, key);
        fields.events[key] = std::move(event);
    }
    for (icalcomponent* c = icalcomponent_get_first_component(calendar.get(), ICAL_VTIMEZONE_COMPONENT); c;
         c = icalcomponent_get_next_component(calendar.get(), ICAL_VTIMEZONE_COMPONENT)) {
        icalproperty* tzid = icalcomponent_get_first_property(c, ICAL_TZID_PROPERTY);
        if (tzid && icalproperty_get_tzid(tzid))
            fields.zones[icalproperty_get_tzid(tzid)] = unfolded(c, icalcomponent_as_ical_string_r);
    }
    if (fields.events.empty())
        throw ResourceError("the shared calendar's resource holds no event");
    return fields;
}

std::string resource_text(const ResourceFields& fields, std::string_view stamp) {
    std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Harnoly//Harnoly//EN\r\n";
    for (const auto& [tzid, zone] : fields.zones)
        text += zone + "\r\n";
    for (const auto& [key, event] : fields.events) {
        // DTSTAMP was dropped on reading, but RFC 5545 requires one in an event, so a single fresh
        // one is written here.
        text += "BEGIN:VEVENT\r\nDTSTAMP:" + std::string(stamp) + "\r\n";
        for (const auto& [name, lines] : event)
            for (const std::string& line : lines)
                text += line + "\r\n";
        text += "END:VEVENT\r\n";
    }
    text += "END:VCALENDAR\r\n";
    // Through libical once more, so long lines are folded as RFC 5545 asks.
    const Component calendar = parsed(text);
    char* raw = icalcomponent_as_ical_string_r(calendar.get());
    std::string folded = raw ? raw : text;
    icalmemory_free_buffer(raw);
    return folded;
}

// Zones are not compared, so copies that differ only in their VTIMEZONE text count as the same.
// Throws ResourceError when either text cannot be read.
bool same_content(std::string_view a, std::string_view b) {
    const ResourceFields left = fields_of(a);
    const ResourceFields right = fields_of(b);
    return left.events == right.events;
}

}  // namespace harnoly::sync
