// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/parts/qt_translations.hpp"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace harnoly::ui {

// Keeps one static translator for Qt's own texts and removes it before anything else, so English
// or a failed load leaves none installed. For "ko" it loads qtbase_ko from Qt's translations
// folder.
bool use_qt_translations(const QString& language) {
    static QTranslator translator;
    QCoreApplication::removeTranslator(&translator);
    if (language == QStringLiteral("en"))
        return false;
    if (!translator.load(QStringLiteral("qtbase_") + language,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return false;
    }
    return QCoreApplication::installTranslator(&translator);
}

}  // namespace harnoly::ui
