// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// import_events: the parsed events written through the records store in one
// batch, a UID already stored updating its event.

#include "core/exchange/ics_import.hpp"

#include "core/records/batch.hpp"
#include "core/records/event_alerts.hpp"
#include "core/records/recurrence.hpp"
#include "core/system/file_kind.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <memory>
#include <set>

namespace harnoly::ics {
namespace {

using database::EventFields;
using database::EventRecord;

// Decides between "unchanged" and "updated". The file's alerts are sorted first, so that their
// order in the file does not count as a change. The UID is not compared, since both callers have
// already matched the records by it.
bool same_fields(const EventRecord& stored, Date d, const EventFields& fields) {
    return stored.date_key == date::date_key(d) && stored.title == fields.title &&
           stored.color == fields.color && stored.start_time == fields.start_time &&
           stored.end_time == fields.end_time && stored.place == fields.place &&
           stored.details == fields.details && stored.rule == fields.rule &&
           stored.end_date == fields.end_date && stored.alerts == database::sorted_alerts(fields.alerts);
}

const std::string& named(const ImportedEvent& event) { return event.label; }

// True when the series `rule` begun on `start` at `time` falls on `d`.
bool falls_on(const std::string& rule, Date start, const std::string& time, Date d) {
    // Expands the series over the single day `d`, so any date in the result means a hit. The start
    // date and time are those the rule counts from, so they must be the series' own.
    return !recurrence::expand(rule, start, time, d, d).dates.empty();
}

// The stored events of the file's UIDs: looked up one by one for a few
// (a shared calendar's resource is one UID), read whole for a file.
std::map<std::string, std::int64_t> ids_for(const ParsedCalendar& parsed) {
    constexpr std::size_t kFewUids = 16;
    std::set<std::string> uids;
    // Distinct UIDs are counted, not events: a series with 40 changed occurrences under one UID is
    // one lookup. The 17th distinct UID switches to reading the whole map. Events without a UID
    // are passed over, as they can match nothing stored.
    for (const ImportedEvent& event : parsed.events) {
        if (!event.uid.empty())
            uids.insert(event.uid);
        if (uids.size() > kFewUids)
            return database::get_event_ids_by_uid();
    }
    std::map<std::string, std::int64_t> ids;
    for (const std::string& uid : uids) {
        if (const std::optional<EventRecord> stored = database::find_event_by_uid(uid))
            ids.emplace(uid, stored->id);
    }
    return ids;
}

// Writes events one at a time and counts the outcome in the caller's summary, which must outlive
// it. The UID map is read once, on construction, and then kept up to date by write_event, so later
// events of the same import find those added before them.
class Writer {
public:
    Writer(ImportSummary& summary, const ParsedCalendar& parsed) : _summary(summary), _ids(ids_for(parsed)) {}

    // One single event, series or changed occurrence; a refusal of the store
    // (a field it does not take) is a skip with its reason.
    void write(const ImportedEvent& event) {
        // Only the store's refusal of an event is turned into a skip; other exceptions leave the
        // writer and end the import.
        try {
            if (event.replaces)
                write_changed(event);
            else
                write_event(event);
        } catch (const database::InvalidEvent& e) {
            _summary.skipped.push_back(named(event) + ": " + e.what());
        }
    }

private:
    // A file that names no colour must not reset one already stored. With nothing stored, the
    // default colour of the fields stands.
    EventFields fields_for(const ImportedEvent& event, const std::optional<EventRecord>& stored) const {
        EventFields fields = event.fields;
        if (!event.has_color && stored)
            fields.color = stored->color;
        return fields;
    }

    // An empty UID matches nothing, so such an event is added on each import. The record is
    // fetched anew by its id, so changes made earlier in the same import are seen.
    std::optional<EventRecord> stored_with(const std::string& uid) const {
        const auto found = uid.empty() ? _ids.end() : _ids.find(uid);
        return found == _ids.end() ? std::nullopt : database::get_event(found->second);
    }

    void write_event(const ImportedEvent& event) {
        std::optional<EventRecord> stored = stored_with(event.uid);
        EventFields fields = fields_for(event, stored);
        // True when exactly one of the two has a rule, such as a stored single event that the file
        // now repeats weekly.
        const bool replaced = stored && stored->rule.empty() != fields.rule.empty();
        if (replaced) {
            database::delete_event(stored->id);  // a single event became a series, or back
            stored.reset();
        }
        // Reached for new events and for replaced ones, whose stored record was cleared above.
        // They differ only in how they are counted.
        if (!stored) {
            // The UID is set only when adding; an update goes by the stored id.
            fields.uid = event.uid;
            const std::int64_t id = database::add_event(event.date, fields);
            // Recorded at once, so that a second event with this UID updates the first, and the
            // changed occurrences of a new series find it in the later pass.
            if (!event.uid.empty())
                _ids[event.uid] = id;
            ++(replaced ? _summary.updated : _summary.added);
            skip_dates(event, id, {});
        } else if (!same_fields(*stored, event.date, fields)) {
            database::update_event(stored->id, event.date, fields);
            ++_summary.updated;
            // The result is not needed, as the event already counts as updated.
            skip_dates(event, stored->id, stored_skips(*stored));
        } else {
            // With equal fields, a newly skipped date is the only thing that can still make this
            // an update.
            skip_dates(event, stored->id, stored_skips(*stored)) ? ++_summary.updated : ++_summary.unchanged;
        }
    }

    // Date keys the series already skips, so that skip_dates can pass them over. A single event
    // has none and costs no lookup.
    static std::vector<std::string> stored_skips(const EventRecord& stored) {
        if (stored.rule.empty())
            return {};
        const std::optional<database::StoredSeries> series = database::get_stored_series(stored.id);
        return series ? series->skipped : std::vector<std::string>{};
    }

    // True when a date was newly skipped.
    bool skip_dates(const ImportedEvent& event, std::int64_t id, const std::vector<std::string>& already) {
        bool changed = false;
        // EXDATE means nothing without a rule, so for a single event the loop runs over an empty
        // list. Skips are only added here: a stored one that the file no longer names is not taken
        // back.
        for (const Date d : event.fields.rule.empty() ? std::vector<Date>{} : event.skipped) {
            if (std::find(already.begin(), already.end(), date::date_key(d)) != already.end())
                continue;
            // A date the rule never produces is reported rather than stored, and the remaining
            // dates are still tried.
            if (!falls_on(event.fields.rule, event.date, event.fields.start_time, d)) {
                _summary.skipped.push_back(named(event) + ": EXDATE " + date::date_key(d) +
                                           " is no date of the series");
                continue;
            }
            database::skip_occurrence(id, d);
            changed = true;
        }
        return changed;
    }

    // Updates the occurrence if the series already holds a change for that date, and otherwise
    // makes a new change. Either way the series must be stored first, which the order of passes in
    // import_into_batch sees to.
    void write_changed(const ImportedEvent& event) {
        const std::optional<EventRecord> series = stored_with(event.uid);
        const std::string original = date::date_key(*event.replaces);
        // The start is needed to expand the rule below; a series whose date key cannot be parsed
        // is refused like a missing one.
        const std::optional<Date> start = series ? date::parse_date_key(series->date_key) : std::nullopt;
        if (!series || series->rule.empty() || !start) {
            _summary.skipped.push_back(named(event) + ": RECURRENCE-ID " + original +
                                       " belongs to no repeating event with its UID");
            return;
        }
        const std::optional<database::StoredSeries> stored = database::get_stored_series(series->id);
        for (const EventRecord& changed : stored ? stored->changed : std::vector<EventRecord>{}) {
            // Matched by the date the occurrence replaces, not the date it now has, so one moved
            // from Sunday to Monday is still found under Sunday.
            if (changed.original_date != original)
                continue;
            // The colour falls back to that of the changed occurrence, not that of the series.
            const EventFields fields = fields_for(event, changed);
            if (same_fields(changed, event.date, fields)) {
                ++_summary.unchanged;
            } else {
                database::update_event(changed.id, event.date, fields);
                ++_summary.updated;
            }
            return;
        }
        // Checked only for a new change; one already stored was matched above.
        if (!falls_on(series->rule, *start, series->start_time, *event.replaces)) {
            _summary.skipped.push_back(named(event) + ": RECURRENCE-ID " + original +
                                       " is no date of the series");
            return;
        }
        // No record of its own exists yet, so an occurrence without a colour in the file takes
        // that of the series.
        database::change_occurrence(series->id, *event.replaces, event.date, fields_for(event, series));
        ++_summary.added;
    }

    ImportSummary& _summary;
    std::map<std::string, std::int64_t> _ids;  // stored single events and series by UID
};

}  // namespace

ImportSummary import_into_batch(const ParsedCalendar& parsed) {
    ImportSummary summary;
    summary.skipped = parsed.skipped;
    summary.not_kept = parsed.not_kept;
    // The writer looks up the stored UIDs here, before the first write.
    Writer writer(summary, parsed);
    // Series first, so that their changed occurrences find them wherever they stand in the file.
    for (const bool changed : {false, true}) {
        for (const ImportedEvent& event : parsed.events) {
            // The first pass takes single events and series, the second the changed occurrences;
            // within a pass the file's order holds.
            if (event.replaces.has_value() == changed)
                writer.write(event);
        }
    }
    return summary;
}

ImportSummary import_events(const ParsedCalendar& parsed, bool dry_run) {
    database::Batch batch("import");
    ImportSummary summary = import_into_batch(parsed);
    // Without the commit the batch is undone when it goes out of scope. An exception from the
    // import takes the same way out.
    if (!dry_run)
        batch.commit();
    return summary;
}

namespace {

// The file's bytes, at most kMaxImportBytes + 1 (parse_calendar refuses the
// rest). Opened without blocking and checked to be a regular file first, so
// that a FIFO or a device cannot stall or flood the import.
std::string read_calendar_file(const std::filesystem::path& path) {
    const auto fail = [&](const std::string& why) {
        throw std::runtime_error(path.string() + ": " + why + "; nothing was imported");
    };
    // Closes the file on each way out, including the exceptions thrown by `fail`.
    struct Descriptor {
        int fd;
        ~Descriptor() {
            if (fd >= 0)
                ::close(fd);
        }
    } file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (file.fd < 0)
        fail(std::string("cannot be opened: ") + std::strerror(errno));
    struct stat info {};
    // The check is made on the open descriptor, not the path, so it concerns the very file that is
    // read below.
    if (::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode))
        fail(std::string("not a regular file but ") + file_kind::kind_of(info.st_mode));
    std::string text;
    char chunk[65536];
    // Reading stops once the limit is passed. As the last chunk is added whole, the text can be up
    // to 65536 bytes over the limit; parse_calendar then refuses it by its size.
    while (text.size() <= kMaxImportBytes) {
        const ssize_t got = ::read(file.fd, chunk, sizeof chunk);
        if (got == 0)
            break;
        // A read interrupted by a signal (EINTR) meets neither condition and is tried again.
        if (got < 0 && errno != EINTR)
            fail(std::string("cannot be read: ") + std::strerror(errno));
        if (got > 0)
            text.append(chunk, static_cast<std::size_t>(got));
    }
    return text;
}

}  // namespace

ImportSummary import_file(const std::filesystem::path& path, const std::string& records_zone, bool dry_run) {
    // Outside the try block, because these errors already name the path and say that nothing was
    // imported.
    const std::string text = read_calendar_file(path);
    try {
        // The whole file is parsed before import_events opens its batch, so a parse error comes
        // before any write.
        return import_events(parse_calendar(text, records_zone), dry_run);
    } catch (const ImportError& e) {
        throw ImportError(path.string() + ": " + e.what() + "; nothing was imported");
    }
}

}  // namespace harnoly::ics
