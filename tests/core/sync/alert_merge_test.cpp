// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Alerts through the shared calendar: this machine renames an event while a
// phone moves its alert; the merge keeps both, and the merged resource read
// back into the records holds the new title and the phone's alert.
#include "core/exchange/ics_export.hpp"
#include "core/exchange/ics_import.hpp"
#include "core/records/database.hpp"
#include "core/sync/resource_fields.hpp"
#include "core/sync/resource_merge.hpp"
#include "tests/support/temp_dir.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace harnoly::sync {
namespace {

using date::make;

std::string exported() {
    return ics::calendar(make(2027, 1, 1), make(2027, 1, 31), names::Lang::ko,
                         ics::Contents{.church_year = false, .events = true, .time_zone = "Asia/Seoul"});
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(AlertMergeTest, AnAlertMovedElsewhereAndATitleChangedHereBothStay) {
    const test_support::TempDir dir;
    database::setup(dir.path());
    database::init_db();
    const database::EventFields fields{
        .title = "당회", .start_time = "10:00", .uid = "shared-1", .alerts = {10}};
    const std::int64_t id = database::add_event(make(2027, 1, 10), fields);
    const std::string base = exported();
    database::EventFields renamed = fields;
    renamed.title = "임시 당회";
    database::update_event(id, make(2027, 1, 10), renamed);
    const std::string local = exported();
    const std::string server = replaced(base, "TRIGGER:-PT10M", "TRIGGER:-PT30M");

    const MergeResult result = merge(fields_of(base), fields_of(local), fields_of(server));
    EXPECT_THAT(result.conflicts, ::testing::IsEmpty());
    const ics::ImportSummary summary = ics::import_events(
        ics::parse_calendar(resource_text(result.merged, "20270105T000000Z"), "Asia/Seoul"), false);
    EXPECT_EQ(summary.updated, 1u);
    const std::optional<database::EventRecord> event = database::get_event(id);
    ASSERT_TRUE(event.has_value());
    EXPECT_EQ(event->title, "임시 당회");
    EXPECT_EQ(event->alerts, (std::vector<int>{30}));
}

}  // namespace
}  // namespace harnoly::sync
