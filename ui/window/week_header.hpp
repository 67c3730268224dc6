// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The week view's heading: one column per day, tinted by its liturgical
// colour, with its date, its name and its public holidays. Painted by the
// widget itself, each text cut to its column.
#pragma once

#include "core/calendar/date.hpp"
#include "palette/theme.hpp"
#include "ui/window/week_fill.hpp"

#include <QFont>
#include <QString>
#include <QWidget>

#include <array>
#include <optional>

namespace harnoly::ui {

class WeekHeader : public QWidget {
    Q_OBJECT
public:
    enum class Part { date, name, holidays };

    explicit WeekHeader(QWidget* parent = nullptr);

    void set_days(const std::array<week::Day, week::kDays>& days);
    // Marks the column of `d`, when shown.
    void set_selected(Date d);
    // Takes the colours of the current theme.
    void restyle();

    // A part of column `day` as drawn (cut to the column; empty when none).
    QString text_of(int day, Part part) const;
    QRect column_rect(int day) const;
    const theme::CellColours& colours_of(int day) const { return _colours.at(static_cast<std::size_t>(day)); }
    std::optional<Date> date_at(QPoint pos) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }

signals:
    void clicked(harnoly::Date d);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Column {
        QString date;
        QString name;
        QString holidays;
    };
    void _take_colours();
    void _take_fonts();
    void _fit();
    int _lines(Part part) const;

    std::array<week::Day, week::kDays> _days{};
    std::optional<Date> _selected;
    std::array<Column, week::kDays> _whole;
    std::array<Column, week::kDays> _shown;
    std::array<theme::CellColours, week::kDays> _colours{};
    std::array<QFont, 3> _fonts;
};

}  // namespace harnoly::ui
