// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Two records files (a desk and a laptop) and a phone share one calendar on
// a real Radicale: the files are changed through the records functions as
// the window changes them and synced by `harnoly-cli sync`, the phone is
// python3-caldav.
#include "core/records/conflict_copies.hpp"
#include "core/records/database.hpp"
#include "core/sync/records_calendar.hpp"
#include "core/sync/sync_account.hpp"
#include "core/sync/sync_run.hpp"
#include "net/caldav_client.hpp"
#include "print/gui_application.hpp"
#include "tests/cli/run_cli.hpp"
#include "tests/support/meddled_server.hpp"
#include "tests/support/phone.hpp"
#include "tests/support/radicale_server.hpp"
#include "tests/support/temp_dir.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace harnoly::net {
namespace {

namespace fs = std::filesystem;
using database::EventFields;
using database::EventRecord;
using test_support::MeddledServer;
using test_support::RadicaleServer;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;
using ::testing::UnorderedElementsAre;

// A fixed UTC time in iCalendar form, given to run_sync where a test calls it directly, so those
// runs do not depend on the clock.
constexpr const char* kStamp = "20270102T090000Z";

Date day(int y, unsigned m, unsigned d) { return date::make(y, m, d); }

// The summary line `sync` prints.
std::string counts(int sent, int removed_there, int received, int removed_here, int conflicts, int waiting) {
    // Tests compare this with the whole output, so an unexpected line after the summary fails them
    // too. For example, counts(1, 0, 1, 0, 0, 0) is "sent 1, removed there 0, received 1, removed
    // here 0, conflicts 0, waiting 0" and a newline.
    return "sent " + std::to_string(sent) + ", removed there " + std::to_string(removed_there) +
           ", received " + std::to_string(received) + ", removed here " + std::to_string(removed_here) +
           ", conflicts " + std::to_string(conflicts) + ", waiting " + std::to_string(waiting) + "\n";
}

// The newline is kept so that the result can equal counts(). Text without a newline gives an empty
// string, because npos + 1 wraps to 0.
std::string first_line(const std::string& text) { return text.substr(0, text.find('\n') + 1); }

// Each event of [from, to] as "date title @ place", a conflict copy marked.
std::vector<std::string> shown(Date from, Date to) {
    // A series gives one line for each of its dates in the range. An event with no place still
    // gets the " @ ", so its line ends in a space.
    std::vector<std::string> lines;
    for (const EventRecord& event : database::get_events_between(from, to))
        lines.push_back(event.date_key + " " + event.title + " @ " + event.place +
                        (event.conflict_of.empty() ? "" : " (copy: " + event.conflict_fields + ")"));
    return lines;
}

// Whether any file Radicale keeps (items, caches, tokens) holds `text`.
bool stored_anywhere(const fs::path& folder, const std::string& text) {
    // The files are searched as raw bytes and one at a time, so a private text is found even where
    // no client would be shown it.
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        if (bytes.str().find(text) != std::string::npos)
            return true;
    }
    return false;
}

// desk_ and laptop_ both join the one collection in SetUp. A test then chooses a file with use(),
// changes it, and syncs it with synced(), whose counts show what travelled. The laptop learns of
// the desk's changes only through the server, so the order of the syncs decides who meets whose
// change.
class SharedRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        print::ensure_gui_application();
        // The sync commands are given no password, so it has to be in the environment before the
        // first of them runs. TearDown takes it out again so that it does not reach other tests.
        qputenv("HARNOLY_CALDAV_PASSWORD", RadicaleServer::kPassword);
        HttpExchange http(QString::fromLatin1(RadicaleServer::kUser),
                          QString::fromLatin1(RadicaleServer::kPassword), std::chrono::seconds(10));
        ASSERT_EQ(http.send({"MKCALENDAR", QUrl(QString::fromStdString(url_)), {}, {}}).status, 201);
        // The address and the user are given only in this first sync. Later ones name just the
        // file, which must have kept them.
        for (const fs::path& file : {desk_, laptop_}) {
            const test_support::Result joined = test_support::run_cli(
                {"sync", "--db", file.string(), "--url", url_, "--user", RadicaleServer::kUser});
            ASSERT_EQ(joined.status, 0) << joined.err;
        }
    }
    void TearDown() override { qunsetenv("HARNOLY_CALDAV_PASSWORD"); }

    // A sync that must succeed; its output.
    static std::string synced(const fs::path& file) {
        // Anything on stderr fails the check even when the exit status is 0, so a warning cannot
        // slip by. These checks do not stop the test, which goes on with whatever output there
        // was.
        const test_support::Result result = test_support::run_cli({"sync", "--db", file.string()});
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_THAT(result.err, IsEmpty());
        return result.out;
    }
    // The records functions work on `file` from here on.
    static void use(const fs::path& file) {
        // The choice holds for all the records functions at once. A test makes it again once the
        // other file has been used or synced, or it would change and read the wrong machine's
        // records.
        database::use_file(file);
        database::init_db();
    }
    std::string phone(const std::string& arguments) { return test_support::run_phone(url_, arguments); }

    CalDavAccount account() const {
        return {checked_collection(QUrl(QString::fromStdString(url_)), PlainHttp::refuse),
                QString::fromLatin1(RadicaleServer::kUser), QString::fromLatin1(RadicaleServer::kPassword)};
    }

    // The order matters: the folder comes before the two paths in it, and the server before the
    // address asked of it. Destruction runs the other way, so the server goes before the folder.
    test_support::TempDir dir_;
    RadicaleServer server_;
    std::string url_ = server_.collection_url("office");
    fs::path desk_ = dir_.path() / "desk.db";
    fs::path laptop_ = dir_.path() / "laptop.db";
};

// A fixed date, since the expected lines spell it out as 2027-12-10.
const Date kDay = day(2027, 12, 10);

// The id of the event of `uid` in the file in use.
std::int64_t id_of(const std::string& uid) {
    // The two files share an event's uid, while the number is looked up in the file in use. An id
    // taken on the desk must therefore not be used on the laptop. A missing event throws with the
    // file's name, which tells a failed sync from a wrong use().
    const std::optional<EventRecord> event = database::find_event_by_uid(uid);
    if (!event)
        throw std::runtime_error("no event " + uid + " in " + database::db_path().string());
    return event->id;
}

std::string uid_of(std::int64_t id) { return database::get_event(id).value().uid; }

// Each change is made in one place and followed to the other two. The desk syncs between the
// phone's steps, while the laptop skips some of them and has to catch up in one go.
TEST_F(SharedRecordsTest, TwoRecordsFilesAndAPhoneShareWhatEachAddsEditsAndDeletes) {
    use(desk_);
    const std::string retreat =
        uid_of(database::add_event(kDay, EventFields{.title = "Retreat", .place = "Hall"}));
    EXPECT_EQ(synced(desk_), counts(1, 0, 0, 0, 0, 0));
    EXPECT_EQ(synced(laptop_), counts(0, 0, 1, 0, 0, 0));
    use(laptop_);
    EXPECT_THAT(shown(kDay, kDay), ElementsAre("2027-12-10 Retreat @ Hall"));

    phone("add visit-1@phone 'Visit (심방)' 20271214");
    EXPECT_EQ(synced(desk_), counts(0, 0, 1, 0, 0, 0));
    phone("edit visit-1@phone 'Visit moved'");
    EXPECT_EQ(synced(desk_), counts(0, 0, 1, 0, 0, 0));
    use(desk_);
    EXPECT_THAT(shown(day(2027, 12, 14), day(2027, 12, 14)), ElementsAre("2027-12-14 Visit moved @ "));

    use(laptop_);
    database::update_event(id_of(retreat), kDay, EventFields{.title = "Retreat", .place = "Prayer house"});
    // The laptop sends its new place for the retreat. It has not synced since before the phone's
    // visit, so adding and moving that visit reach it as one received event, not two.
    EXPECT_EQ(synced(laptop_), counts(1, 0, 1, 0, 0, 0)) << "the phone's visit should come too";
    EXPECT_EQ(synced(desk_), counts(0, 0, 1, 0, 0, 0));
    use(desk_);
    EXPECT_THAT(shown(kDay, kDay), ElementsAre("2027-12-10 Retreat @ Prayer house"));

    phone("delete visit-1@phone");
    database::delete_event(id_of(retreat));
    // The desk's own deletion goes up as one removed there, and the phone's comes down as one
    // removed here.
    EXPECT_EQ(synced(desk_), counts(0, 1, 0, 1, 0, 0));
    // The laptop deleted nothing itself, so both deletions reach it as removed here.
    EXPECT_EQ(synced(laptop_), counts(0, 0, 0, 2, 0, 0));
    use(laptop_);
    EXPECT_THAT(shown(kDay, day(2027, 12, 31)), IsEmpty());
    EXPECT_EQ(phone("list"), "");
    EXPECT_EQ(synced(laptop_), counts(0, 0, 0, 0, 0, 0)) << "a sync with nothing new did something";
}

TEST_F(SharedRecordsTest, ASeriesWithASkippedAndAMovedDateIsOneResourceEverywhere) {
    use(desk_);
    // Six Sundays from 5 December: 5, 12, 19 and 26 December, 2 and 9 January. With the 19th
    // skipped and the 12th moved to Monday the 13th, five dates are left, as in the list below.
    const std::int64_t choir = database::add_event(
        day(2027, 12, 5), EventFields{.title = "Choir", .place = "Chapel", .rule = "FREQ=WEEKLY;COUNT=6"});
    const std::string uid = uid_of(choir);
    database::skip_occurrence(choir, day(2027, 12, 19));
    database::change_occurrence(choir, day(2027, 12, 12), day(2027, 12, 13),
                                EventFields{.title = "Choir (Monday)", .place = "Chapel"});
    // The rule, the skipped date and the moved one go up as a single upload, so the count is 1 and
    // not 3.
    EXPECT_EQ(synced(desk_), counts(1, 0, 0, 0, 0, 0));
    EXPECT_EQ(synced(laptop_), counts(0, 0, 1, 0, 0, 0));

    const std::vector<std::string> expected{"2027-12-05 Choir @ Chapel", "2027-12-13 Choir (Monday) @ Chapel",
                                            "2027-12-26 Choir @ Chapel", "2028-01-02 Choir @ Chapel",
                                            "2028-01-09 Choir @ Chapel"};
    use(desk_);
    ASSERT_EQ(shown(day(2027, 12, 1), day(2028, 1, 31)), expected);
    use(laptop_);
    EXPECT_EQ(shown(day(2027, 12, 1), day(2028, 1, 31)), expected);
    EXPECT_EQ(phone("list"), uid + "\tChoir\n") << "the series and its moved date should be one resource";

    // The skip is now made on the machine that only received the series, which shows that it can
    // be edited there as well. It leaves 5 - 1 = 4 dates.
    database::skip_occurrence(id_of(uid), day(2027, 12, 26));
    EXPECT_EQ(synced(laptop_), counts(1, 0, 0, 0, 0, 0));
    EXPECT_EQ(synced(desk_), counts(0, 0, 1, 0, 0, 0));
    use(desk_);
    EXPECT_THAT(shown(day(2027, 12, 26), day(2027, 12, 26)), IsEmpty());
    EXPECT_EQ(shown(day(2027, 12, 1), day(2028, 1, 31)).size(), 4u);
}

// Both sides start from "Retreat" in "Hall". The laptop changes only the title and the desk only
// the place, so neither change has to give way.
TEST_F(SharedRecordsTest, ChangesToDifferentFieldsBothStay) {
    use(desk_);
    const std::string uid =
        uid_of(database::add_event(kDay, EventFields{.title = "Retreat", .place = "Hall"}));
    synced(desk_);
    synced(laptop_);

    use(desk_);
    database::update_event(id_of(uid), kDay, EventFields{.title = "Retreat", .place = "Prayer house"});
    use(laptop_);
    database::update_event(id_of(uid), kDay, EventFields{.title = "Youth retreat", .place = "Hall"});
    EXPECT_EQ(synced(laptop_), counts(1, 0, 0, 0, 0, 0));
    // The desk receives the laptop's title, joins it with its own place and sends the result,
    // hence one each way in the same sync.
    EXPECT_EQ(synced(desk_), counts(1, 0, 1, 0, 0, 0)) << "the merged event should go back";
    // The laptop gets back its own title together with the desk's place.
    EXPECT_EQ(synced(laptop_), counts(0, 0, 1, 0, 0, 0));
    for (const fs::path& file : {desk_, laptop_}) {
        use(file);
        EXPECT_THAT(shown(kDay, kDay), ElementsAre("2027-12-10 Youth retreat @ Prayer house")) << file;
    }
}

// Both machines changed the title: the laptop's sync came first, so its
// title stays in the shared calendar and the desk keeps its own as a copy,
// until the user keeps one of the two.
struct Resolution {
    const char* name;
    // Gets the id of the copy, not that of the shared event.
    void (*resolve)(std::int64_t copy_id);
    const char* kept_title;
    // The summary line of the desk's first sync after the choice.
    std::string desk_sends;
    // GoogleTest finds this by the argument's type and prints the name in its messages instead of
    // the raw bytes of the struct.
    friend void PrintTo(const Resolution& resolution, std::ostream* os) { *os << resolution.name; }
};

class ConflictResolutionTest : public SharedRecordsTest, public ::testing::WithParamInterface<Resolution> {};

TEST_P(ConflictResolutionTest, AClashKeepsBothVersionsUntilOneIsChosen) {
    use(desk_);
    const std::string uid =
        uid_of(database::add_event(kDay, EventFields{.title = "Retreat", .place = "Hall"}));
    synced(desk_);
    synced(laptop_);
    use(desk_);
    database::update_event(id_of(uid), kDay, EventFields{.title = "Desk title", .place = "Hall"});
    use(laptop_);
    database::update_event(id_of(uid), kDay, EventFields{.title = "Laptop title", .place = "Hall"});
    // Syncing the laptop before the desk decides which title is the shared one. Turned round, the
    // copy would be kept on the laptop.
    synced(laptop_);

    const std::string clash = synced(desk_);
    // Nothing is sent: the desk takes the laptop's title as received and keeps its own aside. The
    // extra line names the event and the field that clashed, and the place, equal on both sides,
    // is not in it.
    EXPECT_EQ(clash, counts(0, 0, 1, 0, 1, 0) + "conflict\t" + uid + ": SUMMARY\n");
    use(desk_);
    EXPECT_THAT(shown(kDay, kDay), UnorderedElementsAre("2027-12-10 Laptop title @ Hall",
                                                        "2027-12-10 Desk title @ Hall (copy: SUMMARY)"));
    EXPECT_EQ(sync::pending_count(), 0) << "a conflict copy counts as waiting";
    EXPECT_EQ(phone("list"), uid + "\tLaptop title\n");
    EXPECT_FALSE(stored_anywhere(server_.storage_folder(), "Desk title"))
        << "a conflict copy reached the server";

    std::int64_t copy = 0;
    // Picks the event that is marked as a copy of another. Without one, copy stays 0 and the
    // choice below is made on no real event.
    for (const EventRecord& event : database::get_events(kDay))
        copy = event.conflict_of.empty() ? copy : event.id;
    GetParam().resolve(copy);
    EXPECT_EQ(first_line(synced(desk_)), GetParam().desk_sends);
    synced(laptop_);
    const std::string kept = std::string("2027-12-10 ") + GetParam().kept_title + " @ Hall";
    for (const fs::path& file : {desk_, laptop_}) {
        use(file);
        EXPECT_THAT(shown(kDay, kDay), ElementsAre(kept)) << file;
    }
    EXPECT_EQ(phone("list"), uid + "\t" + GetParam().kept_title + "\n");
}

// Keeping the desk's version makes it a change to the shared event, so one upload follows.
// Dropping it only clears the copy away on the desk, so there is nothing to send.
INSTANTIATE_TEST_SUITE_P(Resolutions, ConflictResolutionTest,
                         ::testing::Values(Resolution{"KeepThisOne", database::keep_conflict_copy,
                                                      "Desk title", counts(1, 0, 0, 0, 0, 0)},
                                           Resolution{"KeepTheSharedOne", database::drop_conflict_copy,
                                                      "Laptop title", counts(0, 0, 0, 0, 0, 0)}),
                         [](const auto& info) { return std::string(info.param.name); });

// Three events cover the cases. A and C are deleted on the desk but edited elsewhere, and B is
// edited on the desk but deleted by the phone. All three must survive with the edited text.
TEST_F(SharedRecordsTest, AnEditBeatsADeleteInBothDirections) {
    use(desk_);
    const std::string a = uid_of(database::add_event(kDay, EventFields{.title = "A"}));
    const std::string b = uid_of(database::add_event(kDay, EventFields{.title = "B"}));
    const std::string c = uid_of(database::add_event(kDay, EventFields{.title = "C"}));
    synced(desk_);
    synced(laptop_);

    // Removed here, edited there (by the phone, and by the laptop).
    use(desk_);
    database::delete_event(id_of(a));
    database::delete_event(id_of(c));
    phone("edit " + a + " 'A edited on the phone'");
    use(laptop_);
    database::update_event(id_of(c), kDay, EventFields{.title = "C edited on the laptop"});
    // The laptop has to sync first so that its edit of C is on the server when the desk's deletion
    // of C arrives there. The same sync already brings it the phone's edit of A.
    synced(laptop_);
    // Edited here, removed there.
    use(desk_);
    database::update_event(id_of(b), kDay, EventFields{.title = "B edited on the desk"});
    phone("delete " + b);

    // The one sent is B, put back on the server. The two received are A and C, which return to the
    // desk, and neither of its deletions is carried out there.
    EXPECT_EQ(synced(desk_), counts(1, 0, 2, 0, 0, 0));
    // Only B is new to the laptop: it had A from its last sync, and C was its own edit.
    EXPECT_EQ(synced(laptop_), counts(0, 0, 1, 0, 0, 0)) << "the phone's edit came before";
    const std::vector<std::string> all{"2027-12-10 A edited on the phone @ ",
                                       "2027-12-10 B edited on the desk @ ",
                                       "2027-12-10 C edited on the laptop @ "};
    for (const fs::path& file : {desk_, laptop_}) {
        use(file);
        std::vector<std::string> events = shown(kDay, kDay);
        // Sorted because the order of events on the same day is not what is tested.
        std::sort(events.begin(), events.end());
        EXPECT_EQ(events, all) << file;
    }
    EXPECT_THAT(phone("list"), HasSubstr(b + "\tB edited on the desk\n"));
}

TEST_F(SharedRecordsTest, AnExpiredTokenComparesEverythingWithNothingDoubled) {
    use(desk_);
    database::add_event(kDay, EventFields{.title = "A"});
    database::add_event(day(2027, 12, 5), EventFields{.title = "Choir", .rule = "FREQ=WEEKLY;COUNT=3"});
    synced(desk_);
    phone("add p1 'From the phone' 20271210");
    // Radicale forgets the tokens it gave (as after max_sync_token_age).
    fs::remove_all(server_.collection_folder("office") / ".Radicale.cache" / "sync-token");

    // Only the phone's event counts as received. A and the choir are compared as well, but they
    // are the same on both sides and so are not counted.
    const std::string report = synced(desk_);
    EXPECT_EQ(report,
              counts(0, 0, 1, 0, 0, 0) +
                  "compared\tthe server did not take the last sync token: every event was compared\n");
    use(desk_);
    // One uid each for A, the choir and the phone's event. A full comparison that took known
    // events for new ones would show more.
    EXPECT_EQ(database::get_event_ids_by_uid().size(), 3u);
    EXPECT_EQ(shown(kDay, kDay).size(), 2u);
    // A and the phone's event on the 10th, and the choir on the 5th, 12th and 19th: 2 + 3 = 5.
    EXPECT_EQ(shown(day(2027, 12, 1), day(2027, 12, 31)).size(), 5u);
    std::istringstream listed(phone("list"));
    // The phone lists one line for each resource, so the newlines are the resources on the server,
    // and the series counts once.
    EXPECT_EQ(std::count(std::istreambuf_iterator<char>(listed), {}, '\n'), 3);
    EXPECT_EQ(synced(desk_), counts(0, 0, 0, 0, 0, 0)) << "the new token was not kept";
}

// An upload the server took whose answer never came: lost (the next sync's
// changes show it), or so late that it lands only as the next sync uploads
// again, which then meets a 412. Either way the server's copy is taken as
// this machine's, with nothing doubled and no conflict.
struct Interruption {
    const char* name;
    MeddledServer::Meddle meddle;
    // The difference made by one round, not the running total of the server.
    int conditions_failed;  // by each upload after it: the 412s met
    friend void PrintTo(const Interruption& interruption, std::ostream* os) { *os << interruption.name; }
};

class InterruptedUploadTest : public SharedRecordsTest, public ::testing::WithParamInterface<Interruption> {};

TEST_P(InterruptedUploadTest, TheNextSyncTakesItNotDoubled) {
    // The sync talks to the server through meddled, which disturbs the uploads, while client goes
    // straight to it and shows what is really stored.
    CalDavClient client(account());
    MeddledServer meddled(client);
    use(desk_);
    const std::int64_t id = database::add_event(kDay, EventFields{.title = "Retreat"});
    // The first round uploads the event as new, the second as a change to one already on the
    // server. Both kinds of upload can lose their answer.
    for (const char* place : {"", "Chapel"}) {
        if (*place != '\0')
            database::update_event(id, kDay, EventFields{.title = "Retreat", .place = place});
        meddled.next_put(GetParam().meddle);
        sync::RecordsCalendar records;
        // Without an answer the run must fail, and the event must go on waiting, since this
        // machine cannot know whether the server took it.
        EXPECT_THROW(sync::run_sync(meddled, records, kStamp), sync::ServerError);
        EXPECT_EQ(sync::pending_count(), 1) << "an unanswered upload counted as sent";
        // The counter runs on through both rounds, so each round looks only at what it added.
        const int failed_before = meddled.conditions_failed();
        const sync::SyncReport next = sync::run_sync(meddled, records, kStamp);
        EXPECT_EQ(meddled.conditions_failed() - failed_before, GetParam().conditions_failed);
        EXPECT_THAT(next.conflicts, IsEmpty());
        EXPECT_EQ(sync::pending_count(), 0);
        // A second upload under another name would make this 2.
        EXPECT_EQ(client.list().size(), 1u);
        EXPECT_THAT(shown(kDay, kDay), ElementsAre("2027-12-10 Retreat @ " + std::string(place)));
    }
    // The laptop did not sync between the rounds, so it receives one event in its last form.
    EXPECT_EQ(synced(laptop_), counts(0, 0, 1, 0, 0, 0));
    use(laptop_);
    EXPECT_THAT(shown(kDay, kDay), ElementsAre("2027-12-10 Retreat @ Chapel"));
}

// A lost answer is cleared up before anything is uploaded again, so no condition fails. The late
// arrival changes the resource just ahead of the second upload, which costs one 412.
INSTANTIATE_TEST_SUITE_P(Interruptions, InterruptedUploadTest,
                         ::testing::Values(Interruption{"AnswerLost", MeddledServer::Meddle::lose_answer, 0},
                                           Interruption{"ArrivedLate", MeddledServer::Meddle::arrive_late,
                                                        1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SharedRecordsTest, AWriteThatMeetsA412IsMergedAndSentByTheNextSync) {
    CalDavClient client(account());
    MeddledServer meddled(client);
    use(desk_);
    const std::int64_t id = database::add_event(kDay, EventFields{.title = "Retreat"});
    synced(desk_);
    // The server's own text is the base for the rival edit, so the two differ in the title alone.
    // The collection holds a single event, so front() is the right one.
    const std::string office = client.fetch({client.list().front().href}).front().ics;

    database::update_event(id, kDay, EventFields{.title = "Retreat", .place = "Chapel"});
    std::string rival = office;
    // "SUMMARY:Retreat" is 8 + 7 = 15 characters, and the title becomes "Retreat of the office".
    rival.replace(rival.find("SUMMARY:Retreat"), 15, "SUMMARY:Retreat of the office");
    // The rival text is written just before the desk's upload, so the etag the desk sends is
    // already out of date and the server answers 412.
    meddled.next_put(MeddledServer::Meddle::write_first, rival);
    sync::RecordsCalendar records;
    // A 412 is an expected answer here and must not end the run with an error.
    EXPECT_NO_THROW(sync::run_sync(meddled, records, kStamp));
    EXPECT_EQ(meddled.conditions_failed(), 1);
    EXPECT_EQ(sync::pending_count(), 1) << "the merged change should wait for the next sync";
    // The merge was already done in the run before, so this sync has one upload to make and
    // nothing to receive.
    EXPECT_EQ(synced(desk_), counts(1, 0, 0, 0, 0, 0));
    EXPECT_EQ(synced(laptop_), counts(0, 0, 1, 0, 0, 0));
    for (const fs::path& file : {desk_, laptop_}) {
        use(file);
        // The title comes from the rival edit and the place from the desk. They are different
        // fields, so there is no conflict copy.
        EXPECT_THAT(shown(kDay, kDay), ElementsAre("2027-12-10 Retreat of the office @ Chapel")) << file;
    }
}

// The window keeps working while a sync waits for the server: an event
// edited or removed while its upload is on its way keeps that edit or
// removal, which goes with the next sync.
struct Meanwhile {
    const char* name;
    // Called with the event's id while its upload is under way.
    void (*act)(std::int64_t id);
    std::vector<std::string> shown;  // on both machines in the end
    // The summary lines of the syncs that follow, first the desk's and then the laptop's.
    std::string desk_next, laptop_next;
    friend void PrintTo(const Meanwhile& meanwhile, std::ostream* os) { *os << meanwhile.name; }
};

class WhileUploadingTest : public SharedRecordsTest, public ::testing::WithParamInterface<Meanwhile> {};

TEST_P(WhileUploadingTest, WhatIsDoneHereMeanwhileIsKeptAndSentNext) {
    CalDavClient client(account());
    MeddledServer meddled(client);
    use(desk_);
    const std::int64_t id = database::add_event(kDay, EventFields{.title = "Retreat"});
    // The first round has the event go up as new and the second as changed. For the edited case
    // the second round first sets the place to Hall, and the edit made during the upload turns it
    // back to Chapel.
    for (const char* place : {"", "Hall"}) {
        SCOPED_TRACE(*place == '\0' ? "sent as new" : "sent as changed");
        use(desk_);
        if (*place != '\0')
            database::update_event(id, kDay, EventFields{.title = "Retreat", .place = place});
        // The change is made from inside the upload, after the run has read the event and before
        // it writes down the answer. That is the moment when a careless answer could overwrite it
        // or mark it as sent.
        meddled.next_put([id] { GetParam().act(id); });
        {
            // Gone before the checks, as after net::sync_records: its last answers are written.
            sync::RecordsCalendar records;
            // The upload itself succeeded, so it counts as sent although the event has changed
            // since.
            EXPECT_EQ(sync::run_sync(meddled, records, kStamp).sent, 1);
        }
        EXPECT_EQ(shown(kDay, kDay), GetParam().shown) << "what was done meanwhile was undone";
        EXPECT_EQ(sync::pending_count(), 1) << "what was done meanwhile does not wait to be sent";
        EXPECT_EQ(synced(desk_), GetParam().desk_next);
        const std::string laptop_got = synced(laptop_);
        if (*place == '\0') {  // the second round's text may equal the first's to the byte
            EXPECT_EQ(laptop_got, GetParam().laptop_next);
        }
        use(laptop_);
        EXPECT_EQ(shown(kDay, kDay), GetParam().shown);
        // Once the event has been removed, its id has nothing left to update for a second round.
        if (GetParam().shown.empty())
            break;  // nothing left to change
    }
    // One resource after the edit and none after the removal, so the server ends up with what the
    // machines show.
    EXPECT_EQ(client.list().size(), GetParam().shown.size());
}

// For the removed case the laptop's counts are all zero: the event came and went between two of
// its syncs, so it never had it. No name function is given, so these tests are numbered, and
// PrintTo tells which one failed.
INSTANTIATE_TEST_SUITE_P(Meanwhiles, WhileUploadingTest,
                         ::testing::Values(Meanwhile{"Edited",
                                                     [](std::int64_t id) {
                                                         database::update_event(
                                                             id, kDay,
                                                             EventFields{.title = "Retreat",
                                                                         .place = "Chapel"});
                                                     },
                                                     {"2027-12-10 Retreat @ Chapel"},
                                                     counts(1, 0, 0, 0, 0, 0),
                                                     counts(0, 0, 1, 0, 0, 0)},
                                           Meanwhile{"Removed",
                                                     [](std::int64_t id) { database::delete_event(id); },
                                                     {},
                                                     counts(0, 1, 0, 0, 0, 0),
                                                     counts(0, 0, 0, 0, 0, 0)}));

TEST_F(SharedRecordsTest, ChangesMadeOfflineWaitAndGoOnceTheServerIsBack) {
    use(desk_);
    const std::int64_t a = database::add_event(kDay, EventFields{.title = "A"});
    synced(desk_);
    // The desk synced A before this, so the offline work is one change to a shared event and one
    // new event.
    server_.stop();
    database::add_event(kDay, EventFields{.title = "Written offline"});
    database::update_event(a, kDay, EventFields{.title = "A edited offline"});

    const test_support::Result offline = test_support::run_cli({"sync", "--db", desk_.string()});
    // A server that cannot be reached ends the command with an error status and one line on
    // stderr, and no summary line that might read as success.
    EXPECT_EQ(offline.status, cli::kExitData);
    EXPECT_THAT(offline.out, IsEmpty());
    EXPECT_THAT(offline.err, StartsWith("harnoly-cli: sync: cannot reach the shared calendar at "));
    EXPECT_EQ(std::count(offline.err.begin(), offline.err.end(), '\n'), 1) << offline.err;
    use(desk_);
    // The failed sync must leave both changes waiting, or they would never be sent.
    EXPECT_EQ(sync::pending_count(), 2);

    // The server has to come back at the same address with its collection, because url_ was read
    // only once and the file keeps that address.
    server_.start();
    EXPECT_EQ(synced(desk_), counts(2, 0, 0, 0, 0, 0));
    const std::string phone_sees = phone("list");
    EXPECT_THAT(phone_sees, HasSubstr("\tWritten offline\n"));
    EXPECT_THAT(phone_sees, HasSubstr("\tA edited offline\n"));
}

// The odd words in the texts occur nowhere else, so finding one on the server can only mean that
// its text was sent.
TEST_F(SharedRecordsTest, NotesAndSermonsNeverReachTheServer) {
    use(desk_);
    database::save_note(kDay, "Pastoral note Zephyrine");
    database::save_sermon(kDay, "Sermon title Quillon", "Sermon text Marrowby");
    database::add_event(kDay, EventFields{.title = "Event Brackwater", .details = "Details Osterlin"});
    // The note and the sermon on the same day are not counted, not even as waiting.
    EXPECT_EQ(synced(desk_), counts(1, 0, 0, 0, 0, 0));
    const fs::path storage = server_.storage_folder();
    // Finding the event shows that the search looks in the right folder, without which the checks
    // for absent words would prove nothing. The details are expected too: this calendar is shared
    // among the office's own machines.
    EXPECT_TRUE(stored_anywhere(storage, "Event Brackwater")) << "the event itself should be there";
    EXPECT_TRUE(stored_anywhere(storage, "Details Osterlin"));
    for (const char* text : {"Zephyrine", "Quillon", "Marrowby"})
        EXPECT_FALSE(stored_anywhere(storage, text)) << text;
}

}  // namespace
}  // namespace harnoly::net
