// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// What a test does as the user: typing into a text box, answering a modal
// dialog (offscreen, an unanswered one would block for ever).
#pragma once

#include <QApplication>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace harnoly::test {

// Appends `typed` to a text box as a user would, so the box counts as edited.
inline void type_into(QTextEdit* box, const QString& typed) {
    QTextCursor cursor = box->textCursor();
    cursor.movePosition(QTextCursor::End);
    box->setTextCursor(cursor);
    box->insertPlainText(typed);
}

// Handles the next modal dialog, a `Dialog`, once it is open; any other
// modal is closed and the test fails.
template <class Dialog>
void answer_modal(std::function<void(Dialog*)> answer) {
    QTimer::singleShot(0, [answer] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            ADD_FAILURE() << "no modal dialog open";
            if (QWidget* other = QApplication::activeModalWidget())
                other->close();
            return;
        }
        answer(dialog);
    });
}

}  // namespace harnoly::test
