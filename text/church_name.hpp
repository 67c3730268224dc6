// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The congregation's own name, kept in the user's settings: the window's
// title, the sheets' headers and the exported calendar's name carry it.
#pragma once

#include <QString>

namespace harnoly::lang {

// Longer names are cut to this many code points when stored.
inline constexpr qsizetype kChurchNameMax = 60;

// The stored name, spaces trimmed; empty when none is set.
QString church_name();
// Stores `name` trimmed, its line breaks and controls turned into spaces and
// cut to kChurchNameMax code points; an empty name removes it.
void store_church_name(const QString& name);

// What a sheet's header names: the church, or the program's title when no
// name is set.
QString sheet_heading();

// The window's title: "새빛교회 — ✝  Veskara Harnoly", the program's title alone without a name.
QString window_title();

}  // namespace harnoly::lang
