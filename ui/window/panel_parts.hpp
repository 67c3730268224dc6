// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Pieces the day panel's sections share: what makes them sections, their
// fonts and the text boxes' typed and loaded text.
#pragma once

#include <QObject>
#include <QString>

#include <string>

class QTextEdit;
class QVBoxLayout;
class QWidget;

namespace harnoly::ui {

class SectionTitle;

// The space between the panel's lines, within a section and between sections.
inline constexpr int kPanelSpacing = 3;

// One section of the day panel. Its lines are widgets of the panel itself,
// made by the section inside `panel` and laid out in the section's column,
// which the panel places in its own (and which then owns it). The section
// belongs to the panel too.
class PanelSection : public QObject {
    Q_OBJECT
public:
    QVBoxLayout* column() const { return _column; }

protected:
    explicit PanelSection(QWidget* panel);
    // Where the lines stand; it carries the section's dialogs and questions.
    QWidget* panel() const { return _panel; }
    // The section's title, placed next in its column.
    SectionTitle* add_title(const QString& key);
    // A click on `title` folds the rest of the column away, or opens it.
    void make_collapsible(SectionTitle* title);

private:
    QWidget* _panel;
    // Spaced as the panel's, with no margins of its own: the lines stand
    // where the panel's column would put them.
    QVBoxLayout* _column;
};

void set_font(QWidget* w, int point_size, bool bold = false);

// Not typing: the autosave does not hear of it.
void fill_box(QTextEdit* box, const QString& text);

// What the box holds, as typed: no-break spaces and line separators stay
// (toPlainText would turn them into spaces and line breaks).
std::string box_text(const QTextEdit* box);

// Typed in since it was filled or last marked saved.
bool edited(const QTextEdit* box);

}  // namespace harnoly::ui
