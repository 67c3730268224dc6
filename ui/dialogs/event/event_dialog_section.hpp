// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// What the event dialog's sections share: the label style and the stacking
// of captions and fields at the dialog's own spacing.
#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace harnoly::ui {

// Between the dialog's rows; the sections keep it inside themselves too, so
// that a section looks as if its rows stood in the dialog.
constexpr int kEventDialogSpacing = 8;

// A plain-text label in the dialog's label style.
QLabel* event_dialog_label(const QString& text, QWidget* parent);

// One part of the event dialog: a caption and its fields, stacked without a
// margin of their own.
class EventDialogSection : public QWidget {
    Q_OBJECT
protected:
    explicit EventDialogSection(QWidget* parent);

    // The caption `key` names, in the current language, as the next row.
    void add_caption(const QString& key);
    QVBoxLayout* rows() const { return _rows; }

private:
    QVBoxLayout* _rows = nullptr;
};

}  // namespace harnoly::ui
