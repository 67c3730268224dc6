// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Text lengths and cuts by Unicode code point: a character outside the BMP
// (a surrogate pair in QString) counts as one and is never split.
#pragma once

#include <QString>
#include <QStringView>

namespace harnoly::ui {

// A lone surrogate counts as one code point.
qsizetype code_point_count(QStringView text);

// The first `n` code points of `text` (all of it when it is shorter).
QString left_code_points(QStringView text, qsizetype n);

}  // namespace harnoly::ui
