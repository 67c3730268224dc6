// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/section_title.hpp"

#include "text/lang.hpp"
#include "ui/restyle.hpp"
#include "ui/theme.hpp"

namespace harnoly::ui {

// Shows a heading with text looked up by a stored key and colours from the current palette. The
// constructor fills in both through refresh(), which renews them together after a switch of
// language or theme.
SectionTitle::SectionTitle(const QString& key, QWidget* parent) : QLabel(parent), _key(key) {
    setObjectName(QStringLiteral("SectionTitle"));
    setTextFormat(Qt::PlainText);
    refresh();
}

void SectionTitle::refresh() {
    set_text(this, lang::t(_key));
    const theme::Palette& p = theme::palette();
    // The selector matches the object name set in the constructor.
    set_style(this, QStringLiteral("QLabel#SectionTitle { font-weight: bold; font-size: 13px; color: %1; "
                                    "padding: 5px 0 2px 0; border-bottom: 1px solid %2; background: transparent; }")
                         .arg(p.text2, p.border));
}

}  // namespace harnoly::ui
