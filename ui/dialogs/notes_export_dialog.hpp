// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Which notes and sermons to write out as Markdown, and into which folder.
#pragma once

#include "core/calendar/date.hpp"

#include <QDialog>

#include <filesystem>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace harnoly::ui {

class DateRangeEdit;

class NotesExportDialog : public QDialog {
    Q_OBJECT
public:
    NotesExportDialog(Date from, Date to, QWidget* parent = nullptr);

    Date from() const;
    Date to() const;
    std::filesystem::path folder() const;

    // Closes only on a forward range and a chosen folder; else the problem is shown.
    void accept() override;

private:
    QString _problem() const;
    void _check();
    void _choose_folder();

    DateRangeEdit* range = nullptr;
    QLineEdit* folder_edit = nullptr;
    QLabel* problem_label = nullptr;
    QDialogButtonBox* buttons = nullptr;
};

}  // namespace harnoly::ui
