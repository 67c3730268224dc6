// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/app/typed_note_hook.hpp"

#include "core/system/paths.hpp"

#include <QTextCursor>
#include <QTextEdit>

namespace harnoly::ui {

void type_test_note(QWidget& window) {
    if (paths::is_installed() || !qEnvironmentVariableIsSet("HARNOLY_TEST_TYPED_NOTE"))
        return;
    auto* note = window.findChild<QTextEdit*>(QStringLiteral("note_edit"));
    if (note == nullptr)
        return;
    // Through the cursor, as typing goes: the box counts as edited.
    QTextCursor cursor(note->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(qEnvironmentVariable("HARNOLY_TEST_TYPED_NOTE"));
}

}  // namespace harnoly::ui
