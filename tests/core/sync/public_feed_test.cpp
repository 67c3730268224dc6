// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The congregation's public calendar: what of the records it holds, and
// that each run sends only what differs.
#include "core/sync/public_feed.hpp"
#include "core/records/batch.hpp"
#include "core/records/conflict_copies.hpp"
#include "core/records/database.hpp"
#include "core/records/public_published.hpp"
#include "core/sync/sync_run.hpp"
#include "tests/support/memory_server.hpp"
#include "tests/support/records_test.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace harnoly::sync {
namespace {

using database::EventFields;
using date::make;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::UnorderedElementsAre;

// Builds the public feed from the test's records as of a fixed day and publishes it to a calendar
// server held in memory. The feed tests read the iCalendar text directly, while the publishing
// tests compare the server before and after a run. Between runs the records keep, for each
// collection address, what was sent and the server's sync token, and publish weighs these against
// the feed and the server. run() takes the snapshot that writes() compares with, so writes() has
// meaning only after a run().
constexpr const char* kCollection = "https://dav.example/church/public/";

class PublicFeedTest : public test_support::RecordsTest {
protected:
    // The tables must exist before a test adds its first event, and the base fixture has to be
    // ready before init_db runs.
    void SetUp() override {
        RecordsTest::SetUp();
        database::init_db();
    }
    // The fixed day keeps the tests free of the clock: with today in 2027, the feed covers 2026 to
    // 2028.
    static PublicFeed feed(bool church_year = false) {
        return public_feed(
            {.today = make(2027, 3, 1), .church_year = church_year, .time_zone = "Asia/Seoul"});
    }
    // The snapshot is taken before publishing, so changes a test makes on the server beforehand
    // belong to the old state and do not show in writes(). Calling publish directly leaves the
    // snapshot where it was.
    PublishReport run(bool church_year = false) {
        before_ = etags();
        puts_before_ = server_.puts();
        return publish(server_, kCollection, feed(church_year));
    }
    std::map<std::string, std::string> etags() const {
        std::map<std::string, std::string> tags;
        for (const auto& [href, stored] : server_.resources())
            tags.emplace(href, stored.etag);
        return tags;
    }
    // What the server holds now that it did not before the last run(): "PUT
    // href" for each resource written, "DELETE href" for each removed.
    std::vector<std::string> writes() const {
        // Works by comparing etags: an href that is new or has another etag was written, and one
        // that is gone was removed.
        const std::map<std::string, std::string> now = etags();
        std::vector<std::string> found;
        for (const auto& [href, etag] : now) {
            const auto was = before_.find(href);
            if (was == before_.end() || was->second != etag)
                found.push_back("PUT " + href);
        }
        for (const auto& [href, etag] : before_) {
            if (!now.contains(href))
                found.push_back("DELETE " + href);
        }
        const auto puts = std::count_if(found.begin(), found.end(),
                                        [](const std::string& line) { return line.starts_with("PUT "); });
        // Two writes to one href leave a single changed etag, so the comparison alone would miss
        // the second. The server's own count of writes shows it.
        EXPECT_EQ(server_.puts() - puts_before_, puts) << "a resource was written more than once";
        return found;
    }
    // Gives an empty string when the resource is missing, so a text match on the result fails
    // instead of throwing.
    std::string on_server(const std::string& uid) const {
        const auto it = server_.resources().find(server_.href_for(resource_name(uid)));
        return it == server_.resources().end() ? "" : it->second.ics;
    }
    // The event must still exist, since the lookup result is used unchecked. Tests that delete an
    // event work out its href first.
    static std::string uid_of(std::int64_t id) { return database::get_event(id)->uid; }

    test_support::MemoryServer server_;
    std::map<std::string, std::string> before_;
    int puts_before_ = 0;
};

// Publishing to a server with sync tokens (true) and to one without.
class PublishTest : public PublicFeedTest, public ::testing::WithParamInterface<bool> {
protected:
    // Tokens are switched off before the first run, so a ByListing test never receives one and has
    // to find changes from the listing.
    void SetUp() override {
        PublicFeedTest::SetUp();
        if (!GetParam())
            server_.refuse_tokens();
    }
};
INSTANTIATE_TEST_SUITE_P(Tokens, PublishTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "WithTokens" : "ByListing"; });

// Keeps the order of the feed, so a position in this list is also the position of the resource.
std::vector<std::string> uids_of(const PublicFeed& feed) {
    std::vector<std::string> uids;
    for (const PublicResource& resource : feed.resources)
        uids.push_back(resource.uid);
    return uids;
}

TEST_F(PublicFeedTest, APublicEventGoesWithoutItsDetailsAndAPrivateOneNotAtAll) {
    // Colour, details and alert are filled in so that each has something to leak; an event without
    // them would pass the checks below for nothing.
    const std::int64_t service =
        database::add_event(make(2027, 3, 7), EventFields{.title = "연합예배",
                                                          .color = "#2E7D32",
                                                          .start_time = "11:00",
                                                          .end_time = "12:30",
                                                          .place = "본당",
                                                          .details = "헌금위원 김집사",
                                                          .alerts = {30},
                                                          .is_public = true});
    database::add_event(make(2027, 3, 8), EventFields{.title = "심방 이권사님 댁", .is_public = false});
    database::save_note(make(2027, 3, 7), "기도제목 비밀");
    database::save_sermon(make(2027, 3, 7), "설교 제목", "설교 본문");

    const PublicFeed published = feed();
    ASSERT_THAT(uids_of(published), ElementsAre(uid_of(service)));
    const std::string& ics = published.resources[0].ics;
    // The start 11:00 on 7 March becomes 20270307T110000 with its zone named, and iCalendar wants
    // a VTIMEZONE for a zone named that way.
    for (const char* kept : {"SUMMARY:연합예배", "LOCATION:본당", "DTSTART;TZID=Asia/Seoul:20270307T110000",
                             "DTEND;TZID=Asia/Seoul:20270307T123000", "BEGIN:VTIMEZONE"})
        EXPECT_THAT(ics, HasSubstr(kept));
    // Property names and the words inside them are both looked for, so a detail moved into another
    // property is caught as well.
    for (const char* dropped : {"DESCRIPTION", "헌금위원", "X-HARNOLY-COLOR", "X-HARNOLY-PUBLIC", "VALARM",
                                "TRIGGER", "심방", "기도제목", "설교"})
        EXPECT_THAT(ics, Not(HasSubstr(dropped)));
    // Private events are passed over silently: left_out does not mention them, which would itself
    // tell that they exist.
    EXPECT_THAT(published.left_out, IsEmpty());
}

// A conflict copy carries the public mark of the event it copies, yet never
// leaves the machine: only the shared event is published.
TEST_F(PublicFeedTest, AConflictCopyOfAPublicEventIsNotPublished) {
    const std::int64_t shared =
        database::add_event(make(2027, 3, 7), EventFields{.title = "연합예배", .is_public = true});
    const std::int64_t copy = database::add_event(
        make(2027, 3, 7), EventFields{.title = "연합예배 (이 컴퓨터)", .is_public = true});
    // The link is made by UID, copy first and shared event second. Without this mark both events
    // would be published, since both are public.
    database::mark_conflict_copy(uid_of(copy), uid_of(shared), "SUMMARY");
    EXPECT_THAT(uids_of(feed()), ElementsAre(uid_of(shared)));
}

TEST_F(PublicFeedTest, ASeriesGoesWholeLessItsPrivateDatesAndAPrivateSeriesTakesItsDatesAlong) {
    // Six Wednesdays, 3 March to 7 April. The changes below skip the 10th, move the 17th to the
    // 18th and make the 24th private.
    const std::int64_t series = database::add_event(
        make(2027, 3, 3), EventFields{.title = "수요예배", .rule = "FREQ=WEEKLY;COUNT=6", .is_public = true});
    database::skip_occurrence(series, make(2027, 3, 10));
    database::change_occurrence(series, make(2027, 3, 17), make(2027, 3, 18),
                                EventFields{.title = "부활절 준비 예배", .is_public = true});
    database::change_occurrence(series, make(2027, 3, 24), make(2027, 3, 24),
                                EventFields{.title = "제직회", .is_public = false});
    const std::int64_t hidden = database::add_event(
        make(2027, 3, 5), EventFields{.title = "당회", .rule = "FREQ=MONTHLY;COUNT=3", .is_public = false});
    // The changed date is public but its series is not, and the series decides: no part of it may
    // appear.
    database::change_occurrence(hidden, make(2027, 4, 5), make(2027, 4, 6),
                                EventFields{.title = "공개 당회", .is_public = true});

    const PublicFeed published = feed();
    ASSERT_THAT(uids_of(published), ElementsAre(uid_of(series)));
    const std::string& ics = published.resources[0].ics;
    EXPECT_THAT(ics, HasSubstr("RRULE:FREQ=WEEKLY;COUNT=6"));
    EXPECT_THAT(ics, HasSubstr("EXDATE;VALUE=DATE:20270310"));
    // A private date goes out as an exception like a skipped one. Were it merely dropped,
    // calendars would still show the ordinary service on the 24th from the rule.
    EXPECT_THAT(ics, HasSubstr("EXDATE;VALUE=DATE:20270324"));
    // The changed date is named by the day the rule gives, the 17th, not by the 18th it moved to;
    // that is how a calendar matches it to the series.
    EXPECT_THAT(ics, HasSubstr("RECURRENCE-ID;VALUE=DATE:20270317"));
    EXPECT_THAT(ics, HasSubstr("SUMMARY:부활절 준비 예배"));
    EXPECT_THAT(ics, Not(HasSubstr("제직회")));
    // This word is also part of the title of the public date in the private series, so one check
    // covers both.
    EXPECT_THAT(ics, Not(HasSubstr("당회")));
}

TEST_F(PublicFeedTest, EventsOutsideTheThreeYearsAreNotPublished) {
    struct Case {
        Date day;
        bool published;
    };
    // The days on either side of each end: the window runs from 1 January of last year to 31
    // December of next year, both included.
    const Case cases[] = {{make(2025, 12, 31), false},
                          {make(2026, 1, 1), true},
                          {make(2028, 12, 31), true},
                          {make(2029, 1, 1), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(date::date_key(c.day));
        // Clears the event of the case before, so the feed can hold at most the one added here.
        raw().exec("DELETE FROM events");
        const std::int64_t id = database::add_event(c.day, EventFields{.title = "행사", .is_public = true});
        EXPECT_EQ(uids_of(feed()), c.published ? std::vector{uid_of(id)} : std::vector<std::string>{});
    }
}

TEST_F(PublicFeedTest, PublicEventsPastTheBoundAreLeftOutInOneLine) {
    {
        database::Batch batch("many");
        // The remainder keeps all days within 2027, from 1 January to 31 December, so only the
        // bound can leave an event out, not the window of years.
        for (std::size_t i = 0; i < kMaxPublicEvents + 2; ++i)
            database::add_event(date::add_days(make(2027, 1, 1), static_cast<int>(i % 365)),
                                EventFields{.title = "행사", .is_public = true});
        batch.commit();
    }
    const PublicFeed published = feed();
    EXPECT_EQ(published.resources.size(), kMaxPublicEvents);
    // With 5002 events added, two are over. They are reported together in one line rather than one
    // line each.
    EXPECT_THAT(published.left_out, ElementsAre("2 public events past the first 5000 are left out"));
}

TEST_F(PublicFeedTest, TheChurchYearsSundaysComeWhenChosenUnderStableUids) {
    // There are no events in the records, so whatever the feed holds further down comes from the
    // church year.
    EXPECT_THAT(feed(false).resources, IsEmpty());
    const PublicFeed first = feed(true), second = feed(true);
    const std::vector<std::string> uids = uids_of(first);
    // Stable UIDs matter because the resource name is made from the UID: a changed one would
    // withdraw and resend every day on each run.
    EXPECT_EQ(uids, uids_of(second));
    EXPECT_EQ(std::set<std::string>(uids.begin(), uids.end()).size(), uids.size()) << "a UID given twice";
    // Every Sunday of 2026 to 2028 (157 of them) has a day of its own.
    std::size_t sundays = 0;
    // 4 January 2026 is the first Sunday of the window and 31 December 2028 the last: 1092 days
    // apart, so 156 steps and 157 Sundays.
    for (Date d = make(2026, 1, 4); d <= make(2028, 12, 31); d = date::add_days(d, 7)) {
        const std::string key = date::date_key(d);
        // Cuts the dashes out of the key: 2026-01-04 becomes 20260104, the form that both the UID
        // and DTSTART use.
        const std::string compact = key.substr(0, 4) + key.substr(5, 2) + key.substr(8, 2);
        const auto it = std::find_if(uids.begin(), uids.end(),
                                     [&](const std::string& uid) { return uid.starts_with(compact + "-"); });
        ASSERT_NE(it, uids.end()) << key;
        const std::string& ics = first.resources[static_cast<std::size_t>(it - uids.begin())].ics;
        EXPECT_THAT(ics, HasSubstr("DTSTART;VALUE=DATE:" + compact));
        EXPECT_THAT(ics, HasSubstr("BEGIN:VCALENDAR"));
        ++sundays;
    }
    EXPECT_EQ(sundays, 157u);
    EXPECT_GT(uids.size(), sundays) << "feasts on weekdays (Christmas, Ash Wednesday) are there too";
}

TEST_P(PublishTest, ASecondRunSendsNothingAndEachChangeSendsItsOwn) {
    const std::int64_t service =
        database::add_event(make(2027, 3, 7), EventFields{.title = "주일예배", .is_public = true});
    const std::int64_t retreat =
        database::add_event(make(2027, 5, 1), EventFields{.title = "수련회", .is_public = true});
    const std::int64_t picnic =
        database::add_event(make(2027, 6, 1), EventFields{.title = "야유회", .is_public = true});
    database::add_event(make(2027, 3, 9), EventFields{.title = "심방"});
    const std::string href = server_.href_for(resource_name(uid_of(service)));
    const std::string picnic_href = server_.href_for(resource_name(uid_of(picnic)));

    // Three and not four: the visit added without the public mark stays at home.
    EXPECT_EQ(run().published, 3);
    EXPECT_EQ(server_.resources().size(), 3u);
    EXPECT_EQ(database::get_published(kCollection).size(), 3u);

    const PublishReport again = run();
    EXPECT_EQ(again.published + again.withdrawn, 0);
    EXPECT_THAT(writes(), IsEmpty());
    // A run a second later writes other stamps: still nothing to send.
    PublicFeed later = feed();
    for (PublicResource& resource : later.resources) {
        const std::size_t at = resource.ics.find("DTSTAMP:");
        ASSERT_NE(at, std::string::npos);
        // DTSTAMP: is 8 characters long and its UTC value 16, so this swaps the value alone and
        // leaves the line ending in place.
        resource.ics.replace(at + 8, 16, "19990101T000000Z");
    }
    // Goes to publish directly, so the snapshot is still the one from the last run(), and the next
    // check covers both.
    EXPECT_EQ(publish(server_, kCollection, later).published, 0);
    EXPECT_THAT(writes(), IsEmpty());

    database::update_event(service, make(2027, 3, 7),
                           EventFields{.title = "주일예배", .place = "새 본당", .is_public = true});
    // An event no longer public is withdrawn just as a deleted one is, which makes two withdrawals
    // with the picnic.
    database::update_event(retreat, make(2027, 5, 1), EventFields{.title = "수련회", .is_public = false});
    database::delete_event(picnic);
    const PublishReport changed = run();
    EXPECT_EQ(changed.published, 1);
    EXPECT_EQ(changed.withdrawn, 2);
    EXPECT_THAT(writes(), UnorderedElementsAre("PUT " + href, "DELETE " + picnic_href,
                                               "DELETE " + server_.href_for(resource_name(uid_of(retreat)))));
    EXPECT_THAT(on_server(uid_of(service)), HasSubstr("LOCATION:새 본당"));
    EXPECT_EQ(server_.resources().size(), 1u);
    // A withdrawal also removes the entry of what was sent; otherwise the next run would take the
    // missing resource for one to restore or remove.
    EXPECT_EQ(database::get_published(kCollection).size(), 1u);
    run();
    EXPECT_THAT(writes(), IsEmpty());
}

TEST_P(PublishTest, TheProgramsCopyWinsOverChangesMadeOnTheServer) {
    const std::int64_t a =
        database::add_event(make(2027, 3, 7), EventFields{.title = "A", .is_public = true});
    const std::int64_t b =
        database::add_event(make(2027, 3, 8), EventFields{.title = "B", .is_public = true});
    const std::int64_t c =
        database::add_event(make(2027, 3, 9), EventFields{.title = "C", .is_public = true});
    run();
    const std::string href_a = server_.href_for(resource_name(uid_of(a)));
    const std::string href_b = server_.href_for(resource_name(uid_of(b)));
    const std::string href_c = server_.href_for(resource_name(uid_of(c)));
    // The write gives the resource a state the records did not send, while the event here is
    // unchanged, so only a look at the server can reveal it.
    server_.write(href_a, "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n");  // someone edited it
    server_.erase(href_b);                                          // someone removed it
    server_.write(href_c, "edited by someone");                     // edited, then withdrawn here
    database::delete_event(c);
    // A resource this program never sent: it must outlast the run untouched, even though the feed
    // has nothing by that name.
    server_.write(server_.href_for("theirs.ics"), "someone else's resource");

    const PublishReport report = run();
    // A was edited and B removed, and both count as restored, not published, since their events
    // did not change here.
    EXPECT_EQ(report.restored, 2);
    EXPECT_EQ(report.withdrawn, 1);
    EXPECT_THAT(on_server(uid_of(a)), HasSubstr("SUMMARY:A"));
    EXPECT_THAT(on_server(uid_of(b)), HasSubstr("SUMMARY:B"));
    // The edit made on the server does not save C from removal once its event is gone.
    EXPECT_FALSE(server_.resources().contains(href_c));
    EXPECT_EQ(server_.resources().at(server_.href_for("theirs.ics")).ics, "someone else's resource");
    run();
    EXPECT_THAT(writes(), IsEmpty());
}

TEST_P(PublishTest, AResourceAtItsNameIsTakenOverOnlyWhenItHoldsTheSameUid) {
    const std::int64_t a =
        database::add_event(make(2027, 3, 7), EventFields{.title = "A", .is_public = true});
    const std::int64_t b =
        database::add_event(make(2027, 3, 8), EventFields{.title = "B", .is_public = true});
    run();
    // The records forgot what they sent (a file restored from a copy made before).
    raw().exec("DELETE FROM public_published");
    // Both resources are still on the server, but nothing in the records says who sent them. Only
    // the UID inside can tell that now.
    const std::string href_b = server_.href_for(resource_name(uid_of(b)));
    const std::string foreign =
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:x\r\nBEGIN:VEVENT\r\nUID:other\r\n"
        "DTSTAMP:20270101T000000Z\r\nDTSTART;VALUE=DATE:20270308\r\nSUMMARY:Theirs\r\n"
        "END:VEVENT\r\nEND:VCALENDAR\r\n";
    server_.write(href_b, foreign);
    // The new title gives the run something to send, so taking over the resource shows in its
    // text.
    database::update_event(a, make(2027, 3, 7), EventFields{.title = "A2", .is_public = true});

    const PublishReport report = run();
    EXPECT_EQ(report.published, 1);
    EXPECT_THAT(on_server(uid_of(a)), HasSubstr("SUMMARY:A2"));
    EXPECT_EQ(server_.resources().at(href_b).ics, foreign);
    // The foreign resource is left as it was, and the report names its href so the user can learn
    // why B is not published.
    ASSERT_EQ(report.skipped.size(), 1u);
    EXPECT_THAT(report.skipped[0], HasSubstr(href_b));
}

// A server whose next write is refused as if someone wrote just before.
class RacedServer final : public CalendarServer {
public:
    // Keeps only a reference, so the wrapped server must outlive this one. Calls other than a
    // refused put pass straight through.
    explicit RacedServer(CalendarServer& real) : real_(real) {}
    bool refuse_next = false;
    std::string href_for(const std::string& name) const override { return real_.href_for(name); }
    Changes changes_since(const std::string& token) override { return real_.changes_since(token); }
    std::vector<ResourceTag> list() override { return real_.list(); }
    std::vector<Resource> fetch(const std::vector<std::string>& hrefs) override { return real_.fetch(hrefs); }
    std::optional<std::string> put(const std::string& href, const std::string& ics,
                                   const WriteCondition& condition) override {
        // Reads the flag and clears it in one step, so one put is refused and the next goes
        // through. Throwing before the real server is called leaves it unchanged, as a 412 answer
        // does.
        if (std::exchange(refuse_next, false))
            throw ConditionFailed("PUT " + href + ": 412", 412);
        return real_.put(href, ics, condition);
    }
    void remove(const std::string& href, const std::string& etag) override { real_.remove(href, etag); }

private:
    CalendarServer& real_;
};

TEST_P(PublishTest, AWriteRefusedMeanwhileIsSentByTheNextRun) {
    database::add_event(make(2027, 3, 7), EventFields{.title = "A", .is_public = true});
    RacedServer raced(server_);
    raced.refuse_next = true;
    const PublishReport refused = publish(raced, kCollection, feed());
    EXPECT_EQ(refused.published, 0);
    EXPECT_EQ(refused.skipped.size(), 1u);
    // Nothing may be noted as sent after a refusal; with an entry here the next run would believe
    // the event was already out.
    EXPECT_THAT(database::get_published(kCollection), IsEmpty());
    EXPECT_EQ(publish(raced, kCollection, feed()).published, 1);
    EXPECT_EQ(server_.resources().size(), 1u);
}

TEST_P(PublishTest, EachCollectionKeepsItsOwnRecordOfWhatWasSent) {
    database::add_event(make(2027, 3, 7), EventFields{.title = "A", .is_public = true});
    run();
    test_support::MemoryServer other;
    // The first collection already has this event. The entries are kept by address, so the other
    // one still gets its own copy, and only once.
    EXPECT_EQ(publish(other, "https://dav.example/other/", feed()).published, 1);
    EXPECT_EQ(publish(other, "https://dav.example/other/", feed()).published, 0);
    run();
    EXPECT_THAT(writes(), IsEmpty());
}

TEST_F(PublicFeedTest, ARefusedTokenFallsBackToTheListingAndSendsNothingAgain) {
    database::add_event(make(2027, 3, 7), EventFields{.title = "A", .is_public = true});
    run();
    EXPECT_NE(database::get_public_token(kCollection), "");
    database::save_public_token(kCollection, "999999");  // a token the server no longer knows
    const PublishReport report = run();
    EXPECT_EQ(report.published + report.withdrawn, 0);
    EXPECT_THAT(writes(), IsEmpty());
    // Once a token is refused it is emptied, so the next run starts without it instead of being
    // refused again.
    EXPECT_EQ(database::get_public_token(kCollection), "") << "a refused token kept";
    // Gives the server a change from elsewhere before the run that must get a new token. It is in
    // the snapshot already, so writes() stays empty.
    server_.write(server_.href_for("theirs.ics"), "someone else's");
    run();
    EXPECT_THAT(writes(), IsEmpty());
    EXPECT_NE(database::get_public_token(kCollection), "");
}

}  // namespace
}  // namespace harnoly::sync
