// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The event dialog's colour: a row of swatches and a button to the full
// colour chooser, which wears the colour of the moment.
#pragma once

#include "ui/dialogs/event/event_dialog_section.hpp"

#include <QColor>

#include <functional>

class QButtonGroup;
class QLayout;
class QPushButton;

namespace harnoly::ui {

class EventColourSection : public EventDialogSection {
    Q_OBJECT
public:
    // Answers the colour chooser: an invalid colour means it was cancelled.
    using Chooser = std::function<QColor(QWidget* parent, const QColor& initial)>;

    // Starts on `hex`, "#rrggbb".
    EventColourSection(const QString& hex, QWidget* parent);

    // The colour of the moment as "#rrggbb": as given, a swatch's, or the chooser's.
    QString color() const { return _color; }

    // Replaces the colour chooser; an empty function restores QColorDialog.
    // Returns the previous one.
    static Chooser set_chooser(Chooser chooser);

private:
    void _add_swatches(QLayout* row);
    void _pick_color();
    void _set_color(const QString& hex);

    QString _color;
    QPushButton* _button = nullptr;
    QButtonGroup* _swatches = nullptr;
};

}  // namespace harnoly::ui
