// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The top of the day panel: the date and its liturgical lines.
#pragma once

#include "text/day_summary.hpp"
#include "ui/window/panel_parts.hpp"

#include <QString>

#include <optional>

class QLabel;
class QWidget;

namespace harnoly::ui {

class SectionTitle;

// The date, then under the liturgical section's title the season, the
// liturgical colour, the special name, the lunar date and any public holiday.
class DayHeading : public PanelSection {
    Q_OBJECT
public:
    explicit DayHeading(QWidget* panel);

    // Before any date: asks for one.
    void show_prompt();
    // `lunar` and `holidays` are the day's texts in the current language;
    // the holiday line shows only on a public holiday.
    void show_day(const DaySummary& summary, const QString& lunar, const QString& holidays);
    void relabel();
    // Takes the colours of the current theme, the day's colour mark included.
    void restyle();

private:
    void _show_color_and_special(const DaySummary& summary);

    std::optional<DaySummary> _summary;  // of the day shown, for a restyle
    SectionTitle* _title = nullptr;
    QLabel* date_label = nullptr;
    QLabel* season_label = nullptr;
    QLabel* color_label = nullptr;
    QLabel* special_label = nullptr;
    QLabel* lunar_label = nullptr;
    QLabel* holiday_label = nullptr;  // hidden on a day without a public holiday
};

}  // namespace harnoly::ui
