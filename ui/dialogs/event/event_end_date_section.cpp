// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/dialogs/event/event_end_date_section.hpp"

#include "core/records/events.hpp"
#include "text/lang.hpp"
#include "text/qt_date.hpp"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>

using namespace Qt::StringLiterals;

namespace harnoly::ui {
namespace {

// Offers an optional last day behind a check box; unticked, the end date is an empty string
// whatever the disabled field shows. One format serves display, reading and writing, so
// show_end_date can read back what end_date returns.
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

}  // namespace

EventEndDateSection::EventEndDateSection(Date day, QWidget* parent) : EventDialogSection(parent) {
    add_caption(u"dlg_days"_s);
    auto* row = new QHBoxLayout;
    _several_days = new QCheckBox(lang::t(u"dlg_until_day"_s), this);
    _several_days->setObjectName(u"end_date_box"_s);
    _last_day = new QDateEdit(to_qdate(date::add_days(day, 1)), this);
    _last_day->setObjectName(u"end_date_edit"_s);
    _last_day->setDisplayFormat(kDateFormat);
    _last_day->setCalendarPopup(true);
    // The earliest choice is the day after the one given: for 10 May it is 11 May. A single-day
    // event is said by leaving the box unticked.
    _last_day->setMinimumDate(to_qdate(date::add_days(day, 1)));
    _last_day->setMaximumDate(to_qdate(date::add_days(day, database::kMaxSpanDays)));
    _last_day->setEnabled(false);
    row->addWidget(_several_days);
    row->addWidget(_last_day);
    row->addStretch();
    rows()->addLayout(row);
    connect(_several_days, &QCheckBox::toggled, _last_day, &QDateEdit::setEnabled);
}

// An empty or unreadable key gives an invalid date, which unticks the box and leaves the field's
// date as it was.
void EventEndDateSection::show_end_date(const QString& key) {
    const QDate last = QDate::fromString(key, kDateFormat);
    _several_days->setChecked(last.isValid());
    if (last.isValid())
        _last_day->setDate(last);
}

QString EventEndDateSection::end_date() const {
    return _several_days->isChecked() ? _last_day->date().toString(kDateFormat) : QString();
}

}  // namespace harnoly::ui
