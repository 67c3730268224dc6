// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The preaching map itself: the books of the Bible down, the years across,
// each cell shaded by how many sermons named the book that year; the Sundays
// of planned series outlined.
#pragma once

#include "core/records/preaching_map.hpp"
#include "core/records/sermon_series.hpp"

#include <QWidget>

#include <vector>

class QPainter;

namespace harnoly::ui {

class PreachingMapView : public QWidget {
    Q_OBJECT
public:
    explicit PreachingMapView(QWidget* parent = nullptr);

    void show_map(preaching_map::Coverage map, std::vector<series::Series> series);
    const preaching_map::Coverage& coverage() const { return _map; }
    // Where a cell is drawn; empty outside the map.
    QRect cell_rect(int book, int year) const;
    // The whole map at its own size, in the light colours when `light`
    // (for a file), else in the theme's.
    void paint_map(QPainter& painter, bool light) const;
    QSize sizeHint() const override;

signals:
    void cell_chosen(int book, int year);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void _paint_headings(QPainter& painter, const QColor& text) const;
    void _paint_series(QPainter& painter) const;

    preaching_map::Coverage _map;
    std::vector<series::Series> _series;
};

}  // namespace harnoly::ui
