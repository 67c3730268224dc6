// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Undoing an event change from snapshots: every kind of change the window
// makes is put back to the very rows it found, and a change made since by
// someone else is not overwritten.
#include "core/records/event_snapshot.hpp"
#include "core/records/database.hpp"
#include "core/records/series_split.hpp"
#include "tests/support/records_test.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace harnoly::database {
namespace {

using date::make;

// Checks that an event change can be undone by comparing text dumps of the rows. SetUp leaves a
// single event and a weekly series with one skipped and one moved date. A change is bracketed by
// two snapshots: restore_events takes the earlier as what to put back and the later as what it
// expects to find, and throws if the rows differ from that.
class EventSnapshotTest : public test_support::OpenRecordsTest {
protected:
    void SetUp() override {
        OpenRecordsTest::SetUp();
        single = add_event(make(2027, 1, 10), "당회");
        series = add_event(
            make(2027, 1, 6),
            {.title = "수요예배", .start_time = "19:30", .place = "본당", .rule = "FREQ=WEEKLY;BYDAY=WE"});
        skip_occurrence(series, make(2027, 1, 20));
        change_occurrence(series, make(2027, 1, 27), make(2027, 1, 28),
                          {.title = "수요예배 (목)", .start_time = "19:30"});
    }

    // The fixed order of the exceptions lets two dumps match even if an undo inserted the rows in
    // another order.
    std::string everything() const {
        return all_rows() + "--\n" + rows_of("SELECT * FROM event_exceptions ORDER BY series_id, date_key");
    }

public:
    // Public because the lambdas reach these through an EventSnapshotTest reference, which C++
    // does not allow for protected members from the derived test class.
    std::int64_t single = 0;
    std::int64_t series = 0;
};

TEST_F(EventSnapshotTest, EveryChangeIsPutBackAsItWas) {
    struct Case {
        const char* name;
        std::function<std::vector<std::int64_t>(EventSnapshotTest&)> change;  // the ids it made
        bool on_series;
    };
    const Case cases[] = {
        {"a single event moved",
         [](EventSnapshotTest& t) {
             update_event(t.single, make(2027, 1, 12), {.title = "당회 (연기)"});
             return std::vector<std::int64_t>{};
         },
         false},
        {"a single event deleted",
         [](EventSnapshotTest& t) {
             delete_event(t.single);
             return std::vector<std::int64_t>{};
         },
         false},
        {"a series deleted with its changed and skipped dates",
         [](EventSnapshotTest& t) {
             delete_event(t.series);
             return std::vector<std::int64_t>{};
         },
         true},
        {"one occurrence moved",
         [](EventSnapshotTest& t) {
             return std::vector{
                 change_occurrence(t.series, make(2027, 2, 3), make(2027, 2, 5), {.title = "금요 예배"})};
         },
         true},
        {"this and following moved",
         [](EventSnapshotTest& t) {
             // The skipped 20 January and the moved 27 January both lie after the cut at 13
             // January, so the undo must leave them with the old series again.
             return std::vector{split_series(t.series, make(2027, 1, 13), make(2027, 1, 14),
                                             {.title = "목요예배", .rule = "FREQ=WEEKLY;BYDAY=TH"})};
         },
         true},
        {"an event added",
         [](EventSnapshotTest&) { return std::vector{add_event(make(2027, 1, 15), "구역 예배")}; }, false},
    };
    const std::string original = everything();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = c.name;
        // An added event has no rows beforehand, so the first snapshot covers no group; its id
        // enters only the later one, which tells the undo what to remove.
        const std::vector<std::int64_t> groups = name == "an event added"
                                                     ? std::vector<std::int64_t>{}
                                                     : std::vector{c.on_series ? series : single};
        const EventsSnapshot before = snapshot_events(groups);
        std::vector<std::int64_t> after_groups = groups;
        for (const std::int64_t made : c.change(*this))
            after_groups.push_back(made);
        // Guards against a change that did nothing, for which the comparison below would hold
        // without an undo.
        ASSERT_NE(everything(), original);
        restore_events(before, snapshot_events(after_groups));
        // The next case starts from these rows, so ids must come back too: the series deleted in
        // the third case is used by the fourth.
        EXPECT_EQ(everything(), original);
    }
}

TEST_F(EventSnapshotTest, AChangeMadeSinceIsNotOverwritten) {
    const EventsSnapshot before = snapshot_events({single});
    update_event(single, make(2027, 1, 12), {.title = "당회 (연기)"});
    const EventsSnapshot after = snapshot_events({single});
    // This second move puts the event on 13 January while the later snapshot says 12 January;
    // restoring would lose the newer move, hence the exception and the unchanged rows.
    update_event(single, make(2027, 1, 13), {.title = "당회 (다시 연기)"});
    const std::string now = everything();
    EXPECT_THROW(restore_events(before, after), EventsChangedSince);
    EXPECT_EQ(everything(), now);
}

}  // namespace
}  // namespace harnoly::database
