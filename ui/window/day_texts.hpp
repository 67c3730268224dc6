// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The day panel's typed texts against the records: the note, the sermon and
// a Sunday's announcements.
#pragma once

#include "core/calendar/date.hpp"
#include "core/records/database.hpp"
#include "core/records/drafts.hpp"

#include <QString>

#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace harnoly::ui {

class AnnouncementsSection;
class NoteSection;
class SermonSection;

// Loads the note, the sermon and (on a Sunday) the announcements of a date into their sections and saves what
// was typed there. Each is written only over the text it was loaded with (or
// last saved), byte for byte: one saved elsewhere meanwhile is shown beside
// this one and the user chooses.
class DayTexts {
public:
    // `parent` carries the conflict dialog.
    DayTexts(QWidget* parent, NoteSection* note, SermonSection* sermon, AnnouncementsSection* announcements);

    // What `d` has stored. On the date already shown (`same_date`) a text
    // being typed is not read: a reload keeps it.
    struct Stored {
        std::optional<std::string> note;
        std::optional<database::Sermon> sermon;
        std::optional<std::string> announcements;  // read only for a Sunday
        bool sunday = false;
    };
    Stored read(Date d, bool same_date) const;
    // Puts what `read` found into the sections, as loaded.
    void show(Stored stored);
    // True while a save runs: a conflict question may be open.
    bool saving() const { return _saving; }
    // Saves the texts typed in since they were loaded or saved, as those of
    // `d`; a text not typed in is never written. True when something was
    // written. Throws on failure or when the user leaves a conflict open; the
    // text stays in its box.
    bool save(Date d);
    // The texts typed in and not saved, as drafts of `d`: what a quit keeps
    // when the save failed.
    std::vector<drafts::Draft> unsaved(Date d) const;

private:
    void _save_note(Date d);
    void _save_sermon(Date d);
    void _save_announcements(Date d);

    QWidget* _parent;
    NoteSection* _note;
    SermonSection* _sermon;
    AnnouncementsSection* _announcements;
    std::string _loaded_note;
    std::string _loaded_announcements;
    database::Sermon _loaded_sermon;
    bool _saving = false;
};

// A sermon as the conflict dialog shows it: the title, a blank line, the text.
QString shown_sermon(const database::Sermon& sermon);
// What "keep both" stores: this window's text first, then the stored one.
std::string kept_both_notes(const std::string& mine, const std::string& stored);
database::Sermon kept_both_sermons(const database::Sermon& mine, const database::Sermon& stored);

}  // namespace harnoly::ui
