// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/dialogs/event/event_date_section.hpp"

#include "text/qt_date.hpp"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace harnoly::ui {

// Wraps one date field and converts between Date and QDate at its edges. A date typed, picked or
// given to set_day takes the same path: the field changes and day_changed follows, so a listener
// needs no second route. Setting the date already shown emits nothing.
EventDateSection::EventDateSection(Date day, QWidget* parent) : EventDialogSection(parent) {
    add_caption(u"dlg_date"_s);
    _edit = new QDateEdit(to_qdate(day), this);
    _edit->setObjectName(u"date_edit"_s);
    _edit->setCalendarPopup(true);
    _edit->setDisplayFormat(u"yyyy-MM-dd"_s);
    _edit->setDateRange(QDate(date::kMinYear, 1, 1), QDate(date::kMaxYear, 12, 31));
    auto* row = new QHBoxLayout;
    row->addWidget(_edit);
    row->addStretch();
    rows()->addLayout(row);
    // Connected last, so filling in the first date and the range emits no day_changed.
    connect(_edit, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        if (d.isValid())
            emit day_changed(from_qdate(d));
    });
}

Date EventDateSection::day() const { return from_qdate(_edit->date()); }

void EventDateSection::set_day(Date day) { _edit->setDate(to_qdate(day)); }

}  // namespace harnoly::ui
