// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Ends the event loop once `window` has been painted for the first time.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

class QuitAfterFirstPaint : public QObject {
public:
    explicit QuitAfterFirstPaint(QObject* window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !_seen) {
            _seen = true;
            // Let the children finish this same paint before the loop ends.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool _seen = false;
};
