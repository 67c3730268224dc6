// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/parts/ask.hpp"

#include "ui/parts/quit_request.hpp"

#include <QMessageBox>
#include <QPushButton>

#include <utility>

namespace harnoly::ui {
namespace {

// Puts a question with a list of answers to the user and returns the index of the chosen one, or
// -1 for the last, which stands for declining. A replacement set through set_asker answers instead
// of the message box.
Asker& asker() {
    static Asker current;
    return current;
}

int ask_in_box(QWidget* parent, const QString& question, const QStringList& answers) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Harnoly"), question, QMessageBox::NoButton,
                    parent);
    box.setTextFormat(Qt::PlainText);  // the question quotes the user's title
    QList<QAbstractButton*> buttons;
    for (qsizetype i = 0; i < answers.size(); ++i) {
        // Of three answers, the first two return 0 and 1, and the third returns -1.
        const bool last = i + 1 == answers.size();
        buttons << box.addButton(answers[i], last ? QMessageBox::RejectRole : QMessageBox::AcceptRole);
    }
    // Escape then counts as the last answer. last() must not be called on an empty list.
    if (!buttons.isEmpty())
        box.setEscapeButton(buttons.last());
    box.exec();
    // Looked up in the list kept here, since the box may order its buttons by role.
    const qsizetype chosen = buttons.indexOf(box.clickedButton());
    return chosen + 1 == answers.size() ? -1 : static_cast<int>(chosen);
}

}  // namespace

int ask(QWidget* parent, const QString& question, const QStringList& answers) {
    // Nobody is there to answer once the program is told to end.
    if (quit::requested())
        return -1;
    return asker() ? asker()(parent, question, answers) : ask_in_box(parent, question, answers);
}

Asker set_asker(Asker replacement) { return std::exchange(asker(), std::move(replacement)); }

}  // namespace harnoly::ui
