// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// sync_records: the records file's own account, the CalDAV client and the
// records calendar put together, against a real Radicale.
#include "net/records_sync.hpp"
#include "core/records/database.hpp"
#include "core/sync/sync_account.hpp"
#include "net/http_exchange.hpp"
#include "tests/support/radicale_server.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

namespace harnoly::net {
namespace {

namespace fs = std::filesystem;
using test_support::RadicaleServer;

// The tests call sync_records directly, with one server for the shared calendar and a temporary
// folder for the records files. open() chooses the file that the records functions and
// sync_records work on, so a test plays two machines by opening one file after the other.
class RecordsSyncTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the folder's real name over the X's, so the pattern must be a string of
        // our own and root_ is taken from it only afterwards.
        std::string pattern = (fs::temp_directory_path() / "harnoly-records-sync-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        HttpExchange http(QString::fromLatin1(RadicaleServer::kUser),
                          QString::fromLatin1(RadicaleServer::kPassword), std::chrono::seconds(10));
        ASSERT_EQ(http.send({"MKCALENDAR", QUrl(QString::fromStdString(url_)), {}, {}}).status, 201);
    }
    void TearDown() override {
        // With an error code given, a folder that cannot be removed does not throw out of the
        // teardown.
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    // The file keeps the address and the user but is given no password here; that comes with
    // account().
    void open(const std::string& name, const std::string& url) {
        database::setup(root_ / name);
        database::init_db();
        sync::save_account({.url = url, .user = RadicaleServer::kUser});
    }

    CalDavAccount account(const std::string& url) const {
        return {QUrl(QString::fromStdString(url)), QString::fromLatin1(RadicaleServer::kUser),
                QString::fromLatin1(RadicaleServer::kPassword)};
    }

    fs::path root_;
    RadicaleServer server_;
    std::string url_ = server_.collection_url("office");
};

TEST_F(RecordsSyncTest, TwoRecordsFilesShareTheirEventsThroughTheServer) {
    open("desk", url_);
    database::add_event(date::make(2027, 12, 10),
                        database::EventFields{.title = "Retreat", .start_time = "10:00", .place = "Hall"});
    database::save_note(date::make(2027, 12, 10), "a private note");
    EXPECT_EQ(sync_records(account(url_)).sent, 1);
    // The upload was answered, so the event no longer waits.
    EXPECT_EQ(sync::pending_count(), 0);

    open("laptop", url_);
    EXPECT_EQ(sync_records(account(url_)).received, 1);
    const std::vector<database::EventRecord> events = database::get_events(date::make(2027, 12, 10));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].title, "Retreat");
    EXPECT_EQ(events[0].start_time, "10:00");
    EXPECT_TRUE(database::load_note(date::make(2027, 12, 10)).empty());
    // Nothing changed on either side since, so the laptop must not send back the event it has just
    // received.
    const sync::SyncReport again = sync_records(account(url_));
    EXPECT_EQ(again.sent + again.received, 0);
}

// Accounts sync_records refuses before any request, leaving the records as they were.
struct Refused {
    const char* name;
    std::string stored;  // the file's shared calendar
    std::string asked;   // the account passed in
};

class RefusedAccounts : public RecordsSyncTest, public ::testing::WithParamInterface<Refused> {};

TEST_P(RefusedAccounts, AreRefusedWithNothingChanged) {
    // The parameters are made before any server runs, so "server" stands for an address known only
    // now.
    const std::string stored = GetParam().stored == "server" ? url_ : GetParam().stored;
    const std::string asked = GetParam().asked == "server" ? url_ : GetParam().asked;
    open("desk", stored);
    database::add_event(date::make(2027, 12, 10), "Retreat");
    // Counted after the event is added, so that a refused sync which marked it as sent would show.
    const int waiting = sync::pending_count();
    try {
        sync_records(account(asked));
        ADD_FAILURE() << "no refusal";
    } catch (const sync::ServerError& e) {
        // Status 0 means that no HTTP answer was involved; a refusal by a server would carry its
        // own code, such as 403.
        EXPECT_EQ(e.status(), 0) << e.what();
    }
    EXPECT_EQ(sync::pending_count(), waiting);
}

// In the last case both addresses are the same, so a mismatch cannot be the reason for the
// refusal. The names become part of the test names and may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    BeforeAnyRequest, RefusedAccounts,
    ::testing::Values(Refused{"NoSharedCalendar", "", "server"},
                      Refused{"AnotherCollection", "server", "http://127.0.0.1:9/other/"},
                      Refused{"PlainHttpToAnotherMachineUnconfirmed", "http://calendar.example.org/dav/",
                              "http://calendar.example.org/dav/"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace harnoly::net
