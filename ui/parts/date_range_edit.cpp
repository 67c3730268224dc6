// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/parts/date_range_edit.hpp"

#include "text/lang.hpp"
#include "text/qt_date.hpp"

#include <QDateEdit>
#include <QFormLayout>

using namespace Qt::StringLiterals;

namespace harnoly::ui {
namespace {

// Builds a form of two date boxes and converts between the program's Date and QDate at its edges.
// An edit in either box emits changed(), and from() and to() read the boxes afresh, so there is no
// second copy of the range to keep in step. A reversed range is accepted; callers ask reversed().
QDateEdit* make_date_edit(Date d, const QString& name, QWidget* parent) {
    auto* edit = new QDateEdit(to_qdate(d), parent);
    edit->setObjectName(name);
    // ISO dates read the same in both languages and sort as they read.
    edit->setDisplayFormat(u"yyyy-MM-dd"_s);
    // A starting date outside these years is moved to the nearer end.
    edit->setDateRange(QDate(date::kMinYear, 1, 1), QDate(date::kMaxYear, 12, 31));
    edit->setCalendarPopup(true);
    return edit;
}

}  // namespace

DateRangeEdit::DateRangeEdit(Date from, Date to, QWidget* parent) : QWidget(parent) {
    auto* layout = new QFormLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    from_edit = make_date_edit(from, u"range_from"_s, this);
    to_edit = make_date_edit(to, u"range_to"_s, this);
    layout->addRow(lang::t(u"range_from"_s), from_edit);
    layout->addRow(lang::t(u"range_to"_s), to_edit);
    // Connected after the boxes have their starting dates, so construction emits no changed().
    connect(from_edit, &QDateEdit::dateChanged, this, &DateRangeEdit::changed);
    connect(to_edit, &QDateEdit::dateChanged, this, &DateRangeEdit::changed);
}

Date DateRangeEdit::from() const { return from_qdate(from_edit->date()); }

Date DateRangeEdit::to() const { return from_qdate(to_edit->date()); }

}  // namespace harnoly::ui
