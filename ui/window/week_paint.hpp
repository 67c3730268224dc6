// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// What the week view's all-day row and hours both draw: an event's block in
// its own colour, and the text it carries.
#pragma once

#include "core/records/events.hpp"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

namespace harnoly::ui::week {

// The block's fill: the event's colour thinned over the view's background,
// so that the theme's text colour stays readable on it.
QColor block_fill(const QColor& event_colour, const QColor& background);
// "19:30 당회 · 소예배실" for a timed event, the title alone otherwise;
// stored text cut to a few hundred code points before layout.
QString block_text(const database::EventRecord& event, bool with_time);
// A block at `rect` with a stripe of `event_colour` at its left and `text`,
// cut to its width, on as many lines as its height holds.
void paint_block(QPainter& painter, const QRect& rect, const QColor& event_colour, const QString& text,
                 const QFont& font);

}  // namespace harnoly::ui::week
