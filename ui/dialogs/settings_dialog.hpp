// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Preferences: on a general page the church's name, the denomination file
// and its special Sundays, the lectionary file, the lunar dates and a new
// event's colour; on a page of its own the shared calendar.
// Accepting checks every file with the program's own loaders first; a file
// they refuse keeps the dialog open with their message and changes nothing.
#pragma once

#include <QDialog>

#include <filesystem>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class QTableWidget;

namespace harnoly::ui {

class SharedCalendarPage;

class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    // `lunar_shown`: whether the grid shows lunar dates now.
    SettingsDialog(bool lunar_shown, QWidget* parent = nullptr);

    bool lunar_shown() const;

public slots:
    // Applies and closes, or shows why not and stays open.
    void accept() override;

private:
    void _build_church(QVBoxLayout* layout);
    void _build_denom(QVBoxLayout* layout);
    void _build_lectionary(QVBoxLayout* layout);
    void _build_rest(QVBoxLayout* layout);
    void _build_buttons(QVBoxLayout* layout);
    void _fill_sundays();
    void _add_sunday();
    void _remove_sunday();
    void _choose_denom();
    void _choose_lectionary();
    void _apply();
    void _show_error(const QString& text);

    std::filesystem::path _denom_file;
    std::filesystem::path _lectionary_file;
    bool _sundays_edited = false;
    QLineEdit* _church = nullptr;
    QLabel* _denom_path = nullptr;
    QTableWidget* _sundays = nullptr;
    QLabel* _lectionary_path = nullptr;
    QCheckBox* _lunar = nullptr;
    QComboBox* _colour = nullptr;
    QLabel* _error = nullptr;
    SharedCalendarPage* _shared = nullptr;
};

}  // namespace harnoly::ui
