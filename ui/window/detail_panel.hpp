// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The day panel beside the month grid.
#pragma once

#include "core/calendar/date.hpp"
#include "core/records/database.hpp"
#include "text/day_summary.hpp"
#include "text/failed_action.hpp"
#include "ui/parts/autosave.hpp"
#include "ui/parts/section_title.hpp"
#include "ui/window/day_texts.hpp"

#include <QLabel>
#include <QWidget>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace harnoly::ui {

class AnnouncementsSection;
class DayHeading;
class EventsSection;
class HistorySection;
class NoteSection;
class ReadingsSection;
class SermonSection;

// Everything about one date, in sections from top to bottom: heading and
// liturgical lines, readings, sermon text, events, the pastoral note, and
// below it a Sunday's announcements and the sermons preached before.
// Each section builds its lines inside the panel and hands it a column of
// them to place: as widgets of their own the sections would settle one
// event-loop pass later after each change, the panel's layout waiting on
// theirs.
class DetailPanel : public QWidget {
    Q_OBJECT
public:
    explicit DetailPanel(QWidget* parent = nullptr);

    // Shows `d`. Before switching to another date, typed text not yet saved
    // is saved for the date it belongs to; reloading the same date keeps what
    // is typed. Throws on failure, leaving the panel as it was.
    void load_date(Date d);
    // Takes the texts of the current language: the day is shown again, its
    // typed text kept. Throws as load_date.
    void relabel();
    // Takes the colours of the current theme; reads nothing.
    void restyle();
    // Saves the note and the sermon (title and text) edited since they were
    // loaded or saved, for the date they belong to; nothing otherwise. Each
    // is written only over the text it was loaded with: one saved elsewhere
    // meanwhile is shown beside this one and the user chooses. True when
    // something was written. Throws on failure or when the user leaves such a
    // choice open; the text stays in its box.
    bool save_pending_edits();
    std::optional<Date> current_date() const { return _current_date; }
    // The texts typed in and not saved, as drafts of the current date.
    std::vector<drafts::Draft> unsaved_texts() const;
    // What the save button does: stores what was edited and marks it saved;
    // a failure is reported and the text stays.
    void save_note();

signals:
    // An event of `d` was added or deleted.
    void events_changed(harnoly::Date d);
    // The note or sermon text of `d` was saved by the user.
    void texts_saved(harnoly::Date d);
    // A sermon listed as preached before on the day's readings was clicked.
    void date_chosen(harnoly::Date d);
    // A reading of `d` was clicked: its passages as the lectionary writes them.
    void reading_chosen(const QString& reading, harnoly::Date d);

private:
    void _place();
    void _connect();
    // The autosave's turn: a failure shows in the mark, not in a message box,
    // and the text waits for the next typing, save or close.
    void _autosave();

    std::optional<Date> _current_date;
    bool _use_rcl = true;  // fixed when the panel is built, like the widgets it shows
    DayHeading* _heading = nullptr;
    ReadingsSection* _readings = nullptr;
    SermonSection* _sermon = nullptr;
    HistorySection* _history = nullptr;
    EventsSection* _events = nullptr;
    AnnouncementsSection* _announcements = nullptr;
    NoteSection* _note = nullptr;
    DayTexts _texts;  // the note and sermon as stored, and their saving
    Autosave* _autosave_timing = nullptr;
};

}  // namespace harnoly::ui
