// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Keys go back to the month grid when a dialog of the window closes, so
// that Page Down and the arrows work without a click on the grid first.
#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace harnoly::ui {

class FocusReturn : public QObject {
    Q_OBJECT
public:
    // Watches the dialogs of `window` for as long as `window` lives; `grid`
    // takes the focus when one closes, unless the window's focus was in a
    // box being typed into.
    FocusReturn(QWidget* window, QWidget* grid);
    ~FocusReturn() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* _window;
    QPointer<QWidget> _grid;
};

}  // namespace harnoly::ui
