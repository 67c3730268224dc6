// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/parts/section_title.hpp"

#include "text/lang.hpp"
#include "ui/parts/restyle.hpp"
#include "ui/parts/sheets.hpp"

namespace harnoly::ui {

// Shows a heading whose text is looked up by a stored key and whose look comes from the theme, so
// either can be renewed alone after a switch.
SectionTitle::SectionTitle(const QString& key, QWidget* parent) : QLabel(parent), _key(key) {
    // The sheet from section_title() selects on this name.
    setObjectName(QStringLiteral("SectionTitle"));
    setTextFormat(Qt::PlainText);
    relabel();
    restyle();
}

void SectionTitle::relabel() { set_text(this, lang::t(_key)); }

void SectionTitle::restyle() { set_style(this, theme::sheets::section_title()); }

}  // namespace harnoly::ui
