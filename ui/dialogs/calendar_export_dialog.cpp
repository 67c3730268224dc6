// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/dialogs/calendar_export_dialog.hpp"

#include "text/lang.hpp"
#include "ui/parts/date_range_edit.hpp"
#include "ui/parts/dialog_parts.hpp"
#include "ui/parts/sheets.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace harnoly::ui {

// Lets the user choose a date range, the kinds of content and a language for an export, and hands
// these back through getters once accepted. Every change of the range or of a check box runs
// _check, which passes the text from _problem to the shared label and button box. The signals are
// connected last because _check needs the label and the buttons to exist, and the closing call
// brings both in line with the starting values. Writing the export itself is left to the caller.
CalendarExportDialog::CalendarExportDialog(Date from, Date to, QWidget* parent) : QDialog(parent) {
    setWindowTitle(lang::t(u"ics_title"_s));
    setStyleSheet(theme::sheets::dialog());
    auto* layout = new QVBoxLayout(this);
    range = new DateRangeEdit(from, to, this);
    range->setObjectName(u"ics_range"_s);
    layout->addWidget(range);

    church_year_box = new QCheckBox(lang::t(u"ics_church_year"_s), this);
    church_year_box->setObjectName(u"ics_church_year"_s);
    church_year_box->setChecked(true);
    layout->addWidget(church_year_box);
    events_box = new QCheckBox(lang::t(u"ics_events"_s), this);
    events_box->setObjectName(u"ics_events"_s);
    events_box->setChecked(true);
    layout->addWidget(events_box);

    auto* form = new QFormLayout;
    language_box = new QComboBox(this);
    language_box->setObjectName(u"ics_lang"_s);
    language_box->addItem(lang::t(u"ics_lang_ko"_s));
    language_box->addItem(lang::t(u"ics_lang_en"_s));
    // Index 0 is Korean and 1 is English, in the order of the addItem calls; language() depends on
    // the same order.
    language_box->setCurrentIndex(lang::is_en() ? 1 : 0);
    form->addRow(lang::t(u"ics_lang"_s), language_box);
    layout->addLayout(form);

    problem_label = make_problem_label(this, u"ics_problem"_s);
    layout->addWidget(problem_label);

    buttons = make_ok_cancel(this, u"ics_buttons"_s);
    layout->addWidget(buttons);

    connect(range, &DateRangeEdit::changed, this, &CalendarExportDialog::_check);
    connect(church_year_box, &QCheckBox::toggled, this, &CalendarExportDialog::_check);
    connect(events_box, &QCheckBox::toggled, this, &CalendarExportDialog::_check);
    _check();
}

Date CalendarExportDialog::from() const { return range->from(); }

Date CalendarExportDialog::to() const { return range->to(); }

bool CalendarExportDialog::church_year() const { return church_year_box->isChecked(); }

bool CalendarExportDialog::events() const { return events_box->isChecked(); }

names::Lang CalendarExportDialog::language() const {
    return language_box->currentIndex() == 1 ? names::Lang::en : names::Lang::ko;
}

// Gives one problem at a time, the range first: a reversed range with both boxes cleared reports
// only the range until it is put right.
QString CalendarExportDialog::_problem() const {
    if (range->reversed())
        return lang::t(u"err_range_reversed"_s);
    if (!church_year() && !events())
        return lang::t(u"err_nothing_chosen"_s);
    return {};
}

void CalendarExportDialog::_check() { show_problem(problem_label, buttons, _problem()); }

// Checks again at the moment of closing, whatever led here; with a problem the base accept is not
// called, so the dialog stays open with the choices intact.
void CalendarExportDialog::accept() {
    _check();
    if (_problem().isEmpty())
        QDialog::accept();
}

}  // namespace harnoly::ui
