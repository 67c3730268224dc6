// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Finding notes, sermons and events by their text; a chosen row names its date.
#pragma once

#include "core/calendar/date.hpp"

#include <QDialog>

#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;

namespace harnoly::ui {

class SearchDialog : public QDialog {
    Q_OBJECT
public:
    explicit SearchDialog(QWidget* parent = nullptr);

    // Looks up the box's text; a failure is reported and the list cleared.
    void run_search();

signals:
    void date_chosen(harnoly::Date d);

private:
    void _choose_row(int row);

    std::vector<Date> _dates;  // of the rows, in order
    QLineEdit* query = nullptr;
    QListWidget* results = nullptr;
    QLabel* summary = nullptr;
};

}  // namespace harnoly::ui
