// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/window/drag_gesture.hpp"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>

namespace harnoly::ui {

DragGesture::DragGesture(QObject* parent) : QObject(parent) {}

// Not cancel(): that calls forget(), which is pure virtual here, and the subclass's override is
// already gone when this destructor runs.
DragGesture::~DragGesture() { _end_drag(); }

QFrame* DragGesture::new_marker(QWidget* parent, const QString& name) {
    auto* marker = new QFrame(parent);
    marker->setObjectName(name);
    marker->setFrameShape(QFrame::Box);
    marker->setLineWidth(2);
    marker->setAttribute(Qt::WA_TransparentForMouseEvents);
    marker->hide();
    return marker;
}

bool DragGesture::eventFilter(QObject* watched, QEvent* event) {
    // Watching the whole application during a drag is for its keys alone.
    if (event->type() != QEvent::KeyPress && !watches(watched))
        return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (auto* widget = qobject_cast<QWidget*>(watched); widget && mouse->button() == Qt::LeftButton)
                _press(widget, mouse->position().toPoint());
            return false;  // the widget still selects its day
        }
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (_held && mouse->buttons().testFlag(Qt::LeftButton))
                _move(mouse->globalPosition().toPoint());
            // Moves are swallowed only once the drag has begun; before that the widget still gets
            // them.
            return _dragging;
        }
        case QEvent::MouseButtonRelease: {
            // Read before drop(), whose cancel() clears _dragging; the release is swallowed only
            // when it ended a drag.
            const bool was_dragging = _dragging;
            if (was_dragging)
                drop(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            // Also disarms a press that never became a drag. After a drop this is the second
            // cancel(), so forget() has to bear being called twice.
            cancel();
            return was_dragging;
        }
        case QEvent::KeyPress:
            if (_dragging && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
                cancel();
                return true;
            }
            return false;
        default:
            return false;
    }
}

void DragGesture::_press(QWidget* widget, QPoint pos) {
    cancel();
    _held = grab(widget, pos);
    // Global, because _move compares it with global positions.
    _press_pos = widget->mapToGlobal(pos);
}

void DragGesture::_move(QPoint global) {
    if (!_dragging) {
        // The distance is |dx| + |dy|: with a start distance of 10, 6 right and 3 down make 9 and
        // no drag starts. Once dragging, it is not measured again, so moving back to the start
        // does not end the drag.
        if ((global - _press_pos).manhattanLength() < QApplication::startDragDistance())
            return;
        _dragging = true;
        QApplication::setOverrideCursor(Qt::ClosedHandCursor);
        qApp->installEventFilter(this);  // Esc cancels wherever the keyboard is
    }
    follow(global);
}

void DragGesture::cancel() {
    _end_drag();
    _held = false;
    forget();
}

void DragGesture::_end_drag() {
    // The keys first: no event reaches a half-destroyed drag.
    if (_dragging) {
        // Guarded by _dragging, so a repeated call never pops an override cursor that _move did
        // not push.
        qApp->removeEventFilter(this);
        QApplication::restoreOverrideCursor();
    }
    _dragging = false;
}

}  // namespace harnoly::ui
