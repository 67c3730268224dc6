// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The event dialog's details box.
#include "ui/dialogs/event/event_details_section.hpp"

#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace harnoly::ui {

EventDetailsSection::EventDetailsSection(QWidget* parent) : EventDialogSection(parent) {
    add_caption(u"dlg_details"_s);
    _edit = new QPlainTextEdit(this);
    _edit->setObjectName(u"details_edit"_s);
    _edit->setFixedHeight(70);
    // A text box asks for every spare pixel, and so would this section when
    // the dialog is made taller; fixed, the box leaves the spare height to
    // all the sections alike.
    _edit->setSizePolicy(_edit->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    rows()->addWidget(_edit);
}

QString EventDetailsSection::details() const { return _edit->toPlainText(); }

void EventDetailsSection::set_details(const QString& details) { _edit->setPlainText(details); }

}  // namespace harnoly::ui
