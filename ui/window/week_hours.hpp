// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The week view's hours, midnight to midnight, under the all-day row: each
// timed event a block at its time and as long as it lasts, those that
// overlap side by side. It stands in a scroll area.
#pragma once

#include "ui/window/week_event_area.hpp"

namespace harnoly::ui {

class WeekHours : public WeekEventArea {
    Q_OBJECT
public:
    // The height of one hour.
    static constexpr int kHourHeight = 44;
    // Times chosen with the mouse fall on this many minutes.
    static constexpr int kStepMinutes = 15;

    explicit WeekHours(QWidget* parent = nullptr);

    void set_events(Date sunday, std::vector<week::Placed> timed);
    // The time at height `y`, on a kStepMinutes step, within the day.
    static int minute_at(int y);
    // The height of `minutes` after midnight.
    static int y_of(int minutes);

    QSize sizeHint() const override;

protected:
    std::vector<QRect> lay_out() const override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace harnoly::ui
