// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The first line of an error message: which user action failed, in the
// current language.
#pragma once

#include <QString>

namespace harnoly::ui {

enum class FailedAction {
    load_day,    // showing a chosen date in the panel
    show_month,  // redrawing or moving the month grid
    save_note,   // saving the note (and sermon text)
    add_event,
    edit_event,
    delete_event,
    switch_lang,
    switch_theme,
    close_window,  // saving typed text while the window closes
    daily_backup,  // the copy of the records made at start
    search,
    export_calendar,
    export_notes,
    print_sheet,
    preview_sheet,
    save_pdf,
    backup_now,
    restore_backup,
    show_church_year,  // the overview's rows
    start,             // opening the records or reading the configuration at start
    read_readings,     // reading the lectionary at start; the program goes on without it
    offer_drafts,      // offering back at start the text a quit could not save
    import_calendar,
    show_history,  // the preaching map and its lists
    save_series,   // planning or deleting a sermon series
    export_map,    // the preaching map as PNG or PDF
    show_agenda,   // reading the agenda's days
};

QString failed_action_text(FailedAction action);

}  // namespace harnoly::ui
