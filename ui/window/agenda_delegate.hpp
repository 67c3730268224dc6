// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Draws the agenda's rows: a day's heading across the whole width with some
// room above it, its events indented under it.
#pragma once

#include <QStyledItemDelegate>

namespace harnoly::ui {

class AgendaDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // How far an event stands in from its day's heading.
    static constexpr int kEventIndent = 28;
    // The extra height of a heading.
    static constexpr int kHeadingRoom = 10;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace harnoly::ui
