// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/parts/section_title.hpp"

#include "text/lang.hpp"
#include "ui/parts/restyle.hpp"
#include "ui/parts/sheets.hpp"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace harnoly::ui {

SectionTitle::SectionTitle(const QString& key, QWidget* parent) : QLabel(parent), _key(key) {
    // The sheet from `section_title()` selects "QLabel#SectionTitle", so under another object name
    // none of its rules would apply.
    setObjectName(QStringLiteral("SectionTitle"));
    setTextFormat(Qt::PlainText);
    relabel();
    restyle();
}

void SectionTitle::relabel() { set_text(this, lang::t(_key)); }

// Focus comes by Tab only, not by a click. The repaint is needed because `paintEvent` draws the
// mark only once the flag is set.
void SectionTitle::make_collapsible() {
    _collapsible = true;
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    update();
}

// Without effect on a title that does not fold or is already in that state, so a slot of
// `open_changed` may call back with the same value without looping.
void SectionTitle::set_open(bool open) {
    if (!_collapsible || open == _open)
        return;
    // Set before the signal goes out, so a slot that asks `is_open()` gets the new state.
    _open = open;
    update();
    emit open_changed(open);
}

// The mark at the right end, in the title's colour: the text stays the section's name.
void SectionTitle::paintEvent(QPaintEvent* event) {
    // The label paints first, so its background cannot cover the mark.
    QLabel::paintEvent(event);
    if (!_collapsible)
        return;
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(contentsRect().adjusted(0, 0, -4, 0), Qt::AlignRight | Qt::AlignVCenter,
                     _open ? QStringLiteral("▾") : QStringLiteral("▸"));
}

void SectionTitle::mouseReleaseEvent(QMouseEvent* event) {
    if (_collapsible && event->button() == Qt::LeftButton) {
        set_open(!_open);
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void SectionTitle::keyPressEvent(QKeyEvent* event) {
    // Return is used up here along with Space; other keys go on to the label.
    if (_collapsible && (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return)) {
        set_open(!_open);
        return;
    }
    QLabel::keyPressEvent(event);
}

void SectionTitle::restyle() { set_style(this, theme::sheets::section_title()); }

}  // namespace harnoly::ui
