// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// What every printed sheet shares: the page set-up, the fonts, the light
// palette and the unit of length.
#pragma once

#include "core/calendar/date.hpp"

#include <QFont>
#include <QPageLayout>
#include <QRectF>

class QPagedPaintDevice;
class QPainter;

namespace harnoly::print {

// Sets A4 in `orientation` with 12 mm margins on `device`; returns the
// printable area in device pixels.
QRectF set_up_a4(QPagedPaintDevice& device, QPageLayout::Orientation orientation);

// Device pixels per typographic point on `device`.
double pixels_per_point(const QPagedPaintDevice& device);

// A face that carries Hangul (embedded in a PDF, so its text can be copied),
// at `points` on `device`.
QFont sheet_font(const QPagedPaintDevice& device, double points, bool bold = false);

// A sheet is always printed light, whatever the window shows; painting never
// switches the window's theme.
inline constexpr bool kSheetDark = false;

// "3월 1일 (일)" / "Sun, Mar 1": a day as the sheets' rows name it.
QString sheet_date_text(Date d);

// Throws std::runtime_error "<what>: <why>" when `painter` could not begin.
void require_active(const QPainter& painter, const char* what);

}  // namespace harnoly::print
