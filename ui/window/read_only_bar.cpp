// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/window/read_only_bar.hpp"

#include "core/records/database.hpp"
#include "text/lang.hpp"
#include "ui/parts/sheets.hpp"

#include <QAction>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace harnoly::ui {

// Shows the file's layout version beside the one this program knows. _relabel sets both text and
// style, once here and again on each language or theme switch.
ReadOnlyBar::ReadOnlyBar(int found, QWidget* parent) : QToolBar(parent), _found(found) {
    setObjectName(u"read_only_bar"_s);
    setMovable(false);
    setFloatable(false);
    // A main window's context menu lists its tool bars through this action; invisible, it offers
    // no entry to hide the bar.
    toggleViewAction()->setVisible(false);
    _text = new QLabel(this);
    _text->setObjectName(u"read_only_text"_s);
    // Keeps the label from reading anything in the translated text as markup.
    _text->setTextFormat(Qt::PlainText);
    _text->setWordWrap(true);
    addWidget(_text);
    _relabel();
    _lang_subscription = lang::subscribe([this](const QString&) { _relabel(); });
    _theme_subscription = theme::subscribe([this](const QString&) { _relabel(); });
}

void ReadOnlyBar::_relabel() {
    _text->setText(
        lang::t(u"read_only_records"_s, {{u"found"_s, _found}, {u"known"_s, database::kSchemaVersion}}));
    _text->setStyleSheet(theme::sheets::text(theme::sheets::Text::unsaved));
}

}  // namespace harnoly::ui
