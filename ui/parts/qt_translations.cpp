// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/parts/qt_translations.hpp"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace harnoly::ui {

bool use_qt_translations(const QString& language) {
    // Date boxes, their calendars (the week from Sunday in both) and Qt's
    // formats follow the program's language, not the system's.
    QLocale::setDefault(language == QStringLiteral("en") ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                         : QLocale(QLocale::Korean, QLocale::SouthKorea));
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
