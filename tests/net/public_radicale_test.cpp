// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The congregation's public calendar on a real Radicale: published from a
// records file, read by a member's phone (python3-caldav) that may read the
// collection but not write it.
#include "core/records/database.hpp"
#include "core/sync/sync_run.hpp"
#include "net/caldav_client.hpp"
#include "net/public_publish.hpp"
#include "tests/support/radicale_server.hpp"
#include "tests/support/records_test.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

namespace harnoly::net {
namespace {

using database::EventFields;
using test_support::RadicaleServer;
using ::testing::HasSubstr;
using ::testing::Not;

// The one account besides the office's. The pair is given to the server as its user line and to
// both the phone and the CalDavClient that sign in as a reader. Both words are pasted unquoted
// into a shell command, so they must stay free of spaces and shell characters.
constexpr const char* kMember = "member";
constexpr const char* kMemberPassword = "amen";

// The office may do everything in its own collections; any signed-in user
// may read the public one, and nothing else.
constexpr const char* kRights =
    "[office]\nuser: office\ncollection: office(/.*)?\npermissions: RWrw\n\n"
    "[public]\nuser: .+\ncollection: office/public(/.*)?\npermissions: r\n\n"
    "[root]\nuser: .+\ncollection:\npermissions: R\n";

// The date key without its hyphens, so 2027-12-10 becomes 20271210. That is how the phone's add
// command takes a date and how the Sundays' lines in its listing begin.
std::string compact(Date d) {
    std::string key = date::date_key(d);
    std::erase(key, '-');
    return key;
}

// Each test writes to the records, runs publish() as the office, then looks at the result from the
// other side: through phone_list() as the member, or through stored_bytes() on the server's disk.
class PublicCalendarTest : public test_support::RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        database::init_db();
        // The office makes the collection because the rights give a member no way to create one.
        // Without it there is nothing to publish into, so a failure here ends the test before its
        // body runs.
        HttpExchange http(QString::fromLatin1(RadicaleServer::kUser),
                          QString::fromLatin1(RadicaleServer::kPassword), std::chrono::seconds(10));
        ASSERT_EQ(http.send({"MKCALENDAR", QUrl(QString::fromStdString(url_)), {}, {}}).status, 201);
    }

    // The user is a parameter so that the office and the member reach the same collection through
    // the same checks. The address goes through checked_collection with plain HTTP refused before
    // a client is built on it.
    static CalDavAccount account_of(const std::string& url, const char* user, const char* password) {
        return {checked_collection(QUrl(QString::fromStdString(url)), PlainHttp::refuse),
                QString::fromLatin1(user), QString::fromLatin1(password)};
    }
    // One whole publishing run as the office. The report counts what that run alone did, which
    // lets a test call it twice and expect zeros the second time.
    sync::PublishReport publish(bool church_year) {
        return publish_records(account_of(url_, RadicaleServer::kUser, RadicaleServer::kPassword),
                               church_year);
    }

    // The member's phone: its exit status, and its output.
    std::pair<int, std::string> phone(const std::string& arguments) const {
        // The arguments are pasted in as they stand, so a caller quotes a title that has spaces.
        // Joining stderr to stdout puts a Python traceback into the text that a failed check
        // prints.
        const std::string command = "/usr/bin/python3 " + std::string(HARNOLY_TESTS_DIR) + "/net/phone.py '" +
                                    url_ + "' " + kMember + " " + kMemberPassword + " " + arguments + " 2>&1";
        std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
        std::string out;
        std::array<char, 512> buffer{};
        // The output is read to its end before pclose, since a phone with more to say than the
        // pipe holds would otherwise never finish. A line longer than the buffer comes in pieces
        // that the appending joins again.
        while (pipe && fgets(buffer.data(), buffer.size(), pipe.get()))
            out += buffer.data();
        // release() gives up the pointer, so the deleter does not close the pipe a second time.
        const int status = pclose(pipe.release());
        // pclose gives a wait status, not an exit code. A phone ended by a signal gives -1, which
        // no real exit code can equal.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
    }
    std::string phone_list() const {
        auto [status, out] = phone("list");
        EXPECT_EQ(status, 0) << out;
        return out;
    }

    // Every byte Radicale stores for the collection.
    std::string stored_bytes() const {
        std::string all;
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(server_.collection_folder("public")))
            if (entry.is_regular_file())
                all += test_support::read_bytes(entry.path());
        return all;
    }

    // Members are built in the order they are declared, so server_ has to stay above url_, which
    // asks it for the address.
    RadicaleServer server_{std::string(kMember) + ":" + kMemberPassword + "\n", kRights};
    std::string url_ = server_.collection_url("public");
    // Counted from today, since a fixed date would one day lie in the past.
    Date soon_ = date::add_days(date::today(), 10);
};

TEST_F(PublicCalendarTest, APublicEventAppearsAPrivateOneNeverAndUncheckingWithdrawsIt) {
    const std::int64_t service = database::add_event(soon_, EventFields{.title = "Easter cantata",
                                                                        .start_time = "19:00",
                                                                        .place = "Sanctuary",
                                                                        .details = "Offering: deacon Kim",
                                                                        .is_public = true});
    // The private event and the note are there to be missed: the run below must count one event,
    // not two.
    database::add_event(soon_, EventFields{.title = "Pastoral visit", .is_public = false});
    database::save_note(soon_, "prayer request kept here");
    const std::string uid = database::get_event(service)->uid;

    const sync::PublishReport first = publish(false);
    EXPECT_EQ(first.published, 1);
    EXPECT_THAT(first.skipped, ::testing::IsEmpty());
    std::string seen = phone_list();
    EXPECT_THAT(seen, HasSubstr(uid + "\tEaster cantata"));
    EXPECT_THAT(seen, Not(HasSubstr("Pastoral visit")));
    const std::string stored = stored_bytes();
    // "deacon Kim" stands in the details of the public event itself, so an event that is published
    // still keeps its details at home.
    for (const char* never : {"Pastoral visit", "deacon Kim", "prayer request"})
        EXPECT_THAT(stored, Not(HasSubstr(never)));
    // The place must be found, which also shows that the stored files were really read and the
    // checks above did not pass on empty text.
    EXPECT_THAT(stored, HasSubstr("Sanctuary"));

    const sync::PublishReport second = publish(false);
    EXPECT_EQ(second.published + second.withdrawn + second.restored, 0)
        << "a run with nothing new sent something";

    database::update_event(service, soon_, EventFields{.title = "Easter cantata", .is_public = false});
    EXPECT_EQ(publish(false).withdrawn, 1);
    EXPECT_THAT(phone_list(), Not(HasSubstr(uid)));
    // The withdrawal has to be remembered, or each later run would count it again.
    const sync::PublishReport after = publish(false);
    EXPECT_EQ(after.published + after.withdrawn, 0);
}

TEST_F(PublicCalendarTest, TheChurchYearsSundaysAreThereWhenChosenAndGoWhenNot) {
    const sync::PublishReport first = publish(true);
    // Three years of at least 52 Sundays make 156. The test adds no events, so the Sundays are all
    // there is to publish.
    EXPECT_GE(first.published, 156) << "three years of Sundays at least";
    const std::string seen = phone_list();
    const Date sunday = date::sunday_on_or_after(date::today());
    // The newline and the hyphen pin the date to the start of a line, so a date inside a title
    // does not count.
    for (const Date d : {sunday, date::add_days(sunday, 7), date::add_days(sunday, 70)})
        EXPECT_THAT(seen, HasSubstr("\n" + compact(d) + "-")) << date::date_key(d);

    const sync::PublishReport second = publish(true);
    EXPECT_EQ(second.published + second.withdrawn, 0);
    EXPECT_EQ(publish(false).withdrawn, first.published);
    EXPECT_EQ(phone_list(), "");
}

TEST_F(PublicCalendarTest, AMemberCanReadButNotWrite) {
    database::add_event(soon_, EventFields{.title = "Picnic", .is_public = true});
    publish(false);
    EXPECT_THAT(phone_list(), HasSubstr("Picnic"));

    const auto [status, out] = phone("add intruder Intruder " + compact(soon_));
    EXPECT_NE(status, 0) << out;
    CalDavClient member(account_of(url_, kMember, kMemberPassword));
    const std::vector<sync::ResourceTag> listed = member.list();
    ASSERT_EQ(listed.size(), 1u);
    try {
        // The etag is the current one, so a refusal can only come from the rights and not from a
        // failed condition.
        member.remove(listed[0].href, listed[0].etag);
        ADD_FAILURE() << "the member removed the office's event";
    } catch (const sync::ServerError& e) {
        EXPECT_EQ(e.status(), 403) << e.what();
    }
    EXPECT_THAT(phone_list(), Not(HasSubstr("Intruder")));
    EXPECT_THAT(phone_list(), HasSubstr("Picnic"));

    // A phone that subscribes to the address as a calendar file gets it whole.
    HttpExchange http(QString::fromLatin1(kMember), QString::fromLatin1(kMemberPassword),
                      std::chrono::seconds(10));
    const HttpAnswer whole = http.send({"GET", QUrl(QString::fromStdString(url_)), {}, {}});
    EXPECT_EQ(whole.status, 200);
    EXPECT_THAT(whole.body.toStdString(), HasSubstr("SUMMARY:Picnic"));
}

TEST_F(PublicCalendarTest, ChangesMadeOnTheServerByTheOfficeAreOverwrittenByTheRecords) {
    const std::int64_t id = database::add_event(soon_, EventFields{.title = "Choir", .is_public = true});
    publish(false);
    CalDavClient office(account_of(url_, RadicaleServer::kUser, RadicaleServer::kPassword));
    const std::string uid = database::get_event(id)->uid;
    const std::string href = office.href_for(sync::resource_name(uid));
    const std::vector<sync::Resource> current = office.fetch({href});
    ASSERT_EQ(current.size(), 1u);
    std::string edited = current[0].ics;
    // "SUMMARY:Choir" is 8 + 5 = 13 characters. Were it not found, replace would throw and the
    // test would fail here.
    edited.replace(edited.find("SUMMARY:Choir"), 13, "SUMMARY:Edited elsewhere");
    office.put(href, edited, {current[0].etag});
    ASSERT_THAT(phone_list(), HasSubstr("Edited elsewhere"));

    // The records have not changed since the last run, so only a look at the server can show the
    // difference. It counts as restored, not as published.
    EXPECT_EQ(publish(false).restored, 1);
    EXPECT_THAT(phone_list(), HasSubstr(uid + "\tChoir"));
}

}  // namespace
}  // namespace harnoly::net
