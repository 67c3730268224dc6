// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/window/note_section.hpp"

#include "text/lang.hpp"
#include "text/qt_text.hpp"
#include "ui/parts/autosave.hpp"
#include "ui/parts/labels.hpp"
#include "ui/parts/restyle.hpp"
#include "ui/parts/section_title.hpp"
#include "ui/parts/sheets.hpp"
#include "ui/window/panel_parts.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace harnoly::ui {
namespace {

// Builds the note box with its save button and mark, and passes the note between the box and its
// callers. The document's modified flag tells typing from loaded text: fill and mark_saved clear
// it, edited reads it. A press on the button only emits save_asked; the listener is expected to
// read typed, store it and report back through show_mark. The mark's key is kept so that relabel
// and restyle can redraw it.
QString mark_sheet(const QString& mark_key) {
    using theme::sheets::Text;
    return theme::sheets::text(mark_key == u"not_saved"_s ? Text::unsaved : Text::saved);
}

}  // namespace

NoteSection::NoteSection(QWidget* panel) : PanelSection(panel) {
    QVBoxLayout* layout = column();
    _title = add_title(u"sec_notes"_s);
    note_edit = new QTextEdit(panel);
    note_edit->setObjectName(u"note_edit"_s);
    note_edit->setAcceptRichText(false);
    note_edit->setPlaceholderText(lang::t(u"note_placeholder"_s));
    note_edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    note_edit->setMinimumHeight(80);
    set_font(note_edit, 12);
    layout->addWidget(note_edit, 1);

    auto* save_row = new QHBoxLayout;
    save_row->setSpacing(8);
    save_btn = new QPushButton(lang::t(u"save_note"_s), panel);
    save_btn->setObjectName(u"save_btn"_s);
    save_btn->setFixedHeight(36);
    save_status = plain_label(u"save_status"_s, panel);
    save_row->addWidget(save_btn);
    save_row->addWidget(save_status);
    save_row->addStretch();
    layout->addLayout(save_row);

    connect(save_btn, &QPushButton::clicked, this, &NoteSection::save_asked);
}

void NoteSection::watch_with(Autosave* autosave) { autosave->watch(note_edit); }

// The ui:: is needed: a bare edited would find this method, which takes no argument, and hide the
// shared function.
bool NoteSection::edited() const { return ui::edited(note_edit); }

std::string NoteSection::typed() const { return box_text(note_edit); }

void NoteSection::fill(const std::string& note) { fill_box(note_edit, qt_text(note)); }

// Clears only the flag, so call it while the box still holds what was stored; letters typed since
// then would count as saved too.
void NoteSection::mark_saved() { note_edit->document()->setModified(false); }

// Only "not_saved" gets the unsaved style; "saving", "saved" and the empty key all share the saved
// one.
void NoteSection::show_mark(const QString& key, const QString& detail) {
    _mark_key = key;
    save_status->setText(key.isEmpty() ? QString() : lang::t(key));
    save_status->setToolTip(detail);
    set_style(save_status, mark_sheet(key));
}

void NoteSection::relabel() {
    _title->relabel();
    save_btn->setText(lang::t(u"save_note"_s));
    note_edit->setPlaceholderText(lang::t(u"note_placeholder"_s));
    // Translates the stored key again and hands back the present tooltip, which the default
    // argument would otherwise clear.
    show_mark(_mark_key, save_status->toolTip());
}

void NoteSection::restyle() {
    _title->restyle();
    set_style(save_btn, theme::sheets::button(theme::sheets::Button::success));
    set_style(save_status, mark_sheet(_mark_key));
}

}  // namespace harnoly::ui
