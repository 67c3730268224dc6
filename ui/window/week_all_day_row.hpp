// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The week view's all-day row: events without a start time and events of
// several days, each one bar across the days it covers, in up to
// week::kShownLanes lanes; a day with more shows how many are left out.
#pragma once

#include "ui/window/week_event_area.hpp"

#include <QString>

#include <array>
#include <cstddef>

namespace harnoly::ui {

class WeekAllDayRow : public WeekEventArea {
    Q_OBJECT
public:
    explicit WeekAllDayRow(QWidget* parent = nullptr);

    // The bars of the week from `sunday`, and each day's count of events not drawn.
    void set_events(Date sunday, std::vector<week::Placed> bars,
                    const std::array<std::size_t, week::kDays>& hidden);
    // "+3 more" under day `day`; empty when nothing is left out.
    QString more_text(int day) const;
    void relabel();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }

protected:
    std::vector<QRect> lay_out() const override;
    void paintEvent(QPaintEvent* event) override;

private:
    int _lane_height() const;
    int _lanes_drawn() const;

    std::array<std::size_t, week::kDays> _hidden{};
    QString _label;  // "all day" in the gutter
};

}  // namespace harnoly::ui
