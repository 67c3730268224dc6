// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The month as a sheet for the wall: one A4 landscape page.
#pragma once

class QPagedPaintDevice;

namespace harnoly::print {

// Paints the month on a new page of `device` (set up as A4 landscape): the
// church's name (lang::sheet_heading), the month, the grid tinted as on
// screen with the special names, the small lunar dates, the public holidays
// (their numbers red) and events (each led by its time), and the colour legend; always in
// the light palette, in the current language. With `with_records`, events
// come from the records store, which must be set up. Throws what the engine
// or the store throws, or std::runtime_error when the device cannot be
// painted on.
void paint_month_sheet(QPagedPaintDevice& device, int year, int month, bool with_records);

}  // namespace harnoly::print
