// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The day's lectionary readings in the day panel.
#pragma once

#include "core/calendar/lectionary.hpp"
#include "text/day_summary.hpp"
#include "ui/window/panel_parts.hpp"

#include <QString>

#include <array>

class QLabel;
class QWidget;

namespace harnoly::ui {

class SectionTitle;

// Under the lectionary section's title: the lectionary year, the entry's
// title and a box of four rows (first reading, psalm, epistle, gospel), each
// a name beside its passages. Shown only for a denomination that follows the
// RCL (`use_rcl`), fixed when the section is built, like the widgets it shows.
class ReadingsSection : public PanelSection {
    Q_OBJECT
public:
    ReadingsSection(bool use_rcl, QWidget* panel);

    // The summary's lectionary year, title and readings; nothing without the RCL.
    void show_day(const DaySummary& summary);
    void relabel();
    void restyle();

signals:
    // A reading was clicked: its passages as the lectionary writes them.
    void reading_chosen(const QString& reading);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* _reading_row(const QString& key);
    void _update_rcl_visibility();
    void _show_readings(const DaySummary& summary);
    void _make_clickable(const lectionary::ReadingSet* entry);
    // The first row's name follows what the first reading is.
    void _refresh_reading_labels();

    bool _use_rcl;
    QString _first_reading_key = QStringLiteral("ot");  // or "first_reading" outside the Old Testament
    SectionTitle* _title = nullptr;
    QLabel* year_letter_label = nullptr;
    QLabel* lect_title = nullptr;
    QWidget* lect_box = nullptr;
    std::array<QLabel*, 4> _values{};  // the passages, in the order of the rows
    std::array<QString, 4> _readings;  // theirs as the lectionary writes them; empty for none
};

}  // namespace harnoly::ui
