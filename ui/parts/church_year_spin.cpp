// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/parts/church_year_spin.hpp"

#include "core/calendar/date.hpp"
#include "print/church_year_rows.hpp"
#include "text/lang.hpp"

#include <QSpinBox>

using namespace Qt::StringLiterals;

namespace harnoly::ui {

QSpinBox* make_church_year_spin(int year, QWidget* parent) {
    auto* spin = new QSpinBox(parent);
    // A church year begins in the year before the one that names it.
    spin->setRange(date::kMinYear + 1, date::kMaxYear);
    spin->setValue(year);
    return spin;
}

QString church_year_span_text(int year) {
    const print::ChurchYearSpan span = print::church_year_span(year);
    return lang::t(u"sheet_church_year"_s, {{u"from"_s, year - 1}, {u"to"_s, year}}) + u"  ("_s +
           QString::fromStdString(date::date_key(span.first)) + u" – "_s +
           QString::fromStdString(date::date_key(span.last)) + u", "_s +
           lang::t(u"lect_year"_s, {{u"y"_s, span.year_letter}}) + u')';
}

}  // namespace harnoly::ui
