// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Qt's own dialogs (colour chooser, message box buttons), date boxes and
// formats in the window's language.
#pragma once

#include <QString>

namespace harnoly::ui {

// Makes `language`'s the default QLocale (widgets made from now on take it)
// and installs Qt's translations for it ("ko"), or takes them out for
// English. Without the translation files (qt6-translations-l10n) Qt stays
// in English; returns whether a translation is in place.
bool use_qt_translations(const QString& language);

}  // namespace harnoly::ui
