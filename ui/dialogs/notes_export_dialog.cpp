// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/dialogs/notes_export_dialog.hpp"

#include "text/lang.hpp"
#include "ui/parts/date_range_edit.hpp"
#include "ui/parts/dialog_parts.hpp"
#include "ui/parts/file_chooser.hpp"
#include "ui/parts/sheets.hpp"

#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace harnoly::ui {

// Collects a date range and a target folder, and lets the dialog close with OK only when both can
// be used. Each change to the range or the folder text runs _check, which passes the current
// _problem text to show_problem along with the label and the buttons. The getters read the widgets
// directly, so there is no second copy of the answers to keep in step.
NotesExportDialog::NotesExportDialog(Date from, Date to, QWidget* parent) : QDialog(parent) {
    setWindowTitle(lang::t(u"notes_title"_s));
    setStyleSheet(theme::sheets::dialog());
    auto* layout = new QVBoxLayout(this);
    range = new DateRangeEdit(from, to, this);
    range->setObjectName(u"notes_range"_s);
    layout->addWidget(range);

    auto* folder_row = new QHBoxLayout;
    folder_edit = new QLineEdit(this);
    folder_edit->setObjectName(u"notes_folder"_s);
    folder_row->addWidget(folder_edit, 1);
    auto* choose_btn = new QPushButton(lang::t(u"notes_choose"_s), this);
    choose_btn->setObjectName(u"notes_choose"_s);
    folder_row->addWidget(choose_btn);
    auto* form = new QFormLayout;
    form->addRow(lang::t(u"notes_folder"_s), folder_row);
    layout->addLayout(form);

    problem_label = make_problem_label(this, u"notes_problem"_s);
    layout->addWidget(problem_label);

    buttons = make_ok_cancel(this, u"notes_buttons"_s);
    layout->addWidget(buttons);

    connect(choose_btn, &QPushButton::clicked, this, &NotesExportDialog::_choose_folder);
    connect(range, &DateRangeEdit::changed, this, &NotesExportDialog::_check);
    connect(folder_edit, &QLineEdit::textChanged, this, &NotesExportDialog::_check);
    // No change signal has fired yet, so the first check is made by hand. The folder box starts
    // empty, so there is a problem to show from the start.
    _check();
}

Date NotesExportDialog::from() const { return range->from(); }

Date NotesExportDialog::to() const { return range->to(); }

std::filesystem::path NotesExportDialog::folder() const {
    // Trimmed just as in _problem, so the folder that was checked is the folder returned. UTF-16
    // carries Korean names over without going through a narrow encoding.
    return std::filesystem::path(folder_edit->text().trimmed().toStdU16String());
}

// Reports one problem at a time, the reversed range before the folder; an empty text means there
// is none. A folder of spaces only counts as no folder.
QString NotesExportDialog::_problem() const {
    if (range->reversed())
        return lang::t(u"err_range_reversed"_s);
    if (folder_edit->text().trimmed().isEmpty())
        return lang::t(u"err_no_folder"_s);
    return {};
}

void NotesExportDialog::_check() { show_problem(problem_label, buttons, _problem()); }

void NotesExportDialog::_choose_folder() {
    const QString chosen =
        choose_file(this, FileChoice::folder, lang::t(u"notes_folder"_s), folder_edit->text().trimmed());
    // An empty answer keeps the folder already typed. A new text fires textChanged, which runs
    // _check, so no call is needed here.
    if (!chosen.isEmpty())
        folder_edit->setText(QDir::toNativeSeparators(chosen));
}

void NotesExportDialog::accept() {
    _check();
    if (_problem().isEmpty())
        QDialog::accept();
}

}  // namespace harnoly::ui
