// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Two desktops and a phone share one calendar on a real Radicale: the
// desktops are in-memory sides synced by run_sync through the CalDAV
// client, the phone is python3-caldav.
#include "core/sync/resource_fields.hpp"
#include "core/sync/sync_run.hpp"
#include "net/caldav_client.hpp"
#include "tests/support/meddled_server.hpp"
#include "tests/support/memory_calendar.hpp"
#include "tests/support/phone.hpp"
#include "tests/support/radicale_server.hpp"

#include <gtest/gtest.h>

namespace harnoly::net {
namespace {

using test_support::MemoryCalendar;
using test_support::RadicaleServer;

// Runs whole syncs against a live Radicale server and checks what each side holds afterwards. A
// test changes a desktop in memory or the collection through the phone, and nothing moves between
// them until a sync line runs, so the order of those lines decides which side finds the other's
// change already on the server. Most checks read the report of one run, the side's pending and
// conflict lists, and the server's own view through the client or the phone. Some tests put a
// meddling server between the sync and the client to make one upload go wrong. The last test needs
// no server and checks resource names alone.
constexpr const char* kStamp = "20270102T090000Z";

// Each line in `lines` must bring its own CRLF, the last one too, because END:VEVENT is appended
// straight after it.
std::string event(const std::string& uid, const std::string& lines) {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Harnoly//Harnoly//EN\r\nBEGIN:VEVENT\r\nUID:" + uid +
           "\r\nDTSTAMP:20270101T000000Z\r\n" + lines + "END:VEVENT\r\nEND:VCALENDAR\r\n";
}

// A call without `place` writes "Hall", so an edit that leaves it out keeps the location at its
// first value and changes the summary alone.
std::string single(const std::string& uid, const std::string& summary, const std::string& place = "Hall") {
    return event(uid, "DTSTART;VALUE=DATE:20271210\r\nSUMMARY:" + summary + "\r\nLOCATION:" + place + "\r\n");
}

// A weekly series with 19 December skipped and 12 December moved to the 13th.
std::string choir_series() {
    // Both VEVENTs carry the UID choir: RECURRENCE-ID names the date that is replaced, 12
    // December, and the DTSTART below it gives the new one. COUNT=8 counts the skipped date too,
    // so seven dates remain.
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Harnoly//Harnoly//EN\r\n"
           "BEGIN:VEVENT\r\nUID:choir\r\nDTSTAMP:20270101T000000Z\r\nDTSTART;VALUE=DATE:20271205\r\n"
           "RRULE:FREQ=WEEKLY;COUNT=8\r\nEXDATE;VALUE=DATE:20271219\r\nSUMMARY:Choir\r\nEND:VEVENT\r\n"
           "BEGIN:VEVENT\r\nUID:choir\r\nDTSTAMP:20270101T000000Z\r\nRECURRENCE-ID;VALUE=DATE:20271212\r\n"
           "DTSTART;VALUE=DATE:20271213\r\nSUMMARY:Choir (Monday)\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
}

// GoogleTest builds a new fixture for each test, so server, collection and both desktops start
// afresh.
class SharedCalendarTest : public ::testing::Test {
protected:
    // The client is built before this runs but sends nothing until a test uses it, so the
    // collection can be made here. A failed ASSERT in SetUp keeps the test body from running
    // against a collection that isn't there.
    void SetUp() override {
        HttpExchange http(QString::fromLatin1(RadicaleServer::kUser),
                          QString::fromLatin1(RadicaleServer::kPassword), std::chrono::seconds(10));
        ASSERT_EQ(http.send({"MKCALENDAR", QUrl(QString::fromStdString(url_)), {}, {}}).status, 201);
    }

    sync::SyncReport sync(MemoryCalendar& side) { return sync::run_sync(client_, side, kStamp); }

    // The phone's action; its "list" output.
    std::string phone(const std::string& arguments) { return test_support::run_phone(url_, arguments); }

    // The summary as written (servers may give lines ending in LF alone).
    static std::string summary_of(const sync::LocalItem& item) {
        // The 8 is the length of "SUMMARY:". The text must contain one, since npos + 8 would wrap
        // round to 7. In a series the first VEVENT's summary is the one returned.
        const auto start = item.ics.find("SUMMARY:") + 8;
        return item.ics.substr(start, item.ics.find_first_of("\r\n", start) - start);
    }

    // Members are initialised in this order: url_ asks server_ for its address and client_ is
    // built from url_, so they can't be rearranged.
    RadicaleServer server_;
    std::string url_ = server_.collection_url("office");
    CalDavClient client_{{checked_collection(QUrl(QString::fromStdString(url_)), PlainHttp::refuse),
                          QString::fromLatin1(RadicaleServer::kUser),
                          QString::fromLatin1(RadicaleServer::kPassword)}};
    MemoryCalendar desk_, laptop_;
};

TEST_F(SharedCalendarTest, ASeriesWithItsSkippedAndMovedDatesTravelsAsOneResource) {
    desk_.add("choir", choir_series());
    desk_.add("retreat", single("retreat", "Retreat"));
    const sync::SyncReport sent = sync(desk_);
    EXPECT_EQ(sent.sent, 2);
    EXPECT_TRUE(desk_.pending().empty());

    // Two resources, not three: the series and its moved date are two VEVENTs but go up together.
    EXPECT_EQ(client_.list().size(), 2u);
    const sync::SyncReport got = sync(laptop_);
    EXPECT_EQ(got.received, 2);
    ASSERT_TRUE(laptop_.by_uid("choir"));
    // Compared by content, as the text need not come back byte for byte.
    EXPECT_TRUE(sync::same_content(laptop_.by_uid("choir")->ics, choir_series()));
    EXPECT_NE(phone("list").find("choir\tChoir"), std::string::npos);

    const sync::SyncReport again = sync(laptop_);
    EXPECT_EQ(again.received + again.sent + again.removed_here, 0) << "a sync with nothing new did something";
}

TEST_F(SharedCalendarTest, WhatThePhoneAddsEditsAndDeletesReachesTheDesk) {
    sync(desk_);
    phone("add visit-1@phone 'Visit (심방)' 20271214");
    EXPECT_EQ(sync(desk_).received, 1);
    ASSERT_TRUE(desk_.by_uid("visit-1@phone"));
    // The UID holds an @, but the href kept on the desk must not show it raw, whatever name the
    // resource was given.
    const std::string href = desk_.by_uid("visit-1@phone")->href;
    EXPECT_EQ(href.find('@'), std::string::npos) << "a raw @ in " << href;

    phone("edit visit-1@phone 'Visit moved'");
    // An edit made elsewhere counts as received, just like a new event.
    EXPECT_EQ(sync(desk_).received, 1);
    EXPECT_EQ(summary_of(*desk_.by_uid("visit-1@phone")), "Visit moved");

    phone("delete visit-1@phone");
    EXPECT_EQ(sync(desk_).removed_here, 1);
    EXPECT_FALSE(desk_.by_uid("visit-1@phone"));
}

TEST_F(SharedCalendarTest, ChangesToDifferentFieldsBothStayAndAClashKeepsBothVersions) {
    desk_.add("retreat", single("retreat", "Retreat"));
    sync(desk_);
    sync(laptop_);

    desk_.edit("retreat", single("retreat", "Retreat", "Prayer house"));
    laptop_.edit("retreat", single("retreat", "Youth retreat"));
    // The laptop goes first, so the desk's sync meets a changed server copy. The desk changed only
    // LOCATION and the laptop only SUMMARY since their common version, so the desk merges and
    // sends in one run, and the laptop needs a second sync to get the place.
    sync(laptop_);
    EXPECT_TRUE(sync(desk_).conflicts.empty());
    sync(laptop_);
    for (MemoryCalendar* side : {&desk_, &laptop_})
        EXPECT_TRUE(sync::same_content(side->by_uid("retreat")->ics,
                                       single("retreat", "Youth retreat", "Prayer house")));

    desk_.edit("retreat", single("retreat", "Desk title", "Prayer house"));
    laptop_.edit("retreat", single("retreat", "Laptop title", "Prayer house"));
    // Now both have changed SUMMARY from "Youth retreat". The laptop's title is on the server
    // first and stays under the UID, while the desk's version moves to its conflict list.
    sync(laptop_);
    const sync::SyncReport clash = sync(desk_);
    ASSERT_EQ(clash.conflicts.size(), 1u);
    EXPECT_EQ(clash.conflicts[0], "retreat: SUMMARY");
    ASSERT_EQ(desk_.conflicts().size(), 1u);
    EXPECT_NE(desk_.conflicts()[0].ics.find("Desk title"), std::string::npos)
        << "the desk's version was lost";
    EXPECT_EQ(summary_of(*desk_.by_uid("retreat")), "Laptop title");
    EXPECT_NE(phone("list").find("retreat\tLaptop title"), std::string::npos);
}

TEST_F(SharedCalendarTest, AnEditBeatsADeleteInBothDirections) {
    desk_.add("a", single("a", "A"));
    desk_.add("b", single("b", "B"));
    sync(desk_);

    // The desk hasn't synced its delete when the phone edits, so the next sync must bring the
    // event back and send no delete.
    desk_.remove("a");
    phone("edit a 'A edited on the phone'");
    const sync::SyncReport first = sync(desk_);
    ASSERT_TRUE(desk_.by_uid("a"));
    EXPECT_EQ(summary_of(*desk_.by_uid("a")), "A edited on the phone");
    EXPECT_EQ(first.removed_there, 0);

    // The other way round: the server's copy is gone while the desk holds an unsent edit, so the
    // event has to be uploaded again.
    desk_.edit("b", single("b", "B edited on the desk"));
    phone("delete b");
    sync(desk_);
    EXPECT_NE(phone("list").find("b\tB edited on the desk"), std::string::npos);
}

TEST_F(SharedCalendarTest, ARefusedTokenFallsBackToEtagsWithNothingDoubled) {
    desk_.add("a", single("a", "A"));
    desk_.add("choir", choir_series());
    sync(desk_);
    phone("add p1 'From the phone' 20271220");
    // Replaced after the phone's add, so the sync has a real change to find without a usable
    // token.
    desk_.set_sync_token("http://radicale.org/ns/sync/expired");

    const sync::SyncReport report = sync(desk_);
    EXPECT_TRUE(report.full_compare);
    // Three resources are compared, but the etags of a and choir still match, so only p1 is
    // fetched.
    EXPECT_EQ(report.received, 1);
    EXPECT_EQ(desk_.items().size(), 3u);
    EXPECT_EQ(client_.list().size(), 3u);
    EXPECT_FALSE(desk_.sync_token().empty());
    EXPECT_FALSE(sync(desk_).full_compare) << "the new token was not kept";
}

using test_support::MeddledServer;

TEST_F(SharedCalendarTest, AnUploadWhoseAnswerWasLostIsTakenNotDoubled) {
    // Wraps the fixture's client. These tests call run_sync themselves because sync() would go
    // past the wrapper.
    MeddledServer meddled(client_);
    desk_.add("a", single("a", "A"));
    meddled.next_put(MeddledServer::Meddle::lose_answer);
    EXPECT_THROW(sync::run_sync(meddled, desk_, kStamp), sync::ServerError);
    // An error can't tell whether the server took the upload, so the item stays pending until a
    // later sync settles it.
    EXPECT_EQ(desk_.pending().size(), 1u) << "the lost answer counted as sent";

    const sync::SyncReport report = sync::run_sync(meddled, desk_, kStamp);
    EXPECT_TRUE(report.conflicts.empty());
    EXPECT_TRUE(desk_.pending().empty());
    EXPECT_EQ(client_.list().size(), 1u);

    // The same loss on an update: the server may already hold the Chapel version under a new etag,
    // and the desk must know it as its own change, not a clash.
    desk_.edit("a", single("a", "A", "Chapel"));
    meddled.next_put(MeddledServer::Meddle::lose_answer);
    EXPECT_THROW(sync::run_sync(meddled, desk_, kStamp), sync::ServerError);
    sync::run_sync(meddled, desk_, kStamp);
    EXPECT_TRUE(desk_.pending().empty());
    EXPECT_TRUE(desk_.conflicts().empty());
    EXPECT_NE(desk_.by_uid("a")->ics.find("Chapel"), std::string::npos);
}

TEST_F(SharedCalendarTest, AWriteThatMeetsA412IsMergedAndSentByTheNextSync) {
    MeddledServer meddled(client_);
    desk_.add("a", single("a", "A"));
    sync::run_sync(meddled, desk_, kStamp);

    desk_.edit("a", single("a", "A", "Chapel"));
    // Another version lands just before the desk's PUT, which then no longer matches the etag it
    // was based on.
    meddled.next_put(MeddledServer::Meddle::write_first, single("a", "A from the office"));
    EXPECT_NO_THROW(sync::run_sync(meddled, desk_, kStamp));
    ASSERT_EQ(desk_.pending().size(), 1u) << "the merged change should wait for the next sync";
    sync::run_sync(meddled, desk_, kStamp);
    EXPECT_TRUE(desk_.pending().empty());
    // Read through the plain client to see what the server holds. The office text still says Hall,
    // as the common version did, so the desk's Chapel wins the place and the office wins the
    // summary.
    const auto on_server = client_.fetch({desk_.by_uid("a")->href});
    ASSERT_EQ(on_server.size(), 1u);
    EXPECT_TRUE(sync::same_content(on_server[0].ics, single("a", "A from the office", "Chapel")))
        << on_server[0].ics;
}

TEST_F(SharedCalendarTest, ChangesMadeOfflineWaitAndGoOnceTheServerIsBack) {
    desk_.add("a", single("a", "A"));
    sync(desk_);
    const std::string token = desk_.sync_token();
    server_.stop();
    desk_.add("b", single("b", "Written offline"));
    desk_.edit("a", single("a", "A edited offline"));
    EXPECT_THROW(sync(desk_), sync::ServerError);
    // A failed run must leave both the queue and the token alone: a new token could hide server
    // changes not yet received, and a shorter queue would lose an edit.
    EXPECT_EQ(desk_.pending().size(), 2u);
    EXPECT_EQ(desk_.sync_token(), token);

    // client_ keeps the URL it was built with, so the restarted server has to answer at the same
    // address.
    server_.start();
    EXPECT_EQ(sync(desk_).sent, 2);
    EXPECT_TRUE(desk_.pending().empty());
    const std::string phone_sees = phone("list");
    EXPECT_NE(phone_sees.find("b\tWritten offline"), std::string::npos) << phone_sees;
    EXPECT_NE(phone_sees.find("a\tA edited offline"), std::string::npos) << phone_sees;
}

TEST(ResourceName, IsPlainForEveryUid) {
    EXPECT_EQ(sync::resource_name("0b6a3c1e-7d2f-4e8a-9b1c-2d3e4f5a6b7c"),
              "0b6a3c1e-7d2f-4e8a-9b1c-2d3e4f5a6b7c.ics");
    for (const char* uid : {"a/b", "x@phone", "../up", ".hidden", "", "한글"}) {
        const std::string name = sync::resource_name(uid);
        EXPECT_EQ(name.find_first_of("/@ "), std::string::npos) << name;
        EXPECT_FALSE(name.starts_with(".")) << name;
        EXPECT_TRUE(name.ends_with(".ics")) << name;
    }
    // Swapping every unfit character for the same one would give both UIDs one name, and one event
    // would overwrite the other.
    EXPECT_NE(sync::resource_name("a/b"), sync::resource_name("a@b")) << "two uids, one name";
    // Stays under the 255 bytes that common file systems allow for a name.
    EXPECT_LE(sync::resource_name(std::string(5000, 'x')).size(), 230u);
}

}  // namespace
}  // namespace harnoly::net
