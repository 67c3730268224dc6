// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The records file as this machine's side of the shared calendar: what each
// event writer leaves in the outbox, resources written and taken in, and
// conflict copies, against a server kept in memory; two records files stand
// for two desktops.
#include "core/sync/records_calendar.hpp"
#include "core/exchange/ics_import.hpp"
#include "core/exchange/ics_resource.hpp"
#include "core/records/backup.hpp"
#include "core/records/conflict_copies.hpp"
#include "core/records/database.hpp"
#include "core/records/event_snapshot.hpp"
#include "core/records/restore.hpp"
#include "core/records/series_split.hpp"
#include "core/records/sync_state.hpp"
#include "core/sync/resource_fields.hpp"
#include "core/sync/sync_account.hpp"
#include "core/sync/sync_run.hpp"
#include "tests/support/memory_server.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <thread>
#include <utility>

namespace harnoly::sync {
namespace {

namespace fs = std::filesystem;
using database::EventFields;
using database::EventRecord;
using database::sync_state::State;
using test_support::MemoryServer;
using ::testing::ElementsAre;

// Fixed, so that no sync in these tests depends on the clock; every run_sync call here gets this
// same stamp.
constexpr const char* kStamp = "20270102T090000Z";
// The zone used both for reading events and for writing them. The phone texts below spell out
// TZID=Asia/Seoul, so their local times only match the stored ones while this stays the same zone.
constexpr const char* kZone = "Asia/Seoul";
// Resources that tests write by hand, such as /dav/office/odd.ics, use hrefs under this URL's
// path. Change both together.
constexpr const char* kUrl = "https://calendar.example.org/dav/office/";

Date day(int y, unsigned m, unsigned d) { return date::make(y, m, d); }

// Lists titles in the order get_events returns them. Conflict copies are listed too, since
// conflict_copies_on filters the same query; a day with a shared event and its copy gives two
// titles.
std::vector<std::string> titles_on(Date d) {
    std::vector<std::string> titles;
    for (const EventRecord& event : database::get_events(d))
        titles.push_back(event.title);
    return titles;
}

// An empty result means the UID has no sync row at all, which is different from a row that is
// clean. EXPECT_FALSE(state_of(uid)) therefore checks that the row is gone, not what its state is.
std::optional<State> state_of(const std::string& uid) {
    const auto item = database::sync_state::item_by_uid(uid);
    return item ? std::optional(item->state) : std::nullopt;
}

// Holds one server and a temporary folder with one records file per desktop. The records functions
// work on whichever file open() chose last, so a test acts as another machine by calling open()
// and then the same helpers. gtest builds a new fixture for each test, so neither server content
// nor records carry over.
class RecordsCalendarTest : public ::testing::Test {
protected:
    // Both desktops get the same account before the test body starts. "desk" is opened last, so
    // each test begins there, with "laptop" ready but never synced.
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "harnoly-syncrec-XXXXXX").string();
        // mkdtemp writes the chosen name over the X characters in the buffer it is given, which is
        // why the path is kept in a non-const string. root_ is set only once the folder exists, so
        // cleanup works on nothing but a folder made here.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        open("laptop");
        save_account({.url = kUrl, .user = "office"});
        open("desk");
        save_account({.url = kUrl, .user = "office"});
    }
    void TearDown() override {
        std::error_code ignored;
        // The error_code overload reports a failed removal instead of throwing, so leftover
        // temporary files do not turn a passing test into a failing one.
        fs::remove_all(root_, ignored);
    }

    // Makes the desktop `name` the records file in use.
    void open(const std::string& name) {
        // Opening a name again returns to the file as it was left; the conflict tests rely on this
        // when they go from desk to laptop and back. A name not used before starts a records file
        // with no account.
        database::setup(root_ / name);
        database::init_db();
    }

    // Syncs the desktop opened last. The RecordsCalendar is built anew for each run, so whatever
    // one sync must remember for the next has to be in the records file or on the server, as it
    // would after a restart of the program.
    SyncReport sync() {
        RecordsCalendar local(kZone);
        return run_sync(server_, local, kStamp);
    }

    // The 10:00 start matters beyond this helper: a phone text that changes one occurrence must
    // name it by its original start, as in RECURRENCE-ID 20271212T100000.
    static std::int64_t add(Date d, const std::string& title, const std::string& rule = {}) {
        return database::add_event(d, EventFields{.title = title, .start_time = "10:00", .rule = rule});
    }

    // Dereferences the lookup unchecked, so `id` must be a stored event. Tests that delete an
    // event take its UID first.
    static std::string uid_of(std::int64_t id) { return database::get_event(id)->uid; }

    // The server's copy of `uid`'s resource.
    std::string on_server(const std::string& uid) const {
        // An absent resource gives an empty string, so tests can check a removal with empty(). The
        // lookup goes by the name derived from the UID and does not find a resource stored under
        // another name.
        const auto it = server_.resources().find(server_.href_for(resource_name(uid)));
        return it == server_.resources().end() ? std::string() : it->second.ics;
    }

    // What a phone does: the resource of `uid` written again with `from` replaced by `to`.
    void phone_edit(const std::string& uid, const std::string& from, const std::string& to) {
        std::string text = on_server(uid);
        // Only the first match is replaced. The assertion stops an edit that would change nothing,
        // but an ASSERT leaves just this helper: the calling test is marked failed and still runs
        // on.
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from << " not in " << text;
        text.replace(at, from.size(), to);
        // Writes to the server directly and touches no records file, so the next sync meets it as
        // a change made elsewhere.
        server_.write(server_.href_for(resource_name(uid)), text);
    }

    fs::path root_;
    MemoryServer server_;
};

// A calendar file as a phone or another program writes it.
std::string calendar_text(const std::string& events) {
    // `events` must be complete VEVENT blocks that end in CRLF, the line ending iCalendar
    // prescribes, because END:VCALENDAR is appended straight after them.
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Phone//EN\r\n" + events + "END:VCALENDAR\r\n";
}

// Each line in `lines` must bring its own CRLF, or END:VEVENT would run on from the last property.
// Two blocks with the same UID, one of them with a RECURRENCE-ID, describe a series and one
// changed occurrence.
std::string vevent(const std::string& uid, const std::string& lines) {
    return "BEGIN:VEVENT\r\nUID:" + uid + "\r\nDTSTAMP:20270101T000000Z\r\n" + lines + "END:VEVENT\r\n";
}

// Counts stored events rather than the days they fall on, which is what shows doubling. A weekly
// series adds one however many dates it has: ARefusedTokenComparesEtagsWithNothingDoubled expects
// 3 for Retreat, Choir and Visit.
std::size_t stored_rows() {
    return database::get_stored_events(day(2027, 1, 1), day(2028, 12, 31)).singles.size() +
           database::get_stored_events(day(2027, 1, 1), day(2028, 12, 31)).series.size();
}

TEST_F(RecordsCalendarTest, ASeriesWithItsSkippedAndMovedDatesTravelsAsOneResource) {
    // Eight Sundays from 5 December. The 19th is skipped and the 12th is moved to Monday the 13th,
    // so on the other desktop the 12th and 19th must be empty, the 13th must show the new title,
    // and the 26th must still follow the rule.
    const std::int64_t choir = add(day(2027, 12, 5), "Choir", "FREQ=WEEKLY;COUNT=8");
    database::skip_occurrence(choir, day(2027, 12, 19));
    database::change_occurrence(choir, day(2027, 12, 12), day(2027, 12, 13),
                                EventFields{.title = "Choir (Monday)", .start_time = "19:00"});
    add(day(2027, 12, 10), "Retreat");
    // Two resources for four writes: the skip and the moved date belong to the choir's UID and
    // travel inside its resource, and Retreat is the second.
    EXPECT_EQ(sync().sent, 2);
    EXPECT_EQ(server_.resources().size(), 2u) << "the changed occurrence went out as its own resource";
    EXPECT_EQ(pending_count(), 0);

    open("laptop");
    EXPECT_EQ(sync().received, 2);
    EXPECT_THAT(titles_on(day(2027, 12, 12)), ElementsAre());
    EXPECT_THAT(titles_on(day(2027, 12, 13)), ElementsAre("Choir (Monday)"));
    EXPECT_THAT(titles_on(day(2027, 12, 19)), ElementsAre());
    EXPECT_THAT(titles_on(day(2027, 12, 26)), ElementsAre("Choir"));
    EXPECT_EQ(database::get_events(day(2027, 12, 13))[0].start_time, "19:00");
    // Taking in a resource goes through the records too. If that marked the UID as changed, each
    // desktop would send back what it had just received.
    EXPECT_EQ(pending_count(), 0) << "what was received waits to go back";

    // With nothing written in between, a second sync must find no work in either direction.
    const SyncReport again = sync();
    EXPECT_EQ(again.received + again.sent + again.removed_here + again.removed_there, 0);
}

}  // namespace
}  // namespace harnoly::sync

namespace harnoly::sync {
namespace {

// A synced desk with a single event and a weekly series, then one writer's change.
struct WriterCase {
    const char* name;
    // Gets the row ids of both events, already synced. A case that works on only one of them
    // leaves the other parameter unnamed.
    std::function<void(std::int64_t single, std::int64_t series)> change;
    State single;
    State series;
    std::size_t others_waiting;  // UIDs beside the two that wait to be sent
};

// Uses WithParamInterface because the fixture already derives from ::testing::Test; TestWithParam
// would bring in that base a second time.
class WriterMarks : public RecordsCalendarTest, public ::testing::WithParamInterface<WriterCase> {};

TEST_P(WriterMarks, LeaveTheUidWaitingInTheSameTransaction) {
    const std::int64_t single = add(day(2027, 12, 10), "Retreat");
    const std::int64_t series = add(day(2027, 12, 5), "Choir", "FREQ=WEEKLY;COUNT=8");
    // Syncing first brings both events to a state with nothing waiting. Whatever waits afterwards
    // was put there by the one change under test.
    sync();
    ASSERT_EQ(pending_count(), 0);
    // Taken before the change, because the cases that delete leave no event from which to read the
    // UID.
    const std::string single_uid = uid_of(single), series_uid = uid_of(series);

    GetParam().change(single, series);
    EXPECT_EQ(state_of(single_uid), GetParam().single);
    EXPECT_EQ(state_of(series_uid), GetParam().series);
    std::size_t others = 0;
    // Counts waiting UIDs other than the two known ones. This catches a writer that creates an
    // event without queueing it, and one that queues something it should not.
    for (const auto& item : database::sync_state::pending_items())
        others += item.uid != single_uid && item.uid != series_uid ? 1 : 0;
    EXPECT_EQ(others, GetParam().others_waiting);
}

// Shares the 10:00 start with add(), so updating an event with titled() and its old title gives
// back the same fields. AnEditUndoneBeforeTheSyncSendsNothing depends on that.
EventFields titled(const std::string& title, const std::string& rule = {}) {
    return {.title = title, .start_time = "10:00", .rule = rule};
}

// Each case names the states expected for the single event and for the series, then how many other
// UIDs wait. "Add" leaves one new UID waiting. Adding and deleting before any sync leaves none,
// since the server holds nothing that would have to be removed.
INSTANTIATE_TEST_SUITE_P(
    EveryEventWriter, WriterMarks,
    ::testing::Values(
        WriterCase{"Add", [](auto, auto) { database::add_event(day(2027, 12, 11), titled("New")); },
                   State::clean, State::clean, 1},
        WriterCase{
            "AddThenDeleteBeforeAnySync",
            [](auto, auto) { database::delete_event(database::add_event(day(2027, 12, 11), titled("x"))); },
            State::clean, State::clean, 0},
        WriterCase{
            "Edit",
            [](auto single, auto) { database::update_event(single, day(2027, 12, 10), titled("Youth")); },
            State::changed, State::clean, 0},
        WriterCase{"MoveToAnotherDate",
                   [](auto single, auto) {
                       // The fields are read back and passed on unchanged, so the date is the only
                       // difference and must be enough to mark the event.
                       database::update_event(single, day(2027, 12, 17),
                                              database::fields_of(*database::get_event(single)));
                   },
                   State::changed, State::clean, 0},
        WriterCase{"Delete", [](auto single, auto) { database::delete_event(single); }, State::removed,
                   State::clean, 0},
        WriterCase{"SkipAnOccurrence",
                   [](auto, auto series) { database::skip_occurrence(series, day(2027, 12, 19)); },
                   State::clean, State::changed, 0},
        WriterCase{"ChangeAnOccurrence",
                   [](auto, auto series) {
                       // A changed occurrence has no resource of its own, so the mark belongs on
                       // the series' UID and no other UID may wait.
                       database::change_occurrence(series, day(2027, 12, 12), day(2027, 12, 13),
                                                   titled("Choir (Monday)"));
                   },
                   State::clean, State::changed, 0},
        WriterCase{"SplitTheSeries",
                   [](auto, auto series) {
                       // Two resources result: the old series, cut short and therefore changed,
                       // and the new one from the 20th, which waits under its own UID and makes
                       // others_waiting 1.
                       database::split_series(series, day(2027, 12, 19), day(2027, 12, 20),
                                              titled("Choir (Mondays)", "FREQ=WEEKLY;COUNT=3"));
                   },
                   State::clean, State::changed, 1},
        WriterCase{
            "MoveTheSeries",
            [](auto, auto series) { database::move_series(series, day(2027, 12, 6), "FREQ=WEEKLY;COUNT=8"); },
            State::clean, State::changed, 0},
        WriterCase{"DeleteTheSeries", [](auto, auto series) { database::delete_event(series); }, State::clean,
                   State::removed, 0},
        WriterCase{"ImportAFileWithOneKnownAndOneNewUid",
                   [](auto single, auto) {
                       // The first VEVENT reuses the stored event's UID, so the import updates
                       // that event and marks it changed; new@file becomes a new event and is the
                       // one other UID waiting.
                       const std::string text = calendar_text(
                           vevent(database::get_event(single)->uid,
                                  "DTSTART;VALUE=DATE:20271210\r\nSUMMARY:Retreat from a file\r\n") +
                           vevent("new@file", "DTSTART;VALUE=DATE:20271211\r\nSUMMARY:From a file\r\n"));
                       ics::import_events(ics::parse_calendar(text, kZone), false);
                   },
                   State::changed, State::clean, 1},
        WriterCase{"UndoADelete",
                   [](auto single, auto) {
                       // The undo is given the rows as they were before and after the delete. The
                       // event must end as changed: leaving it marked removed would make the next
                       // sync delete on the server what the user had just brought back.
                       const database::EventsSnapshot before = database::snapshot_events({single});
                       database::delete_event(single);
                       database::restore_events(before, database::snapshot_events({single}));
                   },
                   State::changed, State::clean, 0},
        WriterCase{"NotesAndSermonsNeverEnter",
                   [](auto, auto) {
                       // Notes and sermons are stored in the same records file as events, but
                       // writing them must put nothing in the outbox.
                       database::save_note(day(2027, 12, 5), "visit the Kims");
                       database::save_sermon(day(2027, 12, 5), "Advent hope", "text");
                   },
                   State::clean, State::clean, 0}),
    [](const ::testing::TestParamInfo<WriterCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace harnoly::sync

namespace harnoly::sync {
namespace {

TEST_F(RecordsCalendarTest, WithoutASharedCalendarNoWriterMarksAnything) {
    // An account with an empty URL means no calendar is shared. It replaces the one SetUp saved,
    // so the three writes that follow have nothing to queue for.
    save_account({});
    const std::int64_t id = add(day(2027, 12, 10), "Retreat");
    database::update_event(id, day(2027, 12, 11), titled("Retreat"));
    add(day(2027, 12, 12), "Visit");
    EXPECT_TRUE(database::sync_state::pending_items().empty());
    EXPECT_EQ(pending_count(), 0);

    save_account({.url = kUrl, .user = "office"});
    // Retreat and Visit were written while nothing was shared and carry no marks. Saving the
    // account has to queue them, or they would stay on this machine until someone edited them.
    EXPECT_EQ(pending_count(), 2) << "setting the calendar should queue every event for it";
    EXPECT_EQ(load_account().user, "office");
    // The user name alone does not keep the calendar: an empty URL is enough to clear the outbox.
    save_account({.url = "", .user = "office"});
    EXPECT_EQ(pending_count(), 0);
    EXPECT_TRUE(database::sync_state::pending_items().empty()) << "the outbox outlived the calendar";
}

TEST_F(RecordsCalendarTest, TheAccountIsKeptPerRecordsFile) {
    // Every field set here is compared after loading, so a field that is saved but not read back
    // shows up as a difference.
    const SyncAccount account{.url = kUrl,
                              .user = "pastor",
                              .plain_http_confirmed = true,
                              .public_url = "https://calendar.example.org/dav/public/",
                              .public_church_year = true};
    save_account(account);
    EXPECT_EQ(load_account(), account);
    open("laptop");
    EXPECT_EQ(load_account().user, "office");
    EXPECT_TRUE(load_account().public_url.empty());
}

TEST_F(RecordsCalendarTest, ARemovedEventWaitsAsTheOutboxUntilTheServerIsTold) {
    const std::int64_t id = add(day(2027, 12, 10), "Retreat");
    const std::string uid = uid_of(id);
    sync();
    database::delete_event(id);
    // The event row is gone by now, so this sync row is the only record that the server still has
    // something to delete.
    EXPECT_EQ(state_of(uid), State::removed);
    EXPECT_EQ(pending_count(), 1);

    server_.set_offline(true);
    // An unreachable server ends the sync with an exception. The removal may be forgotten only
    // once the server has accepted it; otherwise the resource would stay there for good.
    EXPECT_THROW(sync(), ServerError);
    EXPECT_EQ(state_of(uid), State::removed) << "a failed sync lost the removal";
    EXPECT_FALSE(on_server(uid).empty());

    server_.set_offline(false);
    EXPECT_EQ(sync().removed_there, 1);
    EXPECT_TRUE(on_server(uid).empty());
    // Deleting the row comes last: a finished removal leaves no row, whereas a finished send
    // leaves a clean one.
    EXPECT_FALSE(state_of(uid)) << "the removal was told, its row should go";
    EXPECT_EQ(pending_count(), 0);
}

TEST_F(RecordsCalendarTest, WhatAPhoneChangesUpdatesTheSameUidWithoutDoubling) {
    const std::int64_t choir = add(day(2027, 12, 5), "Choir", "FREQ=WEEKLY;COUNT=8");
    database::skip_occurrence(choir, day(2027, 12, 19));
    const std::string uid = uid_of(choir);
    sync();
    // Taken after the sync as the number to hold: the phone's edit must land on the existing
    // series and not be stored beside it.
    const std::size_t rows = stored_rows();

    phone_edit(uid, "SUMMARY:Choir", "SUMMARY:Choir practice");
    EXPECT_EQ(sync().received, 1);
    EXPECT_EQ(stored_rows(), rows);
    EXPECT_THAT(titles_on(day(2027, 12, 12)), ElementsAre("Choir practice"));
    EXPECT_EQ(database::find_event_by_uid(uid)->title, "Choir practice");

    // The phone takes the skip back and moves the 12th: the resource says the whole series.
    std::string text = on_server(uid);
    // Cuts the whole EXDATE line, from its name through the newline. The "+ 1" includes the '\n',
    // so no blank line is left in the resource.
    const std::size_t exdate = text.find("EXDATE");
    ASSERT_NE(exdate, std::string::npos) << text;
    text.erase(exdate, text.find('\n', exdate) + 1 - exdate);
    // Goes in before the closing line as a second VEVENT with the same UID. RECURRENCE-ID names
    // the original start, the 12th at 10:00, and DTSTART the new one, the 13th at 19:00.
    text.insert(text.rfind("END:VCALENDAR"),
                vevent(uid,
                       "RECURRENCE-ID;TZID=Asia/Seoul:20271212T100000\r\n"
                       "DTSTART;TZID=Asia/Seoul:20271213T190000\r\nSUMMARY:Choir (Monday)\r\n"));
    server_.write(server_.href_for(resource_name(uid)), text);
    EXPECT_EQ(sync().received, 1);
    // The date must come back although no line in the resource mentions the 19th. The local skip
    // has to be dropped because the received resource no longer lists it, so the records follow it
    // as a whole and do not just add to what they had.
    EXPECT_THAT(titles_on(day(2027, 12, 19)), ElementsAre("Choir practice"));
    EXPECT_THAT(titles_on(day(2027, 12, 12)), ElementsAre());
    EXPECT_THAT(titles_on(day(2027, 12, 13)), ElementsAre("Choir (Monday)"));
    EXPECT_EQ(pending_count(), 0);

    server_.erase(server_.href_for(resource_name(uid)));
    EXPECT_EQ(sync().removed_here, 1);
    EXPECT_FALSE(database::find_event_by_uid(uid));
    // The moved occurrence falls on a date the rule does not produce, so it would still be visible
    // if only the series itself were deleted.
    EXPECT_THAT(titles_on(day(2027, 12, 13)), ElementsAre()) << "the changed occurrence outlived its series";
    EXPECT_FALSE(state_of(uid));
}

// What a server may hold that would rewrite an event living in another
// resource: each is left out and named, the event stays as it was.
struct ForeignResource {
    const char* name;
    std::function<std::string(const std::string& uid)> text;
};

class ForeignResources : public RecordsCalendarTest, public ::testing::WithParamInterface<ForeignResource> {};

TEST_P(ForeignResources, NeverRewriteAnEventOfAnotherResource) {
    const std::string uid = uid_of(add(day(2027, 12, 10), "Retreat"));
    sync();
    // Written beside the event's own resource, which stays on the server, so two hrefs now claim
    // the same UID.
    server_.write("/dav/office/odd.ics", GetParam().text(uid));
    const SyncReport report = sync();
    ASSERT_EQ(report.skipped.size(), 1u);
    EXPECT_THAT(report.skipped[0], ::testing::StartsWith("/dav/office/odd.ics: "));
    EXPECT_THAT(titles_on(day(2027, 12, 10)), ElementsAre("Retreat"));
    // The 14th is the date of the harmless UID in the TwoUids case. It must stay empty as well:
    // the resource is refused as a whole, not taken in part.
    EXPECT_THAT(titles_on(day(2027, 12, 14)), ElementsAre());
    ASSERT_TRUE(database::sync_state::item_by_uid(uid));
    // The event must stay tied to its own href; if the odd resource took over the link, later
    // edits would be written to the wrong place.
    EXPECT_EQ(database::sync_state::item_by_uid(uid)->href, server_.href_for(resource_name(uid)));
    EXPECT_EQ(pending_count(), 0);
}

// TwoUids puts the unknown UID first and the known one second, so looking only at the first VEVENT
// would miss the clash. The other case has a single UID that already belongs to another href.
INSTANTIATE_TEST_SUITE_P(
    OneUidPerResource, ForeignResources,
    ::testing::Values(
        ForeignResource{"TwoUids",
                        [](const std::string& uid) {
                            return calendar_text(
                                vevent("phone-1", "DTSTART;VALUE=DATE:20271214\r\nSUMMARY:Visit\r\n") +
                                vevent(uid, "DTSTART;VALUE=DATE:20271210\r\nSUMMARY:Taken over\r\n"));
                        }},
        ForeignResource{"AUidThatLivesElsewhere",
                        [](const std::string& uid) {
                            return calendar_text(
                                vevent(uid, "DTSTART;VALUE=DATE:20271210\r\nSUMMARY:Taken over\r\n"));
                        }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordsCalendarTest, AnEventRemovedAndWrittenAgainUnderAnotherNameIsKept) {
    const std::string uid = uid_of(add(day(2027, 12, 10), "Retreat"));
    sync();
    const std::string text = on_server(uid);
    // Both steps happen between two syncs, so the sync learns of a removal and of a new resource
    // with the same UID at once. Unlike in the ForeignResources cases the old href is gone, so the
    // event must survive and its link must move to the new name.
    server_.erase(server_.href_for(resource_name(uid)));
    server_.write("/dav/office/renamed.ics", text);
    sync();
    EXPECT_THAT(titles_on(day(2027, 12, 10)), ElementsAre("Retreat"));
    ASSERT_TRUE(database::sync_state::item_by_uid(uid));
    EXPECT_EQ(database::sync_state::item_by_uid(uid)->href, "/dav/office/renamed.ics");
    EXPECT_EQ(pending_count(), 0);
}

TEST_F(RecordsCalendarTest, AResourceTheRecordsCannotKeepStopsNoSyncAndLosesNothing) {
    const std::int64_t id = add(day(2027, 12, 10), "Retreat");
    const std::string uid = uid_of(id);
    sync();
    // A summary of blanks only is the content the records will not keep. The title they already
    // hold must remain.
    phone_edit(uid, "SUMMARY:Retreat", "SUMMARY:   ");
    // Added after the bad resource arrived, to show that one resource that cannot be stored does
    // not keep other work from being sent.
    add(day(2027, 12, 11), "Written after");
    EXPECT_NO_THROW(sync());
    EXPECT_THAT(titles_on(day(2027, 12, 10)), ElementsAre("Retreat"));
    EXPECT_EQ(pending_count(), 0) << "the event written after was not sent";
}

TEST_F(RecordsCalendarTest, ARefusedTokenComparesEtagsWithNothingDoubled) {
    add(day(2027, 12, 10), "Retreat");
    add(day(2027, 12, 5), "Choir", "FREQ=WEEKLY;COUNT=8");
    sync();
    server_.write("/dav/office/phone-1.ics",
                  calendar_text(vevent("phone-1", "DTSTART;VALUE=DATE:20271214\r\nSUMMARY:Visit\r\n")));
    // Without a usable token the server cannot say what changed since last time, so the sync has
    // to compare the etags of everything listed. Retreat and Choir must be recognised as already
    // known, which leaves Visit as the one received.
    server_.refuse_tokens();
    const SyncReport report = sync();
    EXPECT_TRUE(report.full_compare);
    EXPECT_EQ(report.received, 1);
    EXPECT_EQ(stored_rows(), 3u);
    EXPECT_EQ(server_.resources().size(), 3u);
}

TEST_F(RecordsCalendarTest, AnEditUndoneBeforeTheSyncSendsNothing) {
    const std::int64_t id = add(day(2027, 12, 10), "Retreat");
    sync();
    const int puts = server_.puts();
    database::update_event(id, day(2027, 12, 10), titled("Youth retreat"));
    database::update_event(id, day(2027, 12, 10), titled("Retreat"));
    // The mark records that the event was written, not whether it differs, so it still waits after
    // the second edit. The sync then compares the content, finds it equal to what the server
    // holds, and clears the mark without a put.
    EXPECT_EQ(pending_count(), 1);
    sync();
    EXPECT_EQ(server_.puts(), puts);
    EXPECT_EQ(pending_count(), 0);
}

TEST_F(RecordsCalendarTest, NotesAndSermonsNeverReachTheServer) {
    database::save_note(day(2027, 12, 5), "visit the Kims (private)");
    database::save_sermon(day(2027, 12, 5), "Advent hope", "sermon text (private)");
    add(day(2027, 12, 5), "Service");
    sync();
    // Makes sure there is something to search: over an empty server the loop below would pass
    // without checking anything.
    ASSERT_EQ(server_.resources().size(), 1u);
    for (const auto& [href, stored] : server_.resources())
        EXPECT_EQ(stored.ics.find("private"), std::string::npos) << stored.ics;
}

}  // namespace
}  // namespace harnoly::sync

namespace harnoly::sync {
namespace {

// Looks up by UID because row ids belong to one records file; the same event may have another id
// on the other desktop. The UID must exist, since the result is dereferenced unchecked.
EventRecord shared_event(const std::string& uid) { return *database::find_event_by_uid(uid); }

// A copy is recognised by conflict_of, which holds the UID of the event it was split from and is
// empty for ordinary events.
std::vector<EventRecord> conflict_copies_on(Date d) {
    std::vector<EventRecord> copies;
    for (const EventRecord& event : database::get_events(d))
        if (!event.conflict_of.empty())
            copies.push_back(event);
    return copies;
}

// The desk and the laptop both retitle a weekly series (the desk after
// skipping a date); the laptop syncs first.
class ConflictCopies : public RecordsCalendarTest {
protected:
    // Both desktops start from "Choir". The server holds "Laptop choir" when the desk syncs, while
    // the desk has "Desk choir" and a skip on the 19th. The title clashes because both sides
    // changed it; the skip was made on one side only and can be merged. report_ is from that last
    // sync, and the tests start on the desk.
    void SetUp() override {
        RecordsCalendarTest::SetUp();
        const std::int64_t id = add(day(2027, 12, 5), "Choir", "FREQ=WEEKLY;COUNT=4");
        uid_ = uid_of(id);
        sync();
        open("laptop");
        sync();
        database::update_event(shared_event(uid_).id, day(2027, 12, 5),
                               titled("Laptop choir", "FREQ=WEEKLY;COUNT=4"));
        sync();
        open("desk");
        database::update_event(id, day(2027, 12, 5), titled("Desk choir", "FREQ=WEEKLY;COUNT=4"));
        database::skip_occurrence(id, day(2027, 12, 19));
        report_ = sync();
    }

    std::string uid_;
    SyncReport report_;
};

TEST_F(ConflictCopies, KeepBothVersionsAndTheCopyNeverLeavesTheMachine) {
    // A conflict is reported as the UID and the clashing field. The skip is not listed, because it
    // was merged.
    ASSERT_THAT(report_.conflicts, ElementsAre(uid_ + ": SUMMARY"));
    EXPECT_EQ(shared_event(uid_).title, "Laptop choir");
    EXPECT_THAT(titles_on(day(2027, 12, 19)), ElementsAre()) << "the desk's skip was not merged in";
    const std::vector<EventRecord> copies = conflict_copies_on(day(2027, 12, 12));
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].title, "Desk choir");
    EXPECT_EQ(copies[0].conflict_of, uid_);
    EXPECT_EQ(copies[0].conflict_fields, "SUMMARY");
    EXPECT_NE(copies[0].uid, uid_);
    // The shared event and its copy both count on the day, so the user sees that there is
    // something to decide.
    EXPECT_EQ(database::get_day_events(day(2027, 12, 12), day(2027, 12, 12), 5).at("2027-12-12").count, 2u);

    // The merged skip went out in the same sync; the copy, even edited, never does.
    EXPECT_EQ(report_.sent, 1);
    // Editing normally queues an event. A conflict copy has to be exempt, or the server would
    // receive a second series beside the shared one.
    database::update_event(copies[0].id, day(2027, 12, 5), titled("Desk choir 2", "FREQ=WEEKLY;COUNT=4"));
    EXPECT_EQ(pending_count(), 0);
    ASSERT_EQ(server_.resources().size(), 1u);
    EXPECT_EQ(on_server(uid_).find("Desk choir"), std::string::npos) << on_server(uid_);
    EXPECT_NE(on_server(uid_).find("EXDATE"), std::string::npos) << on_server(uid_);
    EXPECT_EQ(sync().sent, 0);
}

TEST_F(ConflictCopies, KeepingTheCopyReplacesTheSharedEventAndSendsIt) {
    const EventRecord copy = conflict_copies_on(day(2027, 12, 12)).at(0);
    // The copy's content moves into the event with the shared UID and the copy disappears. The UID
    // has to stay the same so that the other desktop sees an edit and not a new event.
    database::keep_conflict_copy(copy.id);
    EXPECT_TRUE(conflict_copies_on(day(2027, 12, 12)).empty());
    EXPECT_EQ(shared_event(uid_).title, "Desk choir");
    EXPECT_THAT(titles_on(day(2027, 12, 19)), ElementsAre()) << "the copy's own skip was lost";
    EXPECT_EQ(state_of(uid_), State::changed);
    EXPECT_EQ(sync().sent, 1);

    open("laptop");
    sync();
    EXPECT_EQ(shared_event(uid_).title, "Desk choir");
    EXPECT_THAT(titles_on(day(2027, 12, 12)), ElementsAre("Desk choir"));
}

TEST_F(ConflictCopies, DroppingTheCopyLeavesTheSharedVersion) {
    // An extra sync before the choice shows that the copy outlasts it; at(0) below throws if it
    // does not.
    sync();
    const EventRecord copy = conflict_copies_on(day(2027, 12, 12)).at(0);
    // The shared event already equals the server's version, so dropping the copy must leave
    // nothing to send.
    database::drop_conflict_copy(copy.id);
    EXPECT_THAT(titles_on(day(2027, 12, 12)), ElementsAre("Laptop choir"));
    EXPECT_EQ(pending_count(), 0);
    EXPECT_EQ(sync().sent, 0);
}

TEST_F(ConflictCopies, OnlyAConflictCopyCanBeKeptOrDropped) {
    const std::int64_t shared = shared_event(uid_).id;
    // Both functions must refuse an ordinary event as well as an id that does not exist. The first
    // matters most: dropping by a wrong id would otherwise delete the shared event itself.
    for (const auto& resolve : {database::keep_conflict_copy, database::drop_conflict_copy}) {
        EXPECT_THROW(resolve(shared), std::runtime_error);
        EXPECT_THROW(resolve(987654), std::runtime_error);
    }
    EXPECT_EQ(shared_event(uid_).title, "Laptop choir");
    EXPECT_EQ(conflict_copies_on(day(2027, 12, 12)).size(), 1u);
}

}  // namespace
}  // namespace harnoly::sync

namespace harnoly::sync {
namespace {

TEST_F(RecordsCalendarTest, ARestoredBackupCountsAsChangesMadeHere) {
    const std::string a = uid_of(add(day(2027, 12, 10), "A"));
    const std::string b = uid_of(add(day(2027, 12, 11), "B"));
    sync();
    const fs::path backup = root_ / "backup.db";
    // The backup holds A and B, both synced. Afterwards A is deleted, C is added and both changes
    // are synced, so the server ends up with B and C.
    backup::copy_database(database::db_path(), backup);
    database::delete_event(database::find_event_by_uid(a)->id);
    const std::string c = uid_of(add(day(2027, 12, 12), "C"));
    sync();
    ASSERT_FALSE(state_of(a));

    restore::restore(backup, database::db_path());
    EXPECT_EQ(load_account().url, kUrl) << "the restore lost the shared calendar";
    // The states follow from comparing the backup with what had been synced: A is back but gone
    // from the server, so added; B is in both but may hold older content, so changed; C is absent
    // from the backup but still on the server, so removed.
    EXPECT_EQ(state_of(a), State::added);
    EXPECT_EQ(state_of(b), State::changed);
    EXPECT_EQ(state_of(c), State::removed);

    const int puts = server_.puts();
    const SyncReport report = sync();
    // B waits as well, but its content equals the server's copy, so no put is made for it. A is
    // sent and C is removed there.
    EXPECT_EQ(report.sent, 1) << "only A differs from what the server holds";
    EXPECT_EQ(server_.puts(), puts + 1);
    EXPECT_EQ(report.removed_there, 1);
    EXPECT_FALSE(on_server(a).empty());
    EXPECT_FALSE(on_server(b).empty());
    EXPECT_TRUE(on_server(c).empty());
    EXPECT_EQ(pending_count(), 0);
}

TEST_F(RecordsCalendarTest, ABackupRestoredWhereNoCalendarIsSharedBringsItsOwn) {
    const std::string a = uid_of(add(day(2027, 12, 10), "A"));
    sync();
    const fs::path backup = root_ / "backup.db";
    backup::copy_database(database::db_path(), backup);

    // Unlike the two desktops from SetUp, this file has no account when the restore runs. The
    // backup's account and sync rows are therefore taken over as they are, and A comes back clean
    // instead of queued.
    open("new-machine");
    restore::restore(backup, database::db_path());
    EXPECT_EQ(load_account().url, kUrl);
    EXPECT_EQ(state_of(a), State::clean);
    EXPECT_EQ(sync().sent, 0);
    EXPECT_THAT(titles_on(day(2027, 12, 10)), ElementsAre("A"));
}

}  // namespace
}  // namespace harnoly::sync

namespace harnoly::sync {
namespace {

// The server, with the window writing from its own thread while the sync
// waits for the server's answer to a fetch or a write.
class WindowWritesMeanwhile final : public CalendarServer {
public:
    explicit WindowWritesMeanwhile(CalendarServer& real) : real_(real) {}
    // Each hook runs once: std::exchange empties it before the call, so a later fetch or put in
    // the same sync does not write again.
    std::function<void()> on_fetch, on_put;
    // Holds the message of an exception thrown by the window's write; it stays empty if the write
    // went through.
    std::string refused_;

    std::string href_for(const std::string& name) const override { return real_.href_for(name); }
    Changes changes_since(const std::string& token) override { return real_.changes_since(token); }
    std::vector<ResourceTag> list() override { return real_.list(); }
    std::vector<Resource> fetch(const std::vector<std::string>& hrefs) override {
        // Runs before the real fetch, while the sync is already waiting for the answer.
        window(std::exchange(on_fetch, nullptr));
        return real_.fetch(hrefs);
    }
    std::optional<std::string> put(const std::string& href, const std::string& ics,
                                   const WriteCondition& condition) override {
        // The real put comes first, so the server already holds the old content when the window
        // writes, and the sync has not yet seen the new etag. This is the moment at which
        // recording the put could wipe out a newer edit.
        auto etag = real_.put(href, ics, condition);
        window(std::exchange(on_put, nullptr));
        return etag;
    }
    void remove(const std::string& href, const std::string& etag) override { real_.remove(href, etag); }

private:
    void window(const std::function<void()>& write) {
        if (!write)
            return;
        // A separate thread makes the write compete with the sync as the window's would. An
        // exception escaping a thread ends the whole process, so it is caught here and kept as
        // text. The join comes before anyone reads refused_ and keeps the captured references
        // valid.
        std::thread thread([&] {
            try {
                write();
            } catch (const std::exception& e) {
                refused_ = e.what();
            }
        });
        thread.join();
    }

    // Not owned; the wrapped server must outlive this object.
    CalendarServer& real_;
};

TEST_F(RecordsCalendarTest, TheWindowCanWriteWhileTheSyncWaitsForTheServer) {
    add(day(2027, 12, 10), "Retreat");
    sync();
    // Gives the sync something to fetch, so that the on_fetch hook gets its chance to run.
    server_.write("/dav/office/phone-1.ics",
                  calendar_text(vevent("phone-1", "DTSTART;VALUE=DATE:20271214\r\nSUMMARY:Visit\r\n")));
    WindowWritesMeanwhile server(server_);
    server.on_fetch = [] { database::add_event(day(2027, 12, 24), "Written meanwhile"); };
    RecordsCalendar local(kZone);
    const SyncReport report = run_sync(server, local, kStamp);
    EXPECT_EQ(server.refused_, "");
    EXPECT_EQ(report.received, 1);
    // The event did not exist when the sync began. It goes out in the same run only if the outbox
    // is read after the fetch.
    EXPECT_EQ(report.sent, 1) << "the event written meanwhile should go out in the same sync";
    EXPECT_THAT(titles_on(day(2027, 12, 24)), ElementsAre("Written meanwhile"));
}

}  // namespace
}  // namespace harnoly::sync

namespace harnoly::sync {
namespace {

struct MeanwhileCase {
    const char* name;
    std::function<void(std::int64_t id)> write;
    State state;                     // the UID's after the sync
    std::vector<std::string> shown;  // on its day
};

// The cases share one timeline: an unsent event is put on the server, and the window changes or
// deletes it before the sync learns that the put succeeded.
class EditsWhileSending : public RecordsCalendarTest, public ::testing::WithParamInterface<MeanwhileCase> {};

TEST_P(EditsWhileSending, StayAndGoWithTheNextSync) {
    const std::int64_t id = add(day(2027, 12, 10), "Retreat");
    const std::string uid = uid_of(id);
    WindowWritesMeanwhile server(server_);
    server.on_put = [&] { GetParam().write(id); };
    {
        RecordsCalendar local(kZone);
        run_sync(server, local, kStamp);
    }
    EXPECT_EQ(server.refused_, "");
    // The put that just ended carried the older content, so its success must not turn the row
    // clean and must not drop a removal.
    EXPECT_EQ(state_of(uid), GetParam().state);
    EXPECT_EQ(titles_on(day(2027, 12, 10)), GetParam().shown);
    // The second sync uses the plain server, with no write in between, so it has to finish what
    // the first one left waiting.
    sync();
    EXPECT_EQ(pending_count(), 0);
    const std::string sent = on_server(uid);
    // An empty `shown` marks the case that deletes; its resource must be gone from the server by
    // now.
    if (GetParam().shown.empty()) {
        EXPECT_EQ(sent, "") << "the removal made meanwhile never reached the server";
    } else {
        EXPECT_NE(sent.find(GetParam().shown[0]), std::string::npos) << sent;
    }
}

// "Deletes" must end as removed although the event had not been synced before: the put went
// through, so the server holds it. Compare AddThenDeleteBeforeAnySync, where nothing was sent and
// no row needs to stay.
INSTANTIATE_TEST_SUITE_P(
    TheWindowMeanwhile, EditsWhileSending,
    ::testing::Values(
        MeanwhileCase{
            "Edits",
            [](std::int64_t id) { database::update_event(id, day(2027, 12, 10), titled("Retreat (youth)")); },
            State::changed,
            {"Retreat (youth)"}},
        MeanwhileCase{"Deletes", [](std::int64_t id) { database::delete_event(id); }, State::removed, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace harnoly::sync
