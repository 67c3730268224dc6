// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The event dialog's time: all day, or from a start time, until an end time
// when one is given.
#pragma once

#include "ui/dialogs/event/event_dialog_section.hpp"

#include <QTime>

class QCheckBox;
class QTimeEdit;

namespace harnoly::ui {

class EventTimeSection : public EventDialogSection {
    Q_OBJECT
public:
    explicit EventTimeSection(QWidget* parent);

    // Shows stored times, "HH:mm"; an empty start is all day, an empty end none.
    void show_times(const QString& start, const QString& end);

    bool timed() const;
    // "HH:mm", or empty when all day.
    QString start_time() const;
    // "HH:mm", or empty when all day or without an end.
    QString end_time() const;
    bool ends_before_start() const;

signals:
    void all_day_changed(bool all_day);

private:
    void _update_enabled();
    // A start moved moves the end by as much, within the day.
    void _keep_duration(QTime start);

    QCheckBox* _all_day = nullptr;
    QTimeEdit* _start = nullptr;
    QCheckBox* _has_end = nullptr;
    QTimeEdit* _end = nullptr;
    QTime _last_start;  // the start the end was set against
};

}  // namespace harnoly::ui
