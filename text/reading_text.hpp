// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// How a lectionary reading is labelled and joined: the file writes Korean book
// names and separates both a reading's further verses ("창세기 2:15-17; 3:1-7")
// and an alternative reading ("사도행전 2:1-21; 민수기 11:24-30") with ";".
#pragma once

#include <QString>
#include <QStringView>

namespace harnoly::ui {

// Whether `korean` (as in the lectionary file) opens with one of the 39 books
// of the Old Testament; the deuterocanonical books and the New Testament do not.
bool opens_with_old_testament(QStringView korean);

// `shown` (the same reading as displayed, book names perhaps translated) with
// every ";" that starts another book in `korean` replaced by `or_word`; the
// other ";" stay. `shown` comes back as it is when the two do not line up.
QString join_alternatives(QStringView korean, const QString& shown, const QString& or_word);

}  // namespace harnoly::ui
