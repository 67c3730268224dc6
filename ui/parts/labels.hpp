// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Small pieces the widgets build their labels from.
#pragma once

#include <QFont>
#include <QLabel>
#include <QString>

namespace harnoly::ui {

// Text from users and data files is never read as markup.
template <class Label = QLabel>
Label* plain_label(const QString& name, QWidget* parent) {
    auto* label = new Label(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

inline QFont point_font(int points, bool bold = false) {
    QFont font;
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

}  // namespace harnoly::ui
