// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// What the small command dialogs share: OK and Cancel, and a line saying
// why OK cannot be pressed yet.
#pragma once

#include <QString>

class QDialog;
class QDialogButtonBox;
class QLabel;

namespace harnoly::ui {

// OK and Cancel wired to the dialog's accept() and reject(), Cancel in the current language.
QDialogButtonBox* make_ok_cancel(QDialog* dialog, const QString& name);

// A plain-text, wrapping line for `show_problem`.
QLabel* make_problem_label(QDialog* dialog, const QString& name);

// Shows `problem` in `label` and lets OK through only when there is none.
void show_problem(QLabel* label, QDialogButtonBox* buttons, const QString& problem);

}  // namespace harnoly::ui
