// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/exchange/ics_write.hpp"

#include <memory>
#include <ostream>
#include <stdexcept>

namespace harnoly::ics {

// Builds the pieces of an iCalendar file as text: the opening lines, text properties and whole
// components. A caller writes calendar_opening first, then its components through write_component,
// then kCalendarEnd, which the opening has had cut off. add_text only changes a component in
// memory, so it must run before that component is written.
std::string calendar_opening(const std::string& name) {
    const std::unique_ptr<icalcomponent, decltype(&icalcomponent_free)> vcalendar(
        icalcomponent_vanew(ICAL_VCALENDAR_COMPONENT, icalproperty_new_version("2.0"),
                            icalproperty_new_prodid("-//Veskara Calendar//Harnoly//EN"),
                            icalproperty_new_calscale("GREGORIAN"), nullptr),
        &icalcomponent_free);
    if (!name.empty()) {
        icalproperty* calendar_name = icalproperty_new_x(name.c_str());
        icalproperty_set_x_name(calendar_name, "X-WR-CALNAME");
        icalcomponent_add_property(vcalendar.get(), calendar_name);
    }
    char* text = icalcomponent_as_ical_string_r(vcalendar.get());
    std::string lines(text);
    icalmemory_free_buffer(text);
    // The search runs from the back, so only the closing line goes, even if the name holds the
    // same words.
    lines.erase(lines.rfind(kCalendarEnd));
    return lines;
}

void add_text(icalcomponent* component, icalproperty_kind kind, std::string_view text, std::string_view where,
              ExportReport& report) {
    std::string value;
    value.reserve(text.size());
    bool crlf = false, cr = false, nul = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\0') {
            // icalvalue_new_text reads a C string: a NUL left in `value` would cut off all text
            // after it.
            nul = true;
        } else if (c == '\r') {
            const bool pair = i + 1 < text.size() && text[i + 1] == '\n';
            (pair ? crlf : cr) = true;
            // Steps over the LF of a pair, so "a\r\nb" gives one break, not two.
            i += pair ? 1 : 0;
            value += '\n';
        } else {
            value += c;
        }
    }
    icalproperty* property = icalproperty_new(kind);
    icalproperty_set_value(property, icalvalue_new_text(value.c_str()));
    if (crlf || cr)
        icalproperty_set_parameter_from_string(property, kBreaksParameter, crlf ? "CRLF" : "CR");
    // The component owns the property from here on.
    icalcomponent_add_property(component, property);
    if (nul) {
        report.dropped_nul.push_back(std::string(where) + ": " + icalproperty_kind_to_string(kind) +
                                     " held a NUL character, dropped");
    }
}

void write_component(std::ostream& out, icalcomponent* component) {
    char* text = icalcomponent_as_ical_string_r(component);
    if (!text)
        throw std::runtime_error("iCalendar export: libical could not write a component");
    out << text;
    // Freed before the stream is checked, so that the throw below does not leak the buffer.
    icalmemory_free_buffer(text);
    if (!out)
        throw std::runtime_error("iCalendar export: the output could not be written");
}

}  // namespace harnoly::ics
