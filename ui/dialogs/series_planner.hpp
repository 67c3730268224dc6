// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Planning sermon series beside the preaching map: a name, a first Sunday,
// how many Sundays and a book or passage; the stored series listed, and the
// feasts and special Sundays the chosen one crosses.
#pragma once

#include "core/records/sermon_series.hpp"

#include <QWidget>

#include <vector>

class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace harnoly::ui {

class SeriesPlanner : public QWidget {
    Q_OBJECT
public:
    explicit SeriesPlanner(QWidget* parent = nullptr);

    // Reads the stored series again. Throws std::runtime_error naming the file.
    void reload();
    const std::vector<series::Series>& stored() const { return _stored; }

signals:
    // A series was added or deleted.
    void series_changed();

private:
    void _build_form();
    void _add();
    void _delete();
    void _show_crossings(const series::Series& s);

    std::vector<series::Series> _stored;
    QLineEdit* series_name = nullptr;
    QDateEdit* series_first = nullptr;
    QSpinBox* series_sundays = nullptr;
    QLineEdit* series_passage = nullptr;
    QPushButton* series_add = nullptr;
    QListWidget* series_list = nullptr;
    QPushButton* series_delete = nullptr;
    QLabel* series_warnings = nullptr;
};

}  // namespace harnoly::ui
