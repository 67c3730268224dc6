// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// When typed text is due to be saved: a moment after typing stops, or at
// once when the box being typed in loses focus.
#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>

class QLineEdit;
class QTextEdit;

namespace harnoly::ui {

class Autosave : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kIdle{1000};

    explicit Autosave(QObject* parent = nullptr);

    // Typing in these boxes starts the wait; program changes made with
    // their signals blocked do not.
    void watch(QTextEdit* box);
    void watch(QLineEdit* box);
    bool pending() const { return _timer.isActive(); }
    // Forgets the wait: the text was saved another way.
    void cancel() { _timer.stop(); }
    // Off, typing never makes a save due (a file that is only read).
    void set_enabled(bool enabled);

signals:
    // Typing began or went on; a save will follow.
    void typed();
    // Save now.
    void due();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _on_typed();

    QTimer _timer;
    bool _enabled = true;
};

}  // namespace harnoly::ui
