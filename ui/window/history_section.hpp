// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// "Before on these readings" in the day panel.
#pragma once

#include "core/calendar/date.hpp"
#include "core/records/preaching_history.hpp"
#include "core/records/sermon_series.hpp"
#include "ui/window/panel_parts.hpp"

#include <optional>
#include <vector>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QWidget;

namespace harnoly::ui {

class SectionTitle;

// On a Sunday or feast: the sermon series the day belongs to, then the
// sermons preached before on its readings, each with its date, day name,
// title, first line and why it is listed. A click on one opens its day.
// Hidden on other days.
class HistorySection : public PanelSection {
    Q_OBJECT
public:
    HistorySection(bool use_rcl, QWidget* panel);

    // What show_day shows; read first, so a failure leaves the section as it was.
    struct Found {
        bool reads_its_own = false;
        std::vector<history::Entry> entries;
        std::vector<std::pair<series::Series, int>> series;
        // The day is a feast or special Sunday inside a series.
        std::optional<series::Crossing> crossing;
    };
    // Throws std::runtime_error naming the file.
    Found read(Date d) const;
    void show_day(Found found);
    void relabel();
    void restyle();

signals:
    void date_chosen(harnoly::Date d);

private:
    void _list();
    void _open(const QListWidgetItem* item);

    bool _use_rcl;
    Found _shown;
    SectionTitle* _title = nullptr;
    QLabel* history_series = nullptr;
    QLabel* history_none = nullptr;
    QListWidget* history_list = nullptr;
};

}  // namespace harnoly::ui
