// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Two date boxes, from and to, for the commands that work on a range.
#pragma once

#include "core/calendar/date.hpp"

#include <QWidget>

class QDateEdit;

namespace harnoly::ui {

class DateRangeEdit : public QWidget {
    Q_OBJECT
public:
    DateRangeEdit(Date from, Date to, QWidget* parent = nullptr);

    Date from() const;
    Date to() const;
    bool reversed() const { return to() < from(); }

signals:
    void changed();

private:
    QDateEdit* from_edit = nullptr;
    QDateEdit* to_edit = nullptr;
};

}  // namespace harnoly::ui
