// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The event dialog's label and the stack its sections are built on.
#include "ui/dialogs/event/event_dialog_section.hpp"

#include "text/lang.hpp"
#include "ui/parts/sheets.hpp"

#include <QLabel>
#include <QVBoxLayout>

namespace harnoly::ui {

QLabel* event_dialog_label(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(theme::sheets::text(theme::sheets::Text::dialog_label));
    return label;
}

EventDialogSection::EventDialogSection(QWidget* parent) : QWidget(parent), _rows(new QVBoxLayout(this)) {
    _rows->setContentsMargins(0, 0, 0, 0);
    _rows->setSpacing(kEventDialogSpacing);
}

void EventDialogSection::add_caption(const QString& key) {
    _rows->addWidget(event_dialog_label(lang::t(key), this));
}

}  // namespace harnoly::ui
