// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// A text this window is saving was saved elsewhere since it was loaded: the
// dialog shows both and the user chooses what stays.
#pragma once

#include <QDialog>
#include <QString>

namespace harnoly::ui {

class ConflictDialog : public QDialog {
    Q_OBJECT
public:
    enum class Choice { both, mine, stored };

    // `what` names the text ("The note of …"). Closing the dialog without a
    // choice rejects it: nothing is written and the window keeps its text.
    ConflictDialog(const QString& what, const QString& stored, const QString& mine,
                   QWidget* parent = nullptr);

    Choice choice() const { return _choice; }

private:
    void _choose(Choice choice);

    Choice _choice = Choice::both;
};

// Both texts, this window's first, without repeating a text twice.
QString kept_both(const QString& mine, const QString& stored, const QString& separator);

}  // namespace harnoly::ui
