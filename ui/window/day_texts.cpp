// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/window/day_texts.hpp"

#include "core/records/announcements.hpp"
#include "text/lang.hpp"
#include "text/qt_text.hpp"
#include "ui/dialogs/conflict_dialog.hpp"
#include "ui/parts/quit_request.hpp"
#include "ui/window/announcements_section.hpp"
#include "ui/window/note_section.hpp"
#include "ui/window/sermon_section.hpp"

#include <QScopedValueRollback>
#include <QString>

#include <stdexcept>
#include <utility>

using namespace Qt::StringLiterals;

namespace harnoly::ui {
namespace {

// Moves the note and the sermon between their boxes and the database without silently overwriting
// what another writer stored meanwhile. What show puts into a box is also remembered as the loaded
// text, and save writes only while the database still holds that text. Otherwise save_settled asks
// the user and tries again until a write succeeds or a choice ends it. A save that throws leaves
// the remembered text and the edited state alone, so it can be repeated.
std::string utf8(const QString& text) { return text.toStdString(); }

const QString kKeptBothSeparator = u"\n\n"_s;

// Writes `mine` over `loaded` with `save`, a compare-and-save. While the
// stored value is another writer's, the two are put to the user. Returns
// what is stored in the end, or nothing when the user left the choice open
// (or the program is ending: nobody is there to choose).
template <class Value, class Save, class Show, class Merge>
std::optional<Value> save_settled(QWidget* parent, const QString& what, Value loaded, Value mine, Save save,
                                  Show show, Merge merge) {
    while (std::optional<Value> stored = save(loaded, mine)) {
        if (*stored == mine)
            return mine;  // the other writer stored this very text
        if (quit::requested())
            return std::nullopt;
        ConflictDialog dialog(what, show(*stored), show(mine), parent);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        if (dialog.choice() == ConflictDialog::Choice::stored)
            return stored;
        if (dialog.choice() == ConflictDialog::Choice::both)
            mine = merge(mine, *stored);
        loaded = *stored;
    }
    return mine;
}

std::runtime_error left_open(const QString& what) {
    return std::runtime_error(utf8(what) +
                              " was changed elsewhere; the choice was left open and the text stays unsaved");
}

// Writes what `section` holds over `loaded` with `save` (a records
// compare-and-save for `d`, through save_settled), shows the text kept in
// the end and takes it as what is now loaded. A conflict is called by the
// text of `conflict_key`; throws when the user left the choice open.
template <class Section, class Value, class Save, class Show, class Merge>
void save_section(QWidget* parent, const QString& conflict_key, Date d, Section& section, Value& loaded,
                  Save save, Show show, Merge merge) {
    const QString what = lang::t(conflict_key, {{u"date"_s, lang::fmt_date(d)}});
    const Value typed = section.typed();
    const std::optional<Value> kept = save_settled(
        parent, what, loaded, typed,
        [&](const Value& from, const Value& mine) { return save(d, from, mine); }, show, merge);
    if (!kept)
        throw left_open(what);
    if (!(*kept == typed))
        section.fill(*kept);
    section.mark_saved();
    loaded = *kept;
}

QString shown_text(const std::string& text) { return qt_text(text); }

}  // namespace

DayTexts::DayTexts(QWidget* parent, NoteSection* note, SermonSection* sermon,
                   AnnouncementsSection* announcements)
    : _parent(parent), _note(note), _sermon(sermon), _announcements(announcements) {}

DayTexts::Stored DayTexts::read(Date d, bool same_date) const {
    Stored stored;
    if (!(same_date && _note->edited()))
        stored.note = database::load_note(d);
    // The sermon's title and text load together: either may be being typed.
    if (!(same_date && _sermon->edited()))
        stored.sermon = database::load_sermon(d);
    stored.sunday = date::sunday_first_index(d) == 0;
    if (stored.sunday && !(same_date && _announcements->edited()))
        stored.announcements = database::load_announcements(d);
    return stored;
}

void DayTexts::show(Stored stored) {
    if (stored.note) {
        _note->fill(*stored.note);
        _loaded_note = std::move(*stored.note);
    }
    if (stored.sermon) {
        _sermon->fill(*stored.sermon);
        _loaded_sermon = std::move(*stored.sermon);
    }
    _announcements->set_shown(stored.sunday);
    if (!stored.sunday)
        stored.announcements = std::string();
    if (stored.announcements) {
        _announcements->fill(*stored.announcements);
        _loaded_announcements = std::move(*stored.announcements);
    }
}

bool DayTexts::save(Date d) {
    const QScopedValueRollback saving(_saving, true);
    bool wrote = false;
    if (_note->edited()) {
        _save_note(d);
        wrote = true;
    }
    if (_sermon->edited()) {
        _save_sermon(d);
        wrote = true;
    }
    if (_announcements->edited()) {
        _save_announcements(d);
        wrote = true;
    }
    return wrote;
}

void DayTexts::_save_note(Date d) {
    save_section(_parent, u"conflict_note"_s, d, *_note, _loaded_note, database::save_note_if_unchanged,
                 shown_text, kept_both_notes);
}

void DayTexts::_save_sermon(Date d) {
    save_section(_parent, u"conflict_sermon"_s, d, *_sermon, _loaded_sermon,
                 database::save_sermon_if_unchanged, shown_sermon, kept_both_sermons);
}

void DayTexts::_save_announcements(Date d) {
    save_section(_parent, u"conflict_announcements"_s, d, *_announcements, _loaded_announcements,
                 database::save_announcements_if_unchanged, shown_text, kept_both_notes);
}

std::vector<drafts::Draft> DayTexts::unsaved(Date d) const {
    std::vector<drafts::Draft> kept;
    if (_note->edited())
        kept.push_back({.date = d, .kind = drafts::Kind::note, .title = {}, .text = _note->typed()});
    if (_sermon->edited()) {
        const database::Sermon typed = _sermon->typed();
        kept.push_back({.date = d, .kind = drafts::Kind::sermon, .title = typed.title, .text = typed.text});
    }
    if (_announcements->edited()) {
        kept.push_back(
            {.date = d, .kind = drafts::Kind::announcements, .title = {}, .text = _announcements->typed()});
    }
    return kept;
}

QString shown_sermon(const database::Sermon& sermon) {
    return sermon.title.empty() ? qt_text(sermon.text)
                                : qt_text(sermon.title) + u"\n\n"_s + qt_text(sermon.text);
}

std::string kept_both_notes(const std::string& mine, const std::string& stored) {
    return utf8(kept_both(qt_text(mine), qt_text(stored), kKeptBothSeparator));
}

database::Sermon kept_both_sermons(const database::Sermon& mine, const database::Sermon& stored) {
    return database::Sermon{utf8(kept_both(qt_text(mine.title), qt_text(stored.title), u" / "_s)),
                            utf8(kept_both(qt_text(mine.text), qt_text(stored.text), kKeptBothSeparator))};
}

}  // namespace harnoly::ui
