// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The records file as this machine's side of the shared calendar: what each
// event writer leaves in the outbox, resources written and taken in, and
// conflict copies, against a server kept in memory; two records files stand
// for two desktops.
#include "core/sync/records_calendar.hpp"
#include "core/records/conflict_copies.hpp"
#include "core/records/database.hpp"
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

namespace harnoly::sync {
namespace {

namespace fs = std::filesystem;
using database::EventFields;
using database::EventRecord;
using database::sync_state::State;
using test_support::MemoryServer;
using ::testing::ElementsAre;

constexpr const char* kStamp = "20270102T090000Z";
constexpr const char* kZone = "Asia/Seoul";
constexpr const char* kUrl = "https://calendar.example.org/dav/office/";

Date day(int y, unsigned m, unsigned d) { return date::make(y, m, d); }

std::vector<std::string> titles_on(Date d) {
    std::vector<std::string> titles;
    for (const EventRecord& event : database::get_events(d))
        titles.push_back(event.title);
    return titles;
}

[[maybe_unused]] std::optional<State> state_of(const std::string& uid) {
    const auto item = database::sync_state::item_by_uid(uid);
    return item ? std::optional(item->state) : std::nullopt;
}

class RecordsCalendarTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "harnoly-syncrec-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        open("laptop");
        save_account({.url = kUrl, .user = "office"});
        open("desk");
        save_account({.url = kUrl, .user = "office"});
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    // Makes the desktop `name` the records file in use.
    void open(const std::string& name) {
        database::setup(root_ / name);
        database::init_db();
    }

    SyncReport sync() {
        RecordsCalendar local(kZone);
        return run_sync(server_, local, kStamp);
    }

    static std::int64_t add(Date d, const std::string& title, const std::string& rule = {}) {
        return database::add_event(d, EventFields{.title = title, .start_time = "10:00", .rule = rule});
    }

    fs::path root_;
    MemoryServer server_;
};

TEST_F(RecordsCalendarTest, ASeriesWithItsSkippedAndMovedDatesTravelsAsOneResource) {
    const std::int64_t choir = add(day(2027, 12, 5), "Choir", "FREQ=WEEKLY;COUNT=8");
    database::skip_occurrence(choir, day(2027, 12, 19));
    database::change_occurrence(choir, day(2027, 12, 12), day(2027, 12, 13),
                                EventFields{.title = "Choir (Monday)", .start_time = "19:00"});
    add(day(2027, 12, 10), "Retreat");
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
    EXPECT_EQ(pending_count(), 0) << "what was received waits to go back";

    const SyncReport again = sync();
    EXPECT_EQ(again.received + again.sent + again.removed_here + again.removed_there, 0);
}

}  // namespace
}  // namespace harnoly::sync
