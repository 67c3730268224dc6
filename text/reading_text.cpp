// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "text/reading_text.hpp"

#include "core/calendar/reading_text.hpp"

namespace harnoly::ui {

// The view is copied into a QString first, because the core is handed UTF-8 in a std::string.
bool opens_with_old_testament(QStringView korean) {
    return names::opens_with_old_testament(korean.toString().toStdString());
}

QString join_alternatives(QStringView korean, const QString& shown, const QString& or_word) {
    // "창세기 2:15-17; 3:1-7" keeps its ";" since 3:1-7 names no book; a ";" before 민수기 gives way to
    // `or_word`.
    return QString::fromStdString(names::join_alternatives(korean.toString().toStdString(),
                                                           shown.toStdString(), or_word.toStdString()));
}

}  // namespace harnoly::ui
