// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The event changes made in the window (added, edited, moved, deleted),
// last first, each undone whole by Ctrl+Z: the rows it touched are put back
// as they were, unless they changed again since.
#pragma once

#include "core/records/event_snapshot.hpp"

#include <cstdint>
#include <functional>
#include <vector>

namespace harnoly::ui {

class EventUndo {
public:
    // Undo goes back this many changes.
    static constexpr std::size_t kMaxSteps = 50;

    // Runs `change` on the events `groups` (an event's or a series' id),
    // which returns the ids of the events it made, and keeps what the groups
    // were. A throw, from `change` or the snapshots, keeps nothing and goes on.
    void run(const std::vector<std::int64_t>& groups,
             const std::function<std::vector<std::int64_t>()>& change);

    bool empty() const { return _steps.empty(); }
    // Puts the last change back and forgets it. Throws
    // database::EventsChangedSince (the change is forgotten: it cannot be
    // undone any more) or what the records throw (it is kept, to try again).
    void undo();
    // Another records file: nothing of the old one is undone into it.
    void clear() { _steps.clear(); }

private:
    struct Step {
        database::EventsSnapshot before;
        database::EventsSnapshot after;
    };
    std::vector<Step> _steps;
};

// The window's one list of changes (the records file is one per process).
EventUndo& event_undo();

}  // namespace harnoly::ui
