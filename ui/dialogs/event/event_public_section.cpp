// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The event dialog's public box.
#include "ui/dialogs/event/event_public_section.hpp"

#include "text/lang.hpp"
#include "ui/parts/sheets.hpp"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace harnoly::ui {

// Stacks a check box and a faint, word-wrapped hint in the rows of the base section; the two
// accessors go straight to the box, so its checked state is the only copy of the value.
EventPublicSection::EventPublicSection(QWidget* parent) : EventDialogSection(parent) {
    _box = new QCheckBox(lang::t(u"dlg_public"_s), this);
    _box->setObjectName(u"public_box"_s);
    rows()->addWidget(_box);
    QLabel* hint = event_dialog_label(lang::t(u"dlg_public_hint"_s), this);
    hint->setObjectName(u"public_hint_lbl"_s);
    hint->setWordWrap(true);
    hint->setStyleSheet(theme::sheets::text(theme::sheets::Text::faint));
    rows()->addWidget(hint);
}

bool EventPublicSection::is_public() const { return _box->isChecked(); }

// A new QCheckBox is unchecked, so is_public() gives false until this call or the user ticks it.
void EventPublicSection::set_public(bool is_public) { _box->setChecked(is_public); }

}  // namespace harnoly::ui
