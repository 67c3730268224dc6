// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/window/sermon_section.hpp"

#include "text/lang.hpp"
#include "text/qt_text.hpp"
#include "ui/parts/autosave.hpp"
#include "ui/parts/restyle.hpp"
#include "ui/parts/section_title.hpp"
#include "ui/parts/sheets.hpp"
#include "ui/window/panel_parts.hpp"

#include <QLineEdit>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace harnoly::ui {

// Holds the sermon's title line and text box and converts between them and a database::Sermon.
// fill loads a sermon and typed reads it back, while the editors' modified flags tell edited
// whether anything was typed since fill or mark_saved. Nothing is stored here: watch_with only
// hands both editors to the autosave.
SermonSection::SermonSection(QWidget* panel) : PanelSection(panel) {
    QVBoxLayout* layout = column();
    _title = add_title(u"sec_sermon"_s);
    make_collapsible(_title);
    sermon_title_edit = new QLineEdit(panel);
    sermon_title_edit->setObjectName(u"sermon_title_edit"_s);
    sermon_title_edit->setPlaceholderText(lang::t(u"sermon_title_ph"_s));
    layout->addWidget(sermon_title_edit);
    sermon_edit = new QTextEdit(panel);
    sermon_edit->setObjectName(u"sermon_edit"_s);
    // Pasted text loses its formatting, so the box holds plain text only.
    sermon_edit->setAcceptRichText(false);
    sermon_edit->setPlaceholderText(lang::t(u"sermon_placeholder"_s));
    sermon_edit->setFixedHeight(54);
    set_font(sermon_edit, 12);
    layout->addWidget(sermon_edit);
}

void SermonSection::watch_with(Autosave* autosave) {
    autosave->watch(sermon_edit);
    autosave->watch(sermon_title_edit);
}

// The ui:: is needed: inside the class the bare name finds this member, which takes no argument.
bool SermonSection::edited() const { return ui::edited(sermon_edit) || sermon_title_edit->isModified(); }

database::Sermon SermonSection::typed() const {
    return database::Sermon{sermon_title_edit->text().toStdString(), box_text(sermon_edit)};
}

void SermonSection::fill(const database::Sermon& sermon) {
    fill_box(sermon_edit, qt_text(sermon.text));
    sermon_title_edit->setText(qt_text(sermon.title));
    sermon_title_edit->setModified(false);
}

void SermonSection::mark_saved() {
    // A QTextEdit keeps the flag on its document, a QLineEdit on itself. Both must be cleared, or
    // edited() would stay true after a save.
    sermon_edit->document()->setModified(false);
    sermon_title_edit->setModified(false);
}

void SermonSection::relabel() {
    _title->relabel();
    sermon_edit->setPlaceholderText(lang::t(u"sermon_placeholder"_s));
    sermon_title_edit->setPlaceholderText(lang::t(u"sermon_title_ph"_s));
}

void SermonSection::restyle() {
    _title->restyle();
    set_style(sermon_edit, theme::sheets::sermon_box());
}

}  // namespace harnoly::ui
