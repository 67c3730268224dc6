// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The event dialog's title field.
#include "ui/dialogs/event/event_title_section.hpp"

#include "text/lang.hpp"
#include "ui/parts/sheets.hpp"

#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace harnoly::ui {

// Offers a one-line title edit that keeps the text as typed or set and trims it only when it is
// read.
EventTitleSection::EventTitleSection(QWidget* parent) : EventDialogSection(parent) {
    add_caption(u"dlg_event_lbl"_s);
    _edit = new QLineEdit(this);
    _edit->setObjectName(u"title_edit"_s);
    // The placeholder is not part of the edit's text, so an untouched field still reads as an
    // empty title.
    _edit->setPlaceholderText(lang::t(u"dlg_event_ph"_s));
    _edit->setFixedHeight(34);
    _edit->setStyleSheet(theme::sheets::text(theme::sheets::Text::dialog_label));
    rows()->addWidget(_edit);
}

QString EventTitleSection::title() const { return _edit->text().trimmed(); }

void EventTitleSection::set_title(const QString& title) { _edit->setText(title); }

}  // namespace harnoly::ui
