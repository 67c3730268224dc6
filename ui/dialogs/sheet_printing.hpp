// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The printed sheets from the window: on a printer, in a preview, or as a
// PDF file; always light and in the current language, whatever the window
// shows, and without touching the window's theme.
#pragma once

#include "core/calendar/date.hpp"

#include <QPageLayout>

#include <filesystem>

class QPagedPaintDevice;
class QPrintPreviewDialog;
class QWidget;

namespace harnoly::ui {

struct SheetChoice {
    enum class Kind { month, church_year, bulletin };
    Kind kind = Kind::month;
    int year = 0;         // the month's year, or the church year's name (the year it ends in)
    int month = 0;        // for a month sheet
    Date sunday{};        // for a bulletin
    bool folded = false;  // a bulletin on two A5 pages of A4 landscape
};

QPageLayout::Orientation orientation_of(const SheetChoice& choice);

// Paints the chosen sheet with the records' events and sermon titles (and a
// bulletin's announcements). True when a bulletin's text was cut to fit.
// Throws what the sheet painting throws.
bool paint_sheet(QPagedPaintDevice& device, const SheetChoice& choice);

// Asks for a printer with Qt's print dialog, then prints. Throws on failure.
void print_sheet(QWidget* parent, const SheetChoice& choice);

// A preview dialog that paints the chosen sheet on each request; a failure
// to paint is reported, never thrown. The caller shows and owns it.
QPrintPreviewDialog* make_preview(QWidget* parent, const SheetChoice& choice);

// Writes the chosen sheet to `path`, whole or not at all; true when a
// bulletin's text was cut to fit. Throws on failure.
bool save_sheet_pdf(const std::filesystem::path& path, const SheetChoice& choice);

}  // namespace harnoly::ui
