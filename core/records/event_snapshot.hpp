// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// What some events were, row by row, so that a change to them can be undone:
// each group is an event, or a series with its changed occurrences and its
// skipped dates, every column as stored (whatever columns the file has).
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace harnoly::database {

struct StoredRow {
    // Column names, then each value: NULL (no value), or its text with
    // whether it was stored as an integer.
    std::vector<std::string> columns;
    std::vector<std::optional<std::string>> values;
    std::vector<bool> integers;
    friend bool operator==(const StoredRow&, const StoredRow&) = default;
};

struct EventsSnapshot {
    std::vector<std::int64_t> groups;
    std::vector<StoredRow> events;      // by id
    std::vector<StoredRow> exceptions;  // by series, then date
    friend bool operator==(const EventsSnapshot&, const EventsSnapshot&) = default;
};

// The groups were changed since the snapshot `after` was taken (by another
// window or program): putting the older rows back would lose that.
struct EventsChangedSince : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// At most this many groups a snapshot.
inline constexpr std::size_t kMaxSnapshotGroups = 16;

// The groups `ids` as stored now; an id no event has gives nothing.
EventsSnapshot snapshot_events(const std::vector<std::int64_t>& ids);

// Undoes a change: the groups of `after` (taken just after the change, over
// the groups of `before` and those it made) are replaced by the rows of
// `before`, in one transaction. Throws EventsChangedSince, writing nothing,
// when they are no longer as `after` holds them.
void restore_events(const EventsSnapshot& before, const EventsSnapshot& after);

}  // namespace harnoly::database
