// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/parts/dialog_parts.hpp"

#include "text/lang.hpp"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>

namespace harnoly::ui {

// Builds the button row and the problem line of a dialog, both owned by it as their parent.
// show_problem() then ties the two together: whether the problem text is empty decides both if the
// line is seen and if OK can be pressed.
QDialogButtonBox* make_ok_cancel(QDialog* dialog, const QString& name) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->setObjectName(name);
    buttons->button(QDialogButtonBox::Cancel)->setText(lang::t(QStringLiteral("dlg_cancel")));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

QLabel* make_problem_label(QDialog* dialog, const QString& name) {
    auto* label = new QLabel(dialog);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

void show_problem(QLabel* label, QDialogButtonBox* buttons, const QString& problem) {
    label->setText(problem);
    label->setVisible(!problem.isEmpty());
    // The row must contain an OK button, as make_ok_cancel() gives it; button() returns null for
    // one that was not added.
    buttons->button(QDialogButtonBox::Ok)->setEnabled(problem.isEmpty());
}

}  // namespace harnoly::ui
