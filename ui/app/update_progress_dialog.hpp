// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The window shown while the records file is brought up to date at start:
// what is happening, and a bar of how far it has come. It cannot be
// cancelled: each step is one transaction, and the calendar needs the file.
#pragma once

#include "core/records/database.hpp"

#include <QDialog>

#include <filesystem>

class QLabel;
class QProgressBar;

namespace harnoly::ui {

class UpdateProgressDialog : public QDialog {
    Q_OBJECT
public:
    explicit UpdateProgressDialog(std::filesystem::path records, QWidget* parent = nullptr);

    void show_progress(const database::UpdateProgress& progress);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::filesystem::path _records;
    QLabel* _text = nullptr;
    QProgressBar* _bar = nullptr;
};

}  // namespace harnoly::ui
