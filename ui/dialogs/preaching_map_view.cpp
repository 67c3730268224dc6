// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/dialogs/preaching_map_view.hpp"

#include "core/calendar/bible_books.hpp"
#include "palette/theme.hpp"
#include "text/history_text.hpp"

#include <QMouseEvent>
#include <QPainter>

namespace harnoly::ui {
namespace {

// Draws a grid of Bible books against years and turns a mouse press on it into a book and a year.
// show_map() stores the coverage and the series, and the sizing, painting and mouse handling then
// work from that state and the pixel sizes below. paint_map() lays down shaded cells, then series
// outlines, then headings; paintEvent() uses it for the screen. A press goes the other way, from
// pixels to a cell, and leaves as the cell_chosen signal.
constexpr int kNameWidth = 120;
constexpr int kHeadHeight = 22;
constexpr int kCellWidth = 36;
constexpr int kCellHeight = 14;
constexpr int kBooks = static_cast<int>(bible::kBooks.size());

// The colour of `count` sermons where `highest` is the most any cell holds:
// the accent, stronger with more sermons; the plain surface for none.
QColor shade(int count, int highest, const theme::Palette& palette) {
    const QColor empty(palette.surface2);
    // Leaving here on a map without sermons also keeps a zero out of the division below.
    if (count <= 0 || highest <= 0)
        return empty;
    const QColor full(palette.accent);
    // The share starts above a quarter so that a single sermon stands out from an empty cell: with
    // a highest of 4, one sermon gives 0.25 + 0.75 * 1 / 4 = 0.4375 and four give 1.0.
    const double share = 0.25 + 0.75 * count / highest;
    const auto mix = [&](int a, int b) { return static_cast<int>(a + (b - a) * share); };
    return QColor(mix(empty.red(), full.red()), mix(empty.green(), full.green()),
                  mix(empty.blue(), full.blue()));
}

}  // namespace

PreachingMapView::PreachingMapView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("preaching_map_view"));
    setMouseTracking(false);
}

void PreachingMapView::show_map(preaching_map::Coverage map, std::vector<series::Series> series) {
    _map = std::move(map);
    _series = std::move(series);
    // The size depends on the number of years, so it is taken after the new map is stored;
    // update() repaints even when the size stays the same.
    setFixedSize(sizeHint());
    update();
}

QSize PreachingMapView::sizeHint() const {
    // The extra pixel holds the last right and bottom lines, which drawRect() puts just past the
    // cell: ten years give 120 + 10 * 36 + 1 = 481 pixels across.
    return {kNameWidth + std::max(_map.years(), 1) * kCellWidth + 1, kHeadHeight + kBooks * kCellHeight + 1};
}

QRect PreachingMapView::cell_rect(int book, int year) const {
    // The empty rectangle is how _paint_series() and mousePressEvent() learn that a book or year
    // is off the map.
    if (book < 0 || book >= kBooks || year < _map.from_year || year > _map.to_year)
        return {};
    return {kNameWidth + (year - _map.from_year) * kCellWidth, kHeadHeight + book * kCellHeight, kCellWidth,
            kCellHeight};
}

void PreachingMapView::paint_map(QPainter& painter, bool light) const {
    const theme::Palette& palette = theme::palette(!light && theme::is_dark());
    painter.fillRect(QRect(QPoint(0, 0), sizeHint()), QColor(palette.surface));
    const int highest = _map.highest();
    painter.setPen(QColor(palette.border));
    for (int year = _map.from_year; year <= _map.to_year; ++year) {
        for (int book = 0; book < kBooks; ++book) {
            const QRect cell = cell_rect(book, year);
            painter.fillRect(cell, shade(_map.count(book, year), highest, palette));
            painter.drawRect(cell);
        }
    }
    // The outlines come after all the cells, as a cell's fill would cover them.
    _paint_series(painter);
    _paint_headings(painter, QColor(palette.text));
}

void PreachingMapView::_paint_headings(QPainter& painter, const QColor& text) const {
    QFont font = painter.font();
    font.setPointSize(8);
    painter.setFont(font);
    painter.setPen(text);
    for (int book = 0; book < kBooks; ++book) {
        const QRect row(4, kHeadHeight + book * kCellHeight, kNameWidth - 8, kCellHeight);
        painter.drawText(row, Qt::AlignVCenter | Qt::AlignRight, book_name(book));
    }
    for (int year = _map.from_year; year <= _map.to_year; ++year) {
        const QRect column(kNameWidth + (year - _map.from_year) * kCellWidth, 0, kCellWidth, kHeadHeight);
        painter.drawText(column, Qt::AlignCenter, QString::number(year));
    }
}

// Each series outlines the cells of its book in the years its Sundays fall in.
void PreachingMapView::_paint_series(QPainter& painter) const {
    painter.save();
    painter.setPen(QPen(QColor(0xE6, 0x51, 0x00), 2));
    painter.setBrush(Qt::NoBrush);
    for (const series::Series& s : _series) {
        // A series running from December 2025 into January 2026 outlines its book in both years;
        // years off the map are skipped.
        for (int year = date::year_of(s.first_sunday); year <= date::year_of(s.last_sunday()); ++year) {
            const QRect cell = cell_rect(s.passage.book, year);
            if (!cell.isEmpty())
                painter.drawRect(cell.adjusted(1, 1, -1, -1));
        }
    }
    painter.restore();
}

void PreachingMapView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint_map(painter, false);
}

void PreachingMapView::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // Headings must be ruled out before the division, which rounds toward zero: a press at y = 10
    // would give (10 - 22) / 14 = 0 and pass for the first book.
    if (at.x() < kNameWidth || at.y() < kHeadHeight)
        return;
    const int book = (at.y() - kHeadHeight) / kCellHeight;
    const int year = _map.from_year + (at.x() - kNameWidth) / kCellWidth;
    if (!cell_rect(book, year).isEmpty())
        emit cell_chosen(book, year);
}

}  // namespace harnoly::ui
