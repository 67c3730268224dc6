// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The event dialog's place field.
#include "ui/dialogs/event/event_place_section.hpp"

#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace harnoly::ui {

EventPlaceSection::EventPlaceSection(QWidget* parent) : EventDialogSection(parent) {
    add_caption(u"dlg_place"_s);
    _edit = new QLineEdit(this);
    _edit->setObjectName(u"place_edit"_s);
    rows()->addWidget(_edit);
}

QString EventPlaceSection::place() const { return _edit->text().trimmed(); }

void EventPlaceSection::set_place(const QString& place) { _edit->setText(place); }

}  // namespace harnoly::ui
