// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Which sheet to print: the month on screen, or a church year.
#pragma once

#include "ui/dialogs/sheet_printing.hpp"

#include <QDialog>

class QLabel;
class QRadioButton;
class QSpinBox;

namespace harnoly::ui {

class SheetChoiceDialog : public QDialog {
    Q_OBJECT
public:
    // Offers the month `year`-`month` and the church year `church_year`.
    SheetChoiceDialog(int year, int month, int church_year, QWidget* parent = nullptr);

    SheetChoice choice() const;

private:
    void _show_span();

    int _year;
    int _month;
    QRadioButton* month_btn = nullptr;
    QRadioButton* year_btn = nullptr;
    QSpinBox* year_spin = nullptr;
    QLabel* span_label = nullptr;
};

}  // namespace harnoly::ui
