// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Help > About: the version, the licence and the data files in use.
#pragma once

#include <QDialog>

namespace harnoly::ui {

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    // Names the configuration, lectionary and database files the program
    // reads now; the database must be set up.
    explicit AboutDialog(QWidget* parent = nullptr);
};

}  // namespace harnoly::ui
