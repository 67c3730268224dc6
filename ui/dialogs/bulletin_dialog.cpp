// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/dialogs/bulletin_dialog.hpp"

#include "print/bulletin_content.hpp"
#include "text/day_summary.hpp"
#include "text/lang.hpp"
#include "text/qt_date.hpp"
#include "ui/parts/error_report.hpp"
#include "ui/parts/sheets.hpp"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace harnoly::ui {

// Lets the user pick a date, one of two layouts and an output, and hands the result back through
// choice() and output(). The date need not be a Sunday: print::bulletin_sunday turns it into one
// both for the label and for choice(), so the Sunday named on screen is the one returned. The
// caller should read output() only after the dialog was accepted, since until then it holds its
// initial value.
BulletinDialog::BulletinDialog(Date from, QWidget* parent) : QDialog(parent) {
    setWindowTitle(lang::t(u"bulletin_dialog_title"_s));
    setStyleSheet(theme::sheets::dialog());
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    date_edit = new QDateEdit(to_qdate(from), this);
    date_edit->setObjectName(u"bulletin_date"_s);
    date_edit->setDisplayFormat(u"yyyy-MM-dd"_s);
    // The last Sunday with a next one inside year 9999.
    date_edit->setDateRange(QDate(date::kMinYear, 1, 1), QDate(date::kMaxYear, 12, 19));
    date_edit->setCalendarPopup(true);
    form->addRow(lang::t(u"bulletin_from"_s), date_edit);
    layout->addLayout(form);
    sunday_label = new QLabel(this);
    sunday_label->setObjectName(u"bulletin_sunday"_s);
    sunday_label->setTextFormat(Qt::PlainText);
    layout->addWidget(sunday_label);
    a4_btn = new QRadioButton(lang::t(u"bulletin_a4"_s), this);
    a4_btn->setObjectName(u"bulletin_a4"_s);
    // Radio buttons with the same parent exclude each other, so one of the two is checked from
    // here on and choice() needs to ask only folded_btn.
    a4_btn->setChecked(true);
    layout->addWidget(a4_btn);
    folded_btn = new QRadioButton(lang::t(u"bulletin_folded"_s), this);
    folded_btn->setObjectName(u"bulletin_folded"_s);
    layout->addWidget(folded_btn);
    // Appends to layout(), so it must come after the layout is set and the rows above are added.
    _add_buttons();
    connect(date_edit, &QDateEdit::dateChanged, this, &BulletinDialog::_show_sunday);
    // No date change has been signalled since the connection was made, so the first Sunday is
    // shown by hand.
    _show_sunday();
}

void BulletinDialog::_add_buttons() {
    auto* buttons = new QDialogButtonBox(this);
    buttons->setObjectName(u"bulletin_buttons"_s);
    // Each key serves both as the button's translation key and as the end of its object name:
    // "act_print" gives "bulletin_act_print".
    const std::pair<const char*, Output> outputs[] = {
        {"act_print", Output::print}, {"act_preview", Output::preview}, {"act_save_pdf", Output::pdf}};
    for (const auto& [key, output] : outputs) {
        QPushButton* button =
            buttons->addButton(lang::t(QString::fromLatin1(key)), QDialogButtonBox::AcceptRole);
        button->setObjectName(u"bulletin_"_s + QString::fromLatin1(key));
        connect(button, &QPushButton::clicked, this, [this, output] {
            // Stored before accept(), which closes the dialog and lets the caller read output().
            _output = output;
            accept();
        });
    }
    buttons->addButton(lang::t(u"dlg_cancel"_s), QDialogButtonBox::RejectRole);
    // Only rejected is connected: the accepting buttons close the dialog through their own
    // handlers, which know the output.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout()->addWidget(buttons);
}

SheetChoice BulletinDialog::choice() const {
    return {.kind = SheetChoice::Kind::bulletin,
            .year = 0,
            .month = 0,
            .sunday = print::bulletin_sunday(from_qdate(date_edit->date())),
            .folded = folded_btn->isChecked()};
}

void BulletinDialog::_show_sunday() {
    // The label is written last, so a failure while working out the Sunday or its name is reported
    // and leaves the previous text standing.
    report_failure(this, FailedAction::show_church_year, [this] {
        const Date sunday = print::bulletin_sunday(from_qdate(date_edit->date()));
        const DaySummary day = summarize_day(sunday, false);
        sunday_label->setText(
            lang::t(u"bulletin_for"_s, {{u"date"_s, lang::fmt_date(sunday)}, {u"name"_s, day.special}}));
    });
}

}  // namespace harnoly::ui
