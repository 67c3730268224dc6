// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/window/announcements_section.hpp"

#include "text/lang.hpp"
#include "text/qt_text.hpp"
#include "ui/parts/autosave.hpp"
#include "ui/parts/restyle.hpp"
#include "ui/parts/section_title.hpp"
#include "ui/parts/sheets.hpp"

#include <QTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace harnoly::ui {

// Puts a titled plain-text box into the day panel's column and passes its text in and out. fill()
// puts the stored text in, typed() reads it back, and mark_saved() clears the document's modified
// flag once the text is stored. The section saves nothing itself: the autosave given to
// watch_with() watches the box.
AnnouncementsSection::AnnouncementsSection(QWidget* panel) : PanelSection(panel) {
    _title = add_title(u"sec_announcements"_s);
    announcements_edit = new QTextEdit(panel);
    announcements_edit->setObjectName(u"announcements_edit"_s);
    // Formatted text pasted in arrives as plain text.
    announcements_edit->setAcceptRichText(false);
    announcements_edit->setPlaceholderText(lang::t(u"announcements_placeholder"_s));
    announcements_edit->setAccessibleName(lang::t(u"sec_announcements"_s));
    announcements_edit->setFixedHeight(60);
    set_font(announcements_edit, 12);
    column()->addWidget(announcements_edit);
    set_shown(false);  // until a Sunday is shown
}

void AnnouncementsSection::watch_with(Autosave* autosave) { autosave->watch(announcements_edit); }

// Changes visibility alone: the box keeps its text, and typed() returns it even while hidden.
void AnnouncementsSection::set_shown(bool shown) {
    _shown = shown;
    _title->setVisible(shown);
    announcements_edit->setVisible(shown);
}

// A hidden box counts as unedited whatever it holds, so its text does not ask to be saved.
bool AnnouncementsSection::edited() const { return _shown && ui::edited(announcements_edit); }

std::string AnnouncementsSection::typed() const { return box_text(announcements_edit); }

void AnnouncementsSection::fill(const std::string& text) { fill_box(announcements_edit, qt_text(text)); }

void AnnouncementsSection::mark_saved() { announcements_edit->document()->setModified(false); }

void AnnouncementsSection::relabel() {
    _title->relabel();
    announcements_edit->setPlaceholderText(lang::t(u"announcements_placeholder"_s));
    announcements_edit->setAccessibleName(lang::t(u"sec_announcements"_s));
}

void AnnouncementsSection::restyle() {
    _title->restyle();
    set_style(announcements_edit, theme::sheets::sermon_box());
}

}  // namespace harnoly::ui
