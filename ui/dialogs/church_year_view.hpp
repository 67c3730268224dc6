// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The church year at a glance: one row per Sunday and feast, the same rows
// as the printed sheet; a chosen row names its date.
#pragma once

#include "core/calendar/date.hpp"

#include <QDialog>

#include <vector>

class QLabel;
class QSpinBox;
class QTableWidget;

namespace harnoly::ui {

class ChurchYearView : public QDialog {
    Q_OBJECT
public:
    // Shows the church year named `year` (the year it ends in).
    explicit ChurchYearView(int year, QWidget* parent = nullptr);

    // Takes the texts of the current language and shows the rows again.
    void relabel();
    // Reads the chosen year's rows again; a failure is reported and leaves
    // the table empty.
    void show_rows();
    // The rows' dates, top to bottom.
    const std::vector<Date>& dates() const { return _dates; }

signals:
    void date_chosen(harnoly::Date d);

private:
    void _choose_row(int row);

    std::vector<Date> _dates;
    QSpinBox* year_spin = nullptr;
    QLabel* span_label = nullptr;
    QLabel* hint_label = nullptr;
    QTableWidget* table = nullptr;
};

}  // namespace harnoly::ui
