// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Finding notes, sermons and events by their text; a chosen row names its date.
#pragma once

#include "core/calendar/date.hpp"

#include <QDialog>

#include <cstddef>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace harnoly::ui {

class SearchDialog : public QDialog {
    Q_OBJECT
public:
    explicit SearchDialog(QWidget* parent = nullptr);

    // Looks up the box's text; a failure is reported and the list cleared.
    // When more rows match than are shown, says so and offers more.
    void run_search();

signals:
    void date_chosen(harnoly::Date d);

private:
    void _choose_row(int row);

    std::vector<Date> _dates;  // of the rows, in order
    std::size_t _limit;        // rows shown at most; a new query starts again from the default
    QLineEdit* query = nullptr;
    QListWidget* results = nullptr;
    QLabel* summary = nullptr;
    QPushButton* more = nullptr;
};

}  // namespace harnoly::ui
