// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Which dates of a series a change is for, and an event moved to another
// date (by the grid's drag and drop), each change kept for undo.
#pragma once

#include "core/calendar/date.hpp"
#include "core/records/events.hpp"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace harnoly::ui {

enum class SeriesScope { this_one, following, all };

// Asks `question` with the answers this one / this and following / the
// whole series / cancel; no value when cancelled or dismissed.
std::optional<SeriesScope> ask_series_scope(QWidget* parent, const QString& question);

// "This and following" from the series' occurrence `from`, stored with
// `fields` on `d`: from its first date, the whole series changes. Returns
// the ids of the events made.
std::vector<std::int64_t> store_following(std::int64_t series_id, Date from, Date d,
                                          const database::EventFields& fields);

// A new start time, "HH:MM", for an event moved in the week's hours; its
// length is kept (cut at midnight).
struct NewStart {
    std::string time;
};

// Moves `event`, shown on `from` (an occurrence of a series carries the
// series' id and rule), to `to`, and to `start` when given. A series asks
// first which dates move: the occurrence alone becomes a changed date; the
// following, or all, keep their weekday pattern moved along. False when the
// user cancelled or nothing moves; throws when the records refuse.
bool move_event(QWidget* parent, const database::EventRecord& event, Date from, Date to,
                const std::optional<NewStart>& start = std::nullopt);

}  // namespace harnoly::ui
