// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// A Sunday's bulletin (주보) as a sheet: one A4 portrait page, or one A4
// landscape sheet folded in half into two A5 pages.
#pragma once

#include "print/bulletin_content.hpp"
#include "print/bulletin_flow.hpp"

class QPagedPaintDevice;

namespace harnoly::print {

// folded: printed on one side and folded with the print outside, so the
// right half is the front (the church, the Sunday, its readings and sermon)
// and the left half the back (the week's events, next Sunday, the
// announcements); what the front cannot hold runs on to the back.
enum class BulletinLayout { a4, folded };

// Paints `content` on a new page of `device`, set up here as A4 (portrait,
// or landscape when folded): the church's name, the Sunday's name, date,
// season and colour swatch, the four readings, the sermon's title and
// passages, the week's events (Sunday to Saturday) with times and places,
// next Sunday's name and readings, and the announcements. Always in the light
// palette. Long text is wrapped; when it does not fit, the type shrinks a
// little, and past that the rest is cut and the page says so (the fit
// tells). Throws std::runtime_error when the device cannot be painted on.
FlowFit paint_bulletin(QPagedPaintDevice& device, const BulletinContent& content, BulletinLayout layout);

}  // namespace harnoly::print
