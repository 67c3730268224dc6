// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Draws the agenda's rows: a day's heading across the whole width, its
// events indented under it. Every row is as tall as the others, so that the
// list lays out thousands of rows without measuring each.
#pragma once

#include <QStyledItemDelegate>

namespace harnoly::ui {

class AgendaDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // How far an event stands in from its day's heading.
    static constexpr int kEventIndent = 28;
    // Above and below a row's text, to keep a heading clear of its neighbours.
    static constexpr int kRowRoom = 8;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace harnoly::ui
