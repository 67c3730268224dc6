// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/dialogs/sheet_choice_dialog.hpp"

#include "core/calendar/date.hpp"
#include "text/lang.hpp"
#include "ui/parts/church_year_spin.hpp"
#include "ui/parts/dialog_parts.hpp"
#include "ui/parts/error_report.hpp"
#include "ui/parts/sheets.hpp"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace harnoly::ui {

// Lets the user choose between one fixed month and a church year set in a spin box, and hands the
// answer back as a SheetChoice. The month is kept from construction, while the church year is read
// from the spin box when choice is called. Changing the spin box also selects the church year
// button and refreshes the span label beside it.
SheetChoiceDialog::SheetChoiceDialog(int year, int month, int church_year, QWidget* parent)
    : QDialog(parent), _year(year), _month(month) {
    setWindowTitle(lang::t(u"sheet_dialog_title"_s));
    setStyleSheet(theme::sheets::dialog());
    auto* layout = new QVBoxLayout(this);
    month_btn = new QRadioButton(
        lang::t(u"sheet_kind_month"_s, {{u"month"_s, lang::fmt_month_label(year, month)}}), this);
    month_btn->setObjectName(u"sheet_month"_s);
    // Radio buttons with the same parent exclude each other, so checking one clears the other.
    // That is why choice only has to look at year_btn.
    month_btn->setChecked(true);
    layout->addWidget(month_btn);
    year_btn = new QRadioButton(lang::t(u"sheet_kind_year"_s), this);
    year_btn->setObjectName(u"sheet_year"_s);
    layout->addWidget(year_btn);

    auto* year_row = new QHBoxLayout;
    year_row->setContentsMargins(24, 0, 0, 0);
    year_spin = make_church_year_spin(church_year, this);
    year_spin->setObjectName(u"sheet_year_spin"_s);
    year_row->addWidget(year_spin);
    span_label = new QLabel(this);
    span_label->setObjectName(u"sheet_year_span"_s);
    span_label->setTextFormat(Qt::PlainText);
    year_row->addWidget(span_label, 1);
    layout->addLayout(year_row);

    layout->addWidget(make_ok_cancel(this, u"sheet_buttons"_s));

    // Connected after the spin box has its starting year, so setting that year does not move the
    // selection away from the month.
    connect(year_spin, &QSpinBox::valueChanged, this, [this] {
        year_btn->setChecked(true);
        _show_span();
    });
    // The starting year sends no signal to the handler above, so its span is filled in here.
    _show_span();
}

SheetChoice SheetChoiceDialog::choice() const {
    if (year_btn->isChecked())
        return {.kind = SheetChoice::Kind::church_year, .year = year_spin->value(), .month = 0};
    return {.kind = SheetChoice::Kind::month, .year = _year, .month = _month};
}

void SheetChoiceDialog::_show_span() {
    // If the span text cannot be made, setText is not reached and the label keeps its earlier
    // text.
    report_failure(this, FailedAction::show_church_year,
                   [this] { span_label->setText(church_year_span_text(year_spin->value())); });
}

}  // namespace harnoly::ui
