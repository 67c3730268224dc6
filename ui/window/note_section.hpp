// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The day's pastoral note in the day panel.
#pragma once

#include <QString>
#include "ui/window/panel_parts.hpp"

#include <string>

class QLabel;
class QPushButton;
class QTextEdit;
class QWidget;

namespace harnoly::ui {

class Autosave;
class SectionTitle;

// Under the notes section's title: the note box, which takes the panel's
// spare height, and below it the save button with a mark of how the last
// save went.
class NoteSection : public PanelSection {
    Q_OBJECT
public:
    explicit NoteSection(QWidget* panel);

    // Typing in the note starts the autosave's wait.
    void watch_with(Autosave* autosave);
    // The note was typed in since it was filled or marked saved.
    bool edited() const;
    std::string typed() const;
    // Shows `note`, as not typed in.
    void fill(const std::string& note);
    // What is shown is stored.
    void mark_saved();
    // The mark beside the save button: "saving", "saved", "not_saved" or
    // nothing (an empty key); `detail` is its tooltip.
    void show_mark(const QString& key, const QString& detail = {});
    void relabel();
    void restyle();

signals:
    // The save button was pressed.
    void save_asked();

private:
    QString _mark_key;  // what the save mark says
    SectionTitle* _title = nullptr;
    QTextEdit* note_edit = nullptr;
    QPushButton* save_btn = nullptr;
    QLabel* save_status = nullptr;
};

}  // namespace harnoly::ui
