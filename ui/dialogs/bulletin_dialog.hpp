// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Which Sunday's bulletin, in which layout, and where it goes: a printer,
// the preview, or a PDF file.
#pragma once

#include "core/calendar/date.hpp"
#include "ui/dialogs/sheet_printing.hpp"

#include <QDialog>

class QDateEdit;
class QLabel;
class QRadioButton;

namespace harnoly::ui {

class BulletinDialog : public QDialog {
    Q_OBJECT
public:
    enum class Output { print, preview, pdf };

    // Starts on the Sunday on or after `from`.
    explicit BulletinDialog(Date from, QWidget* parent = nullptr);

    SheetChoice choice() const;
    // The button that closed the dialog.
    Output output() const { return _output; }

private:
    void _show_sunday();
    void _add_buttons();

    Output _output = Output::pdf;
    QDateEdit* date_edit = nullptr;
    QLabel* sunday_label = nullptr;
    QRadioButton* a4_btn = nullptr;
    QRadioButton* folded_btn = nullptr;
};

}  // namespace harnoly::ui
