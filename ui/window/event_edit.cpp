// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/window/event_edit.hpp"

#include "core/records/series_split.hpp"
#include "text/failed_action.hpp"
#include "text/lang.hpp"
#include "text/qt_text.hpp"
#include "ui/dialogs/event/event_dialog.hpp"
#include "ui/parts/error_report.hpp"
#include "ui/window/event_move.hpp"
#include "ui/window/event_undo.hpp"

#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace harnoly::ui {

// Takes one shown event through the scope question, the dialog and the store. A single event has
// no scope and is updated in place; an occurrence is changed alone, from its day on, or with its
// whole series. For the last two the series is read again first, so that the dialog opens on the
// stored record. The store callback runs through the undo list, which makes each stored change one
// step.
bool edit_shown_event(QWidget* parent, database::EventRecord event, Date shown_on) {
    // An event of several days is changed from the day it begins on.
    const Date day = date::parse_date_key(event.start_date).value_or(shown_on);
    std::optional<SeriesScope> scope;
    if (!event.rule.empty()) {
        scope = ask_series_scope(parent, lang::t(u"ask_scope_edit"_s, {{u"title"_s, qt_text(event.title)}}));
        if (!scope)
            return false;
    }
    std::optional<database::EventRecord> stored;
    if (scope && scope != SeriesScope::this_one &&
        !report_failure(parent, FailedAction::edit_event, [&] { stored = database::get_event(event.id); })) {
        return false;
    }
    if (scope && scope != SeriesScope::this_one && !stored)
        return false;  // deleted meanwhile by another writer
    // The dialog then starts with the rule as it runs from this occurrence.
    if (scope == SeriesScope::following)
        stored->rule = database::rule_from(*stored, day);
    const bool whole_series = scope == SeriesScope::all;
    const database::EventRecord& shown = stored ? *stored : event;
    // The whole series is edited from its own first date: opened from 15 March, a series begun on
    // 1 March shows 1 March.
    const Date shown_day = whole_series ? date::parse_date_key(stored->date_key).value_or(day) : day;
    // The comparison is also true without a scope, since an empty optional differs from every
    // value.
    EventDialog dialog(shown_day, shown, scope != SeriesScope::this_one, parent);
    dialog.set_store([&](const database::EventFields& fields) {
        event_undo().run({event.id}, [&]() -> std::vector<std::int64_t> {
            if (!scope) {
                database::update_event(event.id, dialog.day(), fields);
                return {};
            }
            if (whole_series) {
                // A new first date takes the skipped and changed dates along.
                database::update_event(event.id, shown_day, fields);
                if (dialog.day() != shown_day)
                    database::move_series(event.id, dialog.day(), fields.rule);
                return {};
            }
            if (scope == SeriesScope::following)
                return store_following(event.id, day, dialog.day(), fields);
            // The new event's id goes back to the undo list, which has to cover that row too.
            return {database::change_occurrence(event.series_id, day, dialog.day(), fields)};
        });
    });
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace harnoly::ui
