// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// A Sunday's announcements (교회 소식) in the day panel, printed on its bulletin.
#pragma once

#include "ui/window/panel_parts.hpp"

#include <string>

class QTextEdit;
class QWidget;

namespace harnoly::ui {

class Autosave;
class SectionTitle;

// Under its title, a box for the announcements. Only a Sunday has them:
// on other days the section is hidden and holds nothing.
class AnnouncementsSection : public PanelSection {
    Q_OBJECT
public:
    explicit AnnouncementsSection(QWidget* panel);

    // Typing in the box starts the autosave's wait.
    void watch_with(Autosave* autosave);
    // Shown for a Sunday, hidden otherwise.
    void set_shown(bool shown);
    bool shown() const { return _shown; }
    // Typed in since it was filled or marked saved (never while hidden).
    bool edited() const;
    std::string typed() const;
    // Shows `text`, as not typed in.
    void fill(const std::string& text);
    void mark_saved();
    void relabel();
    void restyle();

private:
    bool _shown = false;
    SectionTitle* _title = nullptr;
    QTextEdit* announcements_edit = nullptr;
};

}  // namespace harnoly::ui
