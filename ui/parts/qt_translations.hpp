// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Qt's own dialogs (colour chooser, message box buttons) in the window's language.
#pragma once

#include <QString>

namespace harnoly::ui {

// Installs Qt's translations for `language` ("ko"), or takes them out for
// English. Without the translation files (qt6-translations-l10n) Qt stays
// in English; returns whether a translation is in place.
bool use_qt_translations(const QString& language);

}  // namespace harnoly::ui
