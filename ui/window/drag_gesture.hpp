// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The gesture both event drags share (the month grid's and the week's):
// a left press on something that can be dragged arms it; moving past the
// drag distance starts the drag (a closed hand, Esc watched wherever the
// keyboard is); a release drops it; Esc cancels. What is pressed, where it
// would land and what a drop does are the subclass's.
#pragma once

#include <QObject>
#include <QPoint>

class QFrame;
class QString;
class QWidget;

namespace harnoly::ui {

class DragGesture : public QObject {
    Q_OBJECT
public:
    // A drag cut short by the window closing gives the cursor back.
    ~DragGesture() override;

    bool dragging() const { return _dragging; }

protected:
    explicit DragGesture(QObject* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;

    // The hidden frame that shows where a drag would land, over `parent`.
    static QFrame* new_marker(QWidget* parent, const QString& name);

    // Whether `watched` is one of the widgets the drag starts from and lands on.
    virtual bool watches(const QObject* watched) const = 0;
    // A left press at `pos` in `widget`: takes what is under it, false when
    // nothing there can be dragged.
    virtual bool grab(QWidget* widget, QPoint pos) = 0;
    // The mouse at `global` during the drag.
    virtual void follow(QPoint global) = 0;
    // Released at `global` after the drag: reads where it landed, calls
    // cancel() and only then tells anyone, so that they see the drag ended.
    virtual void drop(QPoint global) = 0;
    // Forgets what was grabbed and hides the markers.
    virtual void forget() = 0;

    // Ends the drag (or the press): the cursor and the keys given back.
    void cancel();

private:
    void _press(QWidget* widget, QPoint pos);
    void _move(QPoint global);
    void _end_drag();

    QPoint _press_pos;
    bool _held = false;  // something was grabbed and the button is still down
    bool _dragging = false;
};

}  // namespace harnoly::ui
