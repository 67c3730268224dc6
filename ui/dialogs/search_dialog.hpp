// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Finding notes, sermons and events by their text; a chosen row names its date.
#pragma once

#include "core/calendar/date.hpp"

#include <QDialog>

#include <cstddef>
#include <optional>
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
    // When more rows match than are shown, says so and offers more. A Bible
    // reference ("요 3:16", "Ps 23") also lists the days that read it.
    void run_search();
    // The days that read the passages of `reading` (as the lectionary writes
    // it), `except` left out, with the reading in the box.
    void find_reading(const QString& reading, Date except);
    // The box takes the keys with its text selected, ready to be typed over.
    void focus_query();

signals:
    void date_chosen(harnoly::Date d);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _choose_row(int row);
    void _add_row(Date d, const QString& text);
    // The rows of the days that read `query`'s reference or passages; none when it names none.
    void _add_reading_rows(const QString& query, std::optional<Date> except);

    std::vector<Date> _dates;  // of the rows, in order
    std::size_t _limit;        // rows shown at most; a new query starts again from the default
    QLineEdit* query = nullptr;
    QListWidget* results = nullptr;
    QLabel* summary = nullptr;
    QPushButton* more = nullptr;
};

}  // namespace harnoly::ui
