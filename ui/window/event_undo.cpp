// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/window/event_undo.hpp"

namespace harnoly::ui {

// Keeps each change as a pair of snapshots, before and after. The second also covers the ids the
// change returned, so undoing can deal with events it made. The step is added last, so a throw on
// the way adds none.
void EventUndo::run(const std::vector<std::int64_t>& groups,
                    const std::function<std::vector<std::int64_t>()>& change) {
    database::EventsSnapshot before = database::snapshot_events(groups);
    std::vector<std::int64_t> touched = groups;
    for (const std::int64_t made : change())
        touched.push_back(made);
    database::EventsSnapshot after = database::snapshot_events(touched);
    // With 50 steps kept, the next change pushes out the oldest.
    if (_steps.size() == kMaxSteps)
        _steps.erase(_steps.begin());
    _steps.push_back({std::move(before), std::move(after)});
}

void EventUndo::undo() {
    if (_steps.empty())
        return;
    const Step& last = _steps.back();
    try {
        database::restore_events(last.before, last.after);
    } catch (const database::EventsChangedSince&) {
        _steps.pop_back();
        throw;
    }
    _steps.pop_back();
}

EventUndo& event_undo() {
    static EventUndo undo;
    return undo;
}

}  // namespace harnoly::ui
