// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The day's sermon in the day panel.
#pragma once

#include "core/records/database.hpp"
#include "ui/window/panel_parts.hpp"

class QLineEdit;
class QTextEdit;
class QWidget;

namespace harnoly::ui {

class Autosave;
class SectionTitle;

// Under the sermon section's title: a line for the sermon's title and a box
// for its text. The two load and save together.
class SermonSection : public PanelSection {
    Q_OBJECT
public:
    explicit SermonSection(QWidget* panel);

    // Typing in the title or the text starts the autosave's wait.
    void watch_with(Autosave* autosave);
    // The title or the text was typed in since they were filled or marked saved.
    bool edited() const;
    database::Sermon typed() const;
    // Shows `sermon`, as not typed in.
    void fill(const database::Sermon& sermon);
    // What is shown is stored.
    void mark_saved();
    void relabel();
    void restyle();

private:
    SectionTitle* _title = nullptr;
    QLineEdit* sermon_title_edit = nullptr;
    QTextEdit* sermon_edit = nullptr;
};

}  // namespace harnoly::ui
