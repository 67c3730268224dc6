// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// How the export puts text into components and components into the file:
// one component at a time, so memory does not grow with the range.
#pragma once

#include <libical/ical.h>

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace harnoly::ics {

// The parameter that says which line breaks a text held before they became
// iCalendar's "\n": "CRLF" or "CR" (absent for LF), so that an import gives
// back the text exactly.
inline constexpr const char* kBreaksParameter = "X-HARNOLY-BREAKS";

// The event's colour ("#1565C0"), which iCalendar has no property for.
inline constexpr std::string_view kColorProperty = "X-HARNOLY-COLOR";

// What the export could not write as stored.
struct ExportReport {
    // One line per text that held a NUL character, which iCalendar cannot
    // carry: "<where>: <property> held a NUL character, dropped".
    std::vector<std::string> dropped_nul;
};

// The last line of a calendar.
inline constexpr std::string_view kCalendarEnd = "END:VCALENDAR\r\n";

// A calendar's opening lines, as libical writes them, without its end;
// X-WR-CALNAME names it (the church's name) unless `name` is empty.
std::string calendar_opening(const std::string& name);

// Adds the text property `kind` holding `text`: NUL characters dropped (and
// reported, naming `where`), CR LF and lone CR written as line breaks with
// kBreaksParameter naming them.
void add_text(icalcomponent* component, icalproperty_kind kind, std::string_view text, std::string_view where,
              ExportReport& report);

// Writes `component` as its lines; throws std::runtime_error when the
// stream fails.
void write_component(std::ostream& out, icalcomponent* component);

}  // namespace harnoly::ics
