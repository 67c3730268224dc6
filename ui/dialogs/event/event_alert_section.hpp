// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The event dialog's alerts: at the start, 10 and 30 minutes, an hour and a
// day before, and a number of minutes of one's own; none ticked, no alert.
// Alerts an imported file brought that none of these shows are kept as
// they are and named below.
#pragma once

#include "ui/dialogs/event/event_dialog_section.hpp"

#include <utility>
#include <vector>

class QCheckBox;
class QLabel;
class QSpinBox;

namespace harnoly::ui {

class EventAlertSection : public EventDialogSection {
    Q_OBJECT
public:
    explicit EventAlertSection(QWidget* parent);

    // Minutes before the start, largest first.
    std::vector<int> alerts() const;
    void set_alerts(const std::vector<int>& alerts);
    // Says from when an all-day event's alerts count; shown for those only.
    void show_all_day_note(bool shown);

private:
    void _add_choices();
    void _show_kept();

    std::vector<std::pair<int, QCheckBox*>> _choices;
    QCheckBox* _custom = nullptr;
    QSpinBox* _minutes = nullptr;
    QLabel* _all_day_note = nullptr;
    QLabel* _kept = nullptr;
    std::vector<int> _others;  // imported, shown by no choice
};

}  // namespace harnoly::ui
