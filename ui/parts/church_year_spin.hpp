// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Choosing a church year by the year it ends in, as the lectionary names it.
#pragma once

#include <QString>

class QSpinBox;
class QWidget;

namespace harnoly::ui {

// A year box on `year`, limited to the church years the calendar can reckon.
QSpinBox* make_church_year_spin(int year, QWidget* parent);

// "2025–2026 교회력 (2025-11-30 – 2026-11-28, A)": what the chosen year spans.
// Throws std::out_of_range outside the years the calendar can reckon.
QString church_year_span_text(int year);

}  // namespace harnoly::ui
