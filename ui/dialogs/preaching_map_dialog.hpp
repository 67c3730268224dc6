// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// View -> Preaching History: the preaching map over a span of years, the
// sermons of a clicked cell, the books never preached in the span, the
// planned series, and the map's export as PNG or PDF.
#pragma once

#include "core/calendar/date.hpp"
#include "core/records/preaching_map.hpp"

#include <QDialog>

#include <filesystem>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace harnoly::ui {

class PreachingMapView;
class SeriesPlanner;

class PreachingMapDialog : public QDialog {
    Q_OBJECT
public:
    // The map of the ten years up to `last_year`.
    explicit PreachingMapDialog(int last_year, QWidget* parent = nullptr);

    // Draws the map of the chosen years again, with the stored series; a
    // failure is reported and the last map stays.
    void show_map();
    // The sermons of one cell, as a click on it lists them.
    void list_cell(int book, int year);
    // The map written as a file; throws std::runtime_error naming the file.
    void write_png(const std::filesystem::path& path) const;
    void write_pdf(const std::filesystem::path& path) const;

signals:
    void date_chosen(harnoly::Date d);

private:
    void _build();
    void _export(bool pdf);

    std::vector<preaching_map::SermonLine> _cell_lines;
    QSpinBox* map_from = nullptr;
    QSpinBox* map_to = nullptr;
    QPushButton* map_png = nullptr;
    QPushButton* map_pdf = nullptr;
    PreachingMapView* map_view = nullptr;
    QLabel* map_cell = nullptr;
    QListWidget* map_sermons = nullptr;
    QLabel* map_unpreached = nullptr;
    SeriesPlanner* planner = nullptr;
};

}  // namespace harnoly::ui
