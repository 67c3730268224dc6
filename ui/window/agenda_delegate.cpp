// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/window/agenda_delegate.hpp"

#include "ui/window/agenda_model.hpp"

namespace harnoly::ui {
namespace {

// Adjusts the standard item drawing to the two kinds of row that the model's HeadingRole tells
// apart, with the same indent used in painting and in measuring.
bool is_heading(const QModelIndex& index) { return index.data(AgendaModel::HeadingRole).toBool(); }

}  // namespace

void AgendaDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const {
    // The option arrives const, so the indent is applied to a copy.
    QStyleOptionViewItem shown(option);
    if (!is_heading(index))
        shown.rect.adjust(kEventIndent, 0, 0, 0);
    QStyledItemDelegate::paint(painter, shown, index);
}

QSize AgendaDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // Added to headings and events alike, since the list view assumes uniform item sizes.
    size.rheight() += kRowRoom;
    if (!is_heading(index))
        size.rwidth() += kEventIndent;
    return size;
}

}  // namespace harnoly::ui
