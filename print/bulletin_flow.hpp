// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Lines of text flowed down a sheet's panels: word-wrapped, shrunk a little
// when they do not all fit, and cut with a visible note when even that fails.
#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace harnoly::print {

enum class LineStyle { church, title, subtitle, heading, body, strong };

struct FlowLine {
    LineStyle style = LineStyle::body;
    QString text{};
    // Set for lines whose label stands in a column of its own (a reading's
    // kind, an event's day); continuation lines keep to the text's column.
    bool labelled = false;
    QString label{};
    QColor swatch{};            // when valid, a colour swatch leads the text
    bool break_before = false;  // starts the next panel, when there is one left
};

struct FlowFit {
    double scale = 1;  // of the type sizes
    bool cut = false;  // not all lines fit: the last one shown ends in "…" above `cut_note`
};

struct FlowSizes {
    double largest = 1;  // the first type scale tried; 1 sets body text at 10 pt
    QString cut_note;    // what the page says when text was cut
};

// Paints `lines` down `panels` (of one width) in turn, at the largest of a
// few type scales (from sizes.largest down to 70 % of it) at which all fit.
// When none does, at the smallest: the lines that fit, the last ending in
// "…", and the cut note at the foot of the last panel. All text is plain;
// nothing in it is read as markup.
FlowFit paint_flow(QPainter& painter, const QPagedPaintDevice& device, const std::vector<QRectF>& panels,
                   const std::vector<FlowLine>& lines, const FlowSizes& sizes);

}  // namespace harnoly::print
