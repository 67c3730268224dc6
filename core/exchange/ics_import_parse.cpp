// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// parse_calendar: blocks (ics_blocks) read by libical, times brought to the
// records' zone, each VEVENT turned into an ImportedEvent or a reason.

#include "core/exchange/ics_alarms.hpp"
#include "core/exchange/ics_blocks.hpp"
#include "core/exchange/ics_import.hpp"
#include "core/exchange/ics_write.hpp"
#include "core/exchange/ics_zone.hpp"
#include "core/json/utf8_validate.hpp"
#include "core/records/control_escape.hpp"
#include "core/records/event_checks.hpp"

#include <libical/ical.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>

namespace harnoly::ics {
namespace {

using ComponentPtr = std::unique_ptr<icalcomponent, decltype(&icalcomponent_free)>;

// The second argument of 1 frees the zone structure itself as well as its contents, as
// icaltimezone_new allocates both.
struct ZoneFree {
    void operator()(icaltimezone* zone) const { icaltimezone_free(zone, 1); }
};

// An event that cannot be kept, with why.
struct Skip {
    std::string why;
};

// libical puts this before the Olson name in the TZIDs of its built-in zones; Zones::find takes it
// off, so that the plain name can be looked up.
constexpr std::string_view kLibicalPrefix = "/freeassociation.sourceforge.net/";

// `text` for a message: cut after `max` code points, control characters escaped.
std::string shown(std::string_view text, std::size_t max) {
    std::size_t kept = 0, end = 0;
    for (; end < text.size(); ++end) {
        // True for a byte that begins a code point, so the cut never falls inside one. With `max`
        // 2, "añb" stops at the "b" and gives "añ…".
        if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80 && kept++ == max)
            break;
    }
    return escape_controls(text.substr(0, end)) + (end < text.size() ? "…" : "");
}

// Each zone libical expands costs memory up to the latest year asked of it.
constexpr std::size_t kMaxZones = 64;

// The zones an event's TZID can refer to, and the one its times are brought to. It is filled with
// the file's own zones before any event is read.
struct Zones {
    std::map<std::string, std::unique_ptr<icaltimezone, ZoneFree>> own;  // the file's VTIMEZONEs
    // Mutable because `find` is const yet must count the distinct names used against kMaxZones.
    mutable std::set<std::string> named;                                 // Olson names used
    icaltimezone* records = nullptr;

    icaltimezone* find(std::string tzid) const {
        // The file's own definition comes first, even when its TZID is also an Olson name. The
        // TZID is compared as written, before the prefix is removed.
        if (const auto found = own.find(tzid); found != own.end())
            return found->second.get();
        if (tzid.starts_with(kLibicalPrefix))
            tzid.erase(0, kLibicalPrefix.size());
        // A name already used still resolves when the limit is reached; only a 65th new one is
        // refused, and that skips the event, not the file.
        if (!named.contains(tzid) && named.size() >= kMaxZones)
            throw Skip{"the file names more than " + std::to_string(kMaxZones) + " time zones"};
        if (icaltimezone* zone = named_zone(tzid)) {
            named.insert(tzid);
            return zone;
        }
        throw Skip{"its time zone '" + shown(tzid, 80) + "' is neither in the file nor known"};
    }
};

// An event without a SUMMARY is labelled with an empty title, so this also serves events skipped
// for having none.
std::string label_of(icalcomponent* component, const Block& block) {
    const char* summary = icalcomponent_get_summary(component);
    return "line " + std::to_string(block.line) + ": VEVENT '" + shown(summary ? summary : "", 40) + "'";
}

// libical does not fail on a line or value it cannot read but leaves an error property in the
// component. This searches the component first and then its children in depth, so an error inside
// a VALARM is found too. Empty when there is none.
std::string first_error(icalcomponent* component) {
    for (icalproperty* p = icalcomponent_get_first_property(component, ICAL_XLICERROR_PROPERTY); p;
         p = icalcomponent_get_next_property(component, ICAL_XLICERROR_PROPERTY)) {
        return icalproperty_get_xlicerror(p);
    }
    for (icalcomponent* c = icalcomponent_get_first_component(component, ICAL_ANY_COMPONENT); c;
         c = icalcomponent_get_next_component(component, ICAL_ANY_COMPONENT)) {
        if (std::string error = first_error(c); !error.empty())
            return error;
    }
    return {};
}

ComponentPtr parse_block(const Block& block) {
    ComponentPtr component(icalparser_parse_string(block.text.c_str()), &icalcomponent_free);
    // libical returns null when it finds no component, and wraps several top-level ones in an
    // XROOT. A block must give exactly one, so both are refused.
    if (!component || icalcomponent_isa(component.get()) == ICAL_XROOT_COMPONENT)
        throw ImportError("line " + std::to_string(block.line) + ": libical cannot read this " + block.kind);
    // One unreadable value refuses the whole file, rather than importing an event with a part
    // silently missing.
    if (const std::string error = first_error(component.get()); !error.empty()) {
        throw ImportError("line " + std::to_string(block.line) + ": " + block.kind + ": " +
                          shown(error, 200));
    }
    return component;
}

void add_zone(const Block& block, Zones& zones) {
    ComponentPtr component = parse_block(block);
    icalproperty* tzid = icalcomponent_get_first_property(component.get(), ICAL_TZID_PROPERTY);
    if (!tzid || !icalproperty_get_tzid(tzid))
        throw ImportError("line " + std::to_string(block.line) + ": VTIMEZONE without a TZID");
    // Copied, because libical's pointer is into the component.
    const std::string name = icalproperty_get_tzid(tzid);
    if (zones.own.size() >= kMaxZones)
        throw ImportError("line " + std::to_string(block.line) + ": more than " + std::to_string(kMaxZones) +
                          " VTIMEZONEs");
    std::unique_ptr<icaltimezone, ZoneFree> zone(icaltimezone_new());
    // Until this succeeds the component still belongs to `component`, which frees it when the
    // exception is thrown.
    if (!icaltimezone_set_component(zone.get(), component.get()))
        throw ImportError("line " + std::to_string(block.line) + ": VTIMEZONE '" + name + "' cannot be used");
    component.release();  // the zone owns it now
    // A repeated TZID replaces the earlier zone and frees it. No time refers to a zone yet,
    // because events are read only after all zones are in.
    zones.own[name] = std::move(zone);
}

// A moment as the records keep it: a date, and "HH:MM" unless it is a date alone.
struct Local {
    Date date{};
    std::string time;
};

Date date_of(const icaltimetype& t) {
    // Checked after the change of zone, which can move a date across either end of the range.
    if (t.year < 1 || t.year > 9999)
        throw Skip{"a date lies outside the years 1 to 9999"};
    return date::make(t.year, static_cast<unsigned>(t.month), static_cast<unsigned>(t.day));
}

// `t` (of property `p`) on the wall clock of the records' zone.
icaltimetype to_records(icaltimetype t, icalproperty* p, const Zones& zones) {
    // A date has no clock to convert. Without a records zone, times keep the clock they were
    // written with.
    if (t.is_date || !zones.records)
        return t;
    icalparameter* tzid = icalproperty_get_first_parameter(p, ICAL_TZID_PARAMETER);
    // Only attaches the zone and leaves the clock fields as they are; the conversion follows
    // below. A time already in UTC ignores its TZID.
    if (!icaltime_is_utc(t) && tzid)
        t = icaltime_set_timezone(&t, zones.find(icalparameter_get_tzid(tzid)));
    if (!icaltime_is_utc(t) && !tzid)
        return t;  // floating: the records' own clock
    // The date can change along with the time: 20:00 UTC on 5 April is 05:00 on 6 April in Seoul.
    t = icaltime_convert_to_zone(t, zones.records);
    // From here on the value is plain wall-clock time, so its zone is cleared.
    t.zone = nullptr;
    return t;
}

Local local_of(icaltimetype t, icalproperty* p, const Zones& zones) {
    // Checked before the conversion, which needs real date and clock fields to work on.
    if (icaltime_is_null_time(t) || !icaltime_is_valid_time(t))
        throw Skip{"a time cannot be read"};
    t = to_records(t, p, zones);
    Local local{date_of(t), {}};
    if (!t.is_date) {
        char text[8];
        // Seconds are dropped, not rounded: 09:30:59 becomes "09:30". For a date alone the time
        // stays empty, which is how the callers recognise an all-day event.
        std::snprintf(text, sizeof text, "%02d:%02d", t.hour, t.minute);
        local.time = text;
    }
    return local;
}

// Counts the bytes that are not UTF-8 continuation bytes, so "é" counts once. This relies on the
// text being valid UTF-8, which parse_calendar checks first.
std::size_t code_points(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The text of property `kind`, its line breaks as kBreaksParameter names them.
std::string text_of(icalcomponent* event, icalproperty_kind kind) {
    // Only the first property of the kind is read. A missing one gives an empty text, which
    // event_of accepts for a place or description but not for a title.
    icalproperty* p = icalcomponent_get_first_property(event, kind);
    const char* value = p ? icalvalue_get_text(icalproperty_get_value(p)) : nullptr;
    if (!value)
        return {};
    std::string text(value);
    // A text of exactly kMaxImportText code points is kept; one more skips the event instead of
    // cutting the text.
    if (code_points(text) > kMaxImportText) {
        throw Skip{std::string("its ") + icalproperty_kind_to_string(kind) + " is longer than " +
                   std::to_string(kMaxImportText) + " characters"};
    }
    const char* breaks = icalproperty_get_parameter_as_string(p, kBreaksParameter);
    const std::string_view form = breaks ? std::string_view(breaks) : std::string_view();
    // Without the parameter, or with another value, the line breaks stay as "\n".
    if (form != "CRLF" && form != "CR")
        return text;
    std::string restored;
    // Turns each "\n" back into the named form: with CRLF, "a\nb" becomes "a\r\nb".
    for (const char c : text)
        restored += c == '\n' ? std::string(form == "CR" ? "\r" : "\r\n") : std::string(1, c);
    return restored;
}

std::string color_of(icalcomponent* event) {
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_X_PROPERTY)) {
        const char* name = icalproperty_get_x_name(p);
        const char* value = icalproperty_get_x(p);
        // Takes only "#" and six hexadecimal digits. The length is tested first, so that the bytes
        // up to value + 7 exist. A malformed colour is passed over and the next property tried;
        // the empty result lets a stored colour stand.
        if (name && value && std::string_view(name) == kColorProperty && std::strlen(value) == 7 &&
            value[0] == '#' && std::all_of(value + 1, value + 7, [](char c) {
                return std::isxdigit(static_cast<unsigned char>(c));
            })) {
            return value;
        }
    }
    return {};
}

// The rule with UNTIL on the records' clock: a date for an all-day series.
std::string rule_of(icalproperty* p, bool all_day, const Zones& zones) {
    icalrecurrencetype rule = icalproperty_get_rrule(p);
    // A null UNTIL means the rule ends by COUNT or not at all, and there is nothing to convert.
    if (!icaltime_is_null_time(rule.until)) {
        icaltimetype until = rule.until;
        // A date or a floating time is already on the records' clock. In Seoul, an UNTIL of 15:00
        // UTC on 5 April becomes 00:00 on 6 April.
        if (!until.is_date && zones.records && (icaltime_is_utc(until) || until.zone)) {
            until = icaltime_convert_to_zone(until, zones.records);
            until.zone = nullptr;
        }
        // Done after the conversion, so that the date kept is the one in the records' zone.
        if (all_day) {
            until.is_date = 1;
            until.hour = until.minute = until.second = 0;
        }
        rule.until = until;
    }
    // The _r form returns memory that the caller must free, so the text is copied before the
    // buffer is released.
    char* text = icalrecurrencetype_as_string_r(&rule);
    std::string out = text ? text : "";
    icalmemory_free_buffer(text);
    return out;
}

// DTEND (or DTSTART + DURATION) as the records keep it: the last day
// covered, and the end time on it.
void set_end(ImportedEvent& event, icalcomponent* component, const icaltimetype& start, const Zones& zones) {
    icalproperty* end_property = icalcomponent_get_first_property(component, ICAL_DTEND_PROPERTY);
    icalproperty* duration = icalcomponent_get_first_property(component, ICAL_DURATION_PROPERTY);
    // DTEND is used when both are present; DURATION counts only without it.
    icaltimetype end = end_property ? icalproperty_get_dtend(end_property) : icaltime_null_time();
    if (!end_property && duration)
        end = icaltime_add(start, icalproperty_get_duration(duration));
    // With neither given, the end date and end time stay empty.
    if (icaltime_is_null_time(end))
        return;
    // An end worked out from DURATION is on the clock of DTSTART, so it is converted by that
    // property's TZID.
    const Local last = local_of(
        end, end_property ? end_property : icalcomponent_get_first_property(component, ICAL_DTSTART_PROPERTY),
        zones);
    const bool all_day = event.fields.start_time.empty();
    // A date, or midnight, ends the day before; a time on a later day ends on it.
    const bool exclusive = all_day || last.time == "00:00";
    // An all-day event from 5 April with DTEND 6 April covers just the 5th and gets no end date.
    // One from 18:00 on the 5th to 00:00 on the 8th ends on the 7th, without an end time.
    const Date last_day = exclusive ? date::add_days(last.date, -1) : last.date;
    if (last_day > event.date) {
        if (date::days_between(event.date, last_day) > database::kMaxSpanDays)
            throw Skip{"it lasts more than " + std::to_string(database::kMaxSpanDays) + " days"};
        event.fields.end_date = date::date_key(last_day);
    }
    // "HH:MM" texts compare in clock order. On one day, an end of 08:00 after a start of 09:00 is
    // left out, while an end equal to the start is kept.
    if (!all_day && !exclusive && (last_day > event.date || last.time >= event.fields.start_time))
        event.fields.end_time = last.time;
}

// Called only for events that are kept, so the attendees of a skipped event are not counted.
void count_left_out(icalcomponent* component, ParsedCalendar& out) {
    for (const icalproperty_kind kind :
         {ICAL_ATTENDEE_PROPERTY, ICAL_ORGANIZER_PROPERTY, ICAL_RDATE_PROPERTY}) {
        for (icalproperty* p = icalcomponent_get_first_property(component, kind); p;
             p = icalcomponent_get_next_property(component, kind)) {
            ++out.not_kept[icalproperty_kind_to_string(kind)];
        }
    }
    // event_of reads the first rule alone, so an event with three counts two here.
    if (const int rules = icalcomponent_count_properties(component, ICAL_RRULE_PROPERTY); rules > 1)
        out.not_kept["RRULE (beyond the first)"] += static_cast<std::size_t>(rules - 1);
    for (icalcomponent* c = icalcomponent_get_first_component(component, ICAL_ANY_COMPONENT); c;
         c = icalcomponent_get_next_component(component, ICAL_ANY_COMPONENT)) {
        if (icalcomponent_isa(c) != ICAL_VALARM_COMPONENT)  // read_alarms counts its own
            ++out.not_kept[icalcomponent_kind_to_string(icalcomponent_isa(c))];
    }
}

// The event's start and end on the records' clock, as the export writes
// them: an all-day event from 00:00 of its first day to 00:00 after its last.
// No value when a time is no "HH:MM" (check_fields refuses the event then).
std::optional<AlarmFrame> frame_of(const ImportedEvent& event, const Zones& zones) {
    const database::EventFields& fields = event.fields;
    const std::optional<Date> end_date =
        fields.end_date.empty() ? event.date : date::parse_date_key(fields.end_date);
    const std::optional<database::LocalMinute> start = database::minute_of(event.date, fields.start_time);
    if (!start || !end_date)
        return std::nullopt;
    // A timed event with no end has no length. With an end date but no end time, it runs to 00:00
    // of the day after, the reverse of what set_end does: an end date of 7 April gives 00:00 on
    // the 8th.
    std::optional<database::LocalMinute> end = start;
    if (!fields.end_time.empty())
        end = database::minute_of(*end_date, fields.end_time);
    else if (fields.start_time.empty() || *end_date > event.date)
        end = database::minute_of(date::add_days(*end_date, 1), "");
    if (!end)
        return std::nullopt;
    return AlarmFrame{*start, *end, zones.records};
}

// Needs the start and end that event_of has set. Without a frame the event keeps no alerts.
void take_alarms(icalcomponent* component, ImportedEvent& event, const Zones& zones, ParsedCalendar& out) {
    const std::optional<AlarmFrame> frame = frame_of(event, zones);
    if (!frame)
        return;
    AlarmsRead read = read_alarms(component, *frame);
    event.fields.alerts = std::move(read.alerts);
    for (const auto& [what, count] : read.not_kept)
        out.not_kept[what] += count;
}

// Builds the event field by field in an order that matters, and throws Skip at the first thing
// that rules it out. The UID, rule and EXDATE are taken as the file gives them; whether they fit a
// stored event is settled when writing.
ImportedEvent event_of(icalcomponent* component, const Block& block, const Zones& zones) {
    ImportedEvent event;
    event.line = block.line;
    event.label = label_of(component, block);
    const char* uid = icalcomponent_get_uid(component);
    event.uid = uid ? uid : "";
    // Measured in bytes, unlike the texts, which are measured in code points.
    if (event.uid.size() > database::kMaxUidBytes)
        throw Skip{"its UID is longer than " + std::to_string(database::kMaxUidBytes) + " bytes"};
    icalproperty* start_property = icalcomponent_get_first_property(component, ICAL_DTSTART_PROPERTY);
    if (!start_property)
        throw Skip{"it has no DTSTART"};
    const icaltimetype start = icalproperty_get_dtstart(start_property);
    const Local first = local_of(start, start_property, zones);
    event.date = first.date;
    event.fields.start_time = first.time;
    event.fields.title = text_of(component, ICAL_SUMMARY_PROPERTY);
    if (database::is_blank(event.fields.title))
        throw Skip{"it has no SUMMARY"};
    event.fields.place = text_of(component, ICAL_LOCATION_PROPERTY);
    event.fields.details = text_of(component, ICAL_DESCRIPTION_PROPERTY);
    if (const std::string color = color_of(component); !color.empty()) {
        event.fields.color = color;
        event.has_color = true;
    }
    // Must come after the start is set, since it compares the end with the event's date and start
    // time.
    set_end(event, component, start, zones);
    // Only the date is kept, as a series is looked up by date. It must be read before the rule,
    // which depends on it.
    if (icalproperty* rid = icalcomponent_get_first_property(component, ICAL_RECURRENCEID_PROPERTY))
        event.replaces = local_of(icalproperty_get_recurrenceid(rid), rid, zones).date;
    // A changed occurrence is a single date of its series, so a rule it carries is ignored.
    if (icalproperty* rule = icalcomponent_get_first_property(component, ICAL_RRULE_PROPERTY);
        rule && !event.replaces)
        event.fields.rule = rule_of(rule, first.time.empty(), zones);
    for (icalproperty* p = icalcomponent_get_first_property(component, ICAL_EXDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(component, ICAL_EXDATE_PROPERTY)) {
        // Converted like DTSTART, so that the date is the one the series has on the records'
        // clock, which may be the day after the one written in UTC.
        event.skipped.push_back(local_of(icalproperty_get_exdate(p), p, zones).date);
    }
    return event;
}

void take_event(const Block& block, const Zones& zones, ParsedCalendar& out) {
    // Kept outside the try block because the handler still needs the component for the label.
    const ComponentPtr component = parse_block(block);
    try {
        ImportedEvent event = event_of(component.get(), block, zones);
        // Follows event_of because the alarms are placed by the event's finished start and end.
        take_alarms(component.get(), event, zones, out);
        count_left_out(component.get(), out);
        out.events.push_back(std::move(event));
    } catch (const Skip& skip) {
        out.skipped.push_back(label_of(component.get(), block) + ": " + skip.why);
    }
}

}  // namespace

ParsedCalendar parse_calendar(std::string_view text, const std::string& records_zone) {
    // Tested first, so that an oversized text is not scanned at all. The shift by 20 turns bytes
    // into megabytes, here 64.
    if (text.size() > kMaxImportBytes)
        throw ImportError("line 1: the file is larger than " + std::to_string(kMaxImportBytes >> 20) + " MB");
    if (const std::optional<std::size_t> bad = utf8::first_invalid_byte(text)) {
        const auto line =
            1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(*bad), '\n');
        throw ImportError("line " + std::to_string(line) + ": the text is not UTF-8");
    }
    // NUL is valid UTF-8 and so passes the check above, but libical is given C strings and would
    // stop reading at it.
    if (text.find('\0') != std::string_view::npos) {
        const auto line =
            1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(text.find('\0')), '\n');
        throw ImportError("line " + std::to_string(line) + ": a NUL character");
    }
    const std::vector<Block> blocks = cut_blocks(text);
    Zones zones;
    zones.records = named_zone(records_zone);
    // A pass of its own, so that an event can use a VTIMEZONE that stands after it in the file.
    for (const Block& block : blocks) {
        if (block.kind == "VTIMEZONE")
            add_zone(block, zones);
    }
    ParsedCalendar parsed;
    // The second pass keeps the file's order of events and counts blocks of other kinds, such as a
    // VTODO, by their kind.
    for (const Block& block : blocks) {
        if (block.kind == "VEVENT")
            take_event(block, zones, parsed);
        else if (block.kind != "VTIMEZONE")
            ++parsed.not_kept[block.kind];
    }
    return parsed;
}

}  // namespace harnoly::ics
