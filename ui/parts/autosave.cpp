// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/parts/autosave.hpp"

#include <QEvent>
#include <QLineEdit>
#include <QTextEdit>

namespace harnoly::ui {

// Turns typing in the watched boxes into a due signal, sent when the single-shot timer runs out or
// a box loses focus. All boxes share one timer, so typing in one also postpones the save for the
// others.
Autosave::Autosave(QObject* parent) : QObject(parent) {
    _timer.setSingleShot(true);
    _timer.setInterval(kIdle);
    connect(&_timer, &QTimer::timeout, this, &Autosave::due);
}

void Autosave::watch(QTextEdit* box) {
    connect(box, &QTextEdit::textChanged, this, &Autosave::_on_typed);
    box->installEventFilter(this);
}

void Autosave::watch(QLineEdit* box) {
    connect(box, &QLineEdit::textEdited, this, &Autosave::_on_typed);
    box->installEventFilter(this);
}

void Autosave::set_enabled(bool enabled) {
    _enabled = enabled;
    if (!enabled)
        _timer.stop();
}

void Autosave::_on_typed() {
    if (!_enabled)
        return;
    // Starting a running timer begins the full wait again.
    _timer.start();
    emit typed();
}

bool Autosave::eventFilter(QObject* watched, QEvent* event) {
    // Without a running timer nothing is waiting, so merely leaving a box saves nothing.
    if (event->type() == QEvent::FocusOut && _timer.isActive()) {
        _timer.stop();
        emit due();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace harnoly::ui
