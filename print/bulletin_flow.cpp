// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "print/bulletin_flow.hpp"

#include "palette/theme.hpp"
#include "print/sheet_page.hpp"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <array>

namespace harnoly::print {
namespace {

using namespace Qt::StringLiterals;

// Fits text to the panels by trial. For one type scale, wrap splits each FlowLine into Visuals,
// place gives them a panel and a top edge, and paint draws them; paint_flow repeats the first two
// steps with other scales or without breaks, and draws only once it has settled on a layout. A
// Visual points into the caller's lines and a Placed indexes the Visuals, so both vectors must
// stay unchanged until painting ends. Text is measured against the output device, so that what was
// measured is what gets printed.
constexpr std::array kScales{1.0, 0.9, 0.8, 0.7};  // of FlowSizes::largest
constexpr double kLabelShare = 0.24;               // of a panel's width

// Values at scale 1; both the type size and the space before are multiplied by the scale in use.
struct Style {
    double points;
    bool bold;
    bool centred;
    double space_before;  // in points
    bool rule;            // a line under it
};

// There is no default case: body breaks out to the return at the end, which gives the plain 10
// point style.
Style style_of(LineStyle style) {
    switch (style) {
        case LineStyle::church:
            return {11, false, true, 0, false};
        case LineStyle::title:
            return {20, true, true, 6, false};
        case LineStyle::subtitle:
            return {10, false, true, 2, false};
        case LineStyle::heading:
            return {11.5, true, false, 12, true};
        case LineStyle::strong:
            return {11, true, false, 3, false};
        case LineStyle::body:
            break;
    }
    return {10, false, false, 2, false};
}

QColor colour_of(LineStyle style) {
    const theme::Palette& palette = theme::palette(kSheetDark);
    return QColor(style == LineStyle::church || style == LineStyle::subtitle ? palette.text2 : palette.text);
}

// One printed line: a whole FlowLine or a part of a wrapped one.
struct Visual {
    const FlowLine* line;
    QString piece;
    bool first;
    // One line's height in device pixels, the same for every piece of a FlowLine.
    double height;
    double space;  // above it, unless it opens a panel
};

// `top` already includes the space above the line, so paint draws at it unchanged.
struct Placed {
    std::size_t visual;
    std::size_t panel;
    double top;
};

// Keeps references to the painter, device and panels, which must outlive it. At least one panel is
// required, since front() and back() are read without a check.
class Flow {
public:
    Flow(QPainter& painter, const QPagedPaintDevice& device, const std::vector<QRectF>& panels)
        : _painter(painter), _device(device), _panels(panels), _pt(pixels_per_point(device)) {}

    std::vector<Visual> wrap(const std::vector<FlowLine>& lines, double scale) const;
    // The lines that fit, the foot of the last panel kept free by `reserve`;
    // `all` tells whether every one did.
    std::vector<Placed> place(const std::vector<Visual>& visuals, double reserve, bool& all) const;
    // Whether break_before is followed; a sheet that cannot hold its text otherwise lets it run on.
    void keep_breaks(bool keep) { _breaks = keep; }
    void paint(const Visual& visual, const Placed& at, double scale, bool cut) const;
    void paint_note(const QString& note, double scale) const;
    // An 8 point line plus a 4 point gap, both as the reserve for place and as the box of
    // paint_note, so the note cannot overlap the text.
    double note_height(double scale) const {
        return QFontMetricsF(sheet_font(_device, 8 * scale), &_device).height() + 4 * _pt;
    }

private:
    QFont font_of(LineStyle style, double scale) const {
        const Style s = style_of(style);
        return sheet_font(_device, s.points * scale, s.bold);
    }
    double swatch_size(double scale) const { return 9 * scale * _pt; }
    // Where the text starts within a panel. A swatch takes room only beside left-aligned text; for
    // centred text paint sets it next to the measured words. Measuring the front panel is enough
    // because all panels share one width.
    double text_left(const FlowLine& line, double scale) const {
        return (line.labelled ? _panels.front().width() * kLabelShare : 0) +
               (line.swatch.isValid() && !style_of(line.style).centred ? swatch_size(scale) + 4 * _pt : 0);
    }
    QStringList wrapped(const QString& text, const QFont& font, double width) const;
    // Only the last panel gives up the reserve, as the note stands there.
    double bottom_of(std::size_t panel, double reserve) const {
        return _panels[panel].bottom() - (panel + 1 == _panels.size() ? reserve : 0);
    }

    QPainter& _painter;
    const QPagedPaintDevice& _device;
    const std::vector<QRectF>& _panels;
    double _pt;
    bool _breaks = true;
};

QStringList Flow::wrapped(const QString& text, const QFont& font, double width) const {
    QTextLayout layout(text, font, &_device);
    QTextOption option;
    // A word wider than the panel is broken inside instead of running over the edge.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList pieces;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // Dropping the space at a wrap point keeps centred pieces truly centred.
        pieces << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    // At least one piece always comes back, so a blank line still takes up its height.
    if (pieces.isEmpty())
        pieces << QString();
    return pieces;
}

std::vector<Visual> Flow::wrap(const std::vector<FlowLine>& lines, double scale) const {
    std::vector<Visual> visuals;
    for (const FlowLine& line : lines) {
        const QFont font = font_of(line.style, scale);
        const double height = QFontMetricsF(font, &_device).height();
        const double width = _panels.front().width() - text_left(line, scale);
        bool first = true;
        for (const QString& piece : wrapped(line.text, font, width)) {
            // Only the first piece carries the space before; paint likewise gives it alone the
            // label and swatch. A heading's 12 points become 9.6 at scale 0.8.
            visuals.push_back(
                {&line, piece, first, height, first ? style_of(line.style).space_before * scale * _pt : 0});
            first = false;
        }
    }
    return visuals;
}

std::vector<Placed> Flow::place(const std::vector<Visual>& visuals, double reserve, bool& all) const {
    std::vector<Placed> placed;
    std::size_t panel = 0;
    double y = _panels.front().top();
    for (std::size_t i = 0; i < visuals.size(); ++i) {
        const Visual& v = visuals[i];
        // True while nothing stands on this panel yet.
        const bool opens = y <= _panels[panel].top();
        // Asked only of a line's first piece, and never on an empty panel, which would be left
        // blank, nor on the last one, which has no successor.
        const bool breaks =
            _breaks && v.first && v.line->break_before && !opens && panel + 1 < _panels.size();
        // A heading keeps the line after it on its panel.
        const double next =
            style_of(v.line->style).rule && i + 1 < visuals.size() ? visuals[i + 1].height : 0;
        // With the bottom at 800, a heading at y = 770 with space 12, height 14 and a next line of
        // 14 needs 810, so it moves on although it would fit by itself. On the last panel it is
        // left out, so that a cut does not end on a bare heading.
        if (breaks || (!opens && y + v.space + v.height + next > bottom_of(panel, reserve))) {
            if (++panel == _panels.size()) {
                all = false;
                return placed;
            }
            y = _panels[panel].top();
        }
        // Worked out again after a possible move, since a line opening a panel loses its space.
        const double space = y <= _panels[panel].top() ? 0 : v.space;
        // Catches a line too tall even for an empty panel, which the test above lets through.
        if (y + space + v.height > bottom_of(panel, reserve)) {
            all = false;
            return placed;
        }
        placed.push_back({i, panel, y + space});
        y += space + v.height;
    }
    all = true;
    return placed;
}

void Flow::paint(const Visual& visual, const Placed& at, double scale, bool cut) const {
    const FlowLine& line = *visual.line;
    const Style style = style_of(line.style);
    const QRectF& panel = _panels[at.panel];
    const QFont font = font_of(line.style, scale);
    const QFontMetricsF metrics(font, &_device);
    const double left = panel.left() + text_left(line, scale);
    const QRectF box(left, at.top, panel.right() - left, visual.height);
    // The "…" is added before eliding so that it shows even when the last piece has room to spare;
    // when it has not, characters are dropped until the mark fits.
    const QString text =
        cut ? metrics.elidedText(visual.piece + u'…', Qt::ElideRight, box.width()) : visual.piece;
    _painter.setFont(font);
    // Labels are never wrapped, only elided to their column. A labelled line with an empty label
    // still keeps the text's indent.
    if (visual.first && line.labelled && !line.label.isEmpty()) {
        _painter.setPen(QColor(theme::palette(kSheetDark).text2));
        _painter.drawText(
            QRectF(panel.left(), at.top, panel.width() * kLabelShare - 4 * _pt, visual.height),
            Qt::AlignLeft | Qt::AlignVCenter,
            metrics.elidedText(line.label, Qt::ElideRight, panel.width() * kLabelShare - 4 * _pt));
    }
    if (visual.first && line.swatch.isValid()) {
        const double size = swatch_size(scale);
        // With 1 pixel per point, a centre at 300, text 100 wide and a swatch of 9 put its left
        // edge at 300 - 50 - 9 - 4 = 237.
        const double x = style.centred
                             ? box.center().x() - metrics.horizontalAdvance(text) / 2 - size - 4 * _pt
                             : box.left() - size - 4 * _pt;
        _painter.setPen(QPen(QColor(theme::palette(kSheetDark).border), 0.5 * _pt));
        _painter.setBrush(line.swatch);
        _painter.drawRect(QRectF(x, box.center().y() - size / 2, size, size));
    }
    // Set after the label and swatch, which both change the pen.
    _painter.setPen(colour_of(line.style));
    _painter.drawText(box, (style.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter, text);
    if (visual.first && style.rule) {
        _painter.setPen(QPen(QColor(theme::palette(kSheetDark).border2), 0.75 * _pt));
        _painter.drawLine(QPointF(panel.left(), box.bottom()), QPointF(panel.right(), box.bottom()));
    }
}

void Flow::paint_note(const QString& note, double scale) const {
    const QRectF& panel = _panels.back();
    _painter.setFont(sheet_font(_device, 8 * scale));
    _painter.setPen(QColor(theme::palette(kSheetDark).text2));
    _painter.drawText(
        QRectF(panel.left(), panel.bottom() - note_height(scale), panel.width(), note_height(scale)),
        Qt::AlignRight | Qt::AlignBottom, note);
}

}  // namespace

FlowFit paint_flow(QPainter& painter, const QPagedPaintDevice& device, const std::vector<QRectF>& panels,
                   const std::vector<FlowLine>& lines, const FlowSizes& sizes) {
    Flow flow(painter, device, panels);
    // At each size the panels as laid out, else the text running on past the
    // breaks: more text never gets larger type.
    for (const double share : kScales) {
        // Breaks are given up before size: from 1.2 the tries are 1.2 with breaks, 1.2 without,
        // then 1.08 with breaks, and so on.
        for (const bool breaks : {true, false}) {
            flow.keep_breaks(breaks);
            const std::vector<Visual> visuals = flow.wrap(lines, sizes.largest * share);
            bool all = false;
            // No reserve here, because a layout that holds everything needs no note.
            const std::vector<Placed> placed = flow.place(visuals, 0, all);
            if (!all)
                continue;
            for (const Placed& at : placed)
                flow.paint(visuals[at.visual], at, sizes.largest * share, false);
            return {sizes.largest * share, false};
        }
    }
    // Nothing fitted, so the smallest size is placed again with the note's strip kept free; from
    // 1.2 that is 0.84, or body text of 8.4 points.
    const double scale = sizes.largest * kScales.back();
    flow.keep_breaks(false);
    const std::vector<Visual> visuals = flow.wrap(lines, scale);
    bool all = false;
    const std::vector<Placed> kept = flow.place(visuals, flow.note_height(scale), all);
    // Only the last kept piece gets the "…"; if none was kept, the note stands alone.
    for (std::size_t i = 0; i < kept.size(); ++i)
        flow.paint(visuals[kept[i].visual], kept[i], scale, i + 1 == kept.size());
    flow.paint_note(sizes.cut_note, scale);
    return {scale, true};
}

}  // namespace harnoly::print
