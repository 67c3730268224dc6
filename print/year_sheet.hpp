// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The church year as a sheet for the worship team: A4 portrait pages.
#pragma once

class QPagedPaintDevice;

namespace harnoly::print {

// Paints the church year named `year` (see church_year_span) on `device`,
// set up as A4 portrait, over as many pages as it takes: one row per Sunday
// and feast with its date, name, colour swatch and name, the four readings,
// the special Sundays kept on it and the sermon title where one is written
// (with `with_records`, from the records store, which must be set up). Each
// page is headed by the church's name, the years and the lectionary year,
// and numbered. Always in the light palette, in the current language.
// Returns the number of pages. Throws as paint_month_sheet does, and
// std::out_of_range for a year without a whole church year.
int paint_year_sheet(QPagedPaintDevice& device, int year, bool with_records);

}  // namespace harnoly::print
