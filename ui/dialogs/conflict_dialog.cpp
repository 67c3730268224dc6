// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/dialogs/conflict_dialog.hpp"

#include "text/lang.hpp"
#include "ui/parts/labels.hpp"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace harnoly::ui {
namespace {

// Puts two versions of a text side by side, read-only, and records which of them the user wants to
// keep. text_column builds each side, with this window's text on the left and the stored one on
// the right. Each of the three buttons ends in _choose, which notes the choice and accepts the
// dialog. The dialog changes neither text; a caller that gets Choice::both can join them with
// kept_both.
QWidget* text_column(const QString& name, const QString& heading, const QString& text, QWidget* parent) {
    auto* column = new QWidget(parent);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = plain_label(name + u"_lbl"_s, column);
    label->setText(heading);
    layout->addWidget(label);
    auto* box = new QPlainTextEdit(column);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setPlainText(text);
    layout->addWidget(box);
    return column;
}

}  // namespace

ConflictDialog::ConflictDialog(const QString& what, const QString& stored, const QString& mine,
                               QWidget* parent)
    : QDialog(parent) {
    setObjectName(u"ConflictDialog"_s);
    setWindowTitle(lang::t(u"conflict_title"_s));
    setMinimumWidth(560);

    auto* layout = new QVBoxLayout(this);
    auto* question = plain_label(u"question_lbl"_s, this);
    question->setText(lang::t(u"conflict_question"_s, {{u"what"_s, what}}));
    question->setWordWrap(true);
    layout->addWidget(question);
    auto* texts = new QHBoxLayout;
    texts->addWidget(text_column(u"mine_text"_s, lang::t(u"conflict_mine"_s), mine, this));
    texts->addWidget(text_column(u"stored_text"_s, lang::t(u"conflict_stored"_s), stored, this));
    layout->addLayout(texts);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    const struct {
        const char16_t* name;
        const char16_t* key;
        Choice choice;
    } kButtons[] = {
        {u"keep_both_btn", u"keep_both", Choice::both},
        {u"keep_mine_btn", u"keep_mine", Choice::mine},
        {u"keep_stored_btn", u"keep_stored", Choice::stored},
    };
    for (const auto& b : kButtons) {
        auto* button = new QPushButton(lang::t(QString::fromUtf16(b.key)), this);
        button->setObjectName(QString::fromUtf16(b.name));
        // Buttons in a dialog are auto-default unless told otherwise, and a focused one would then
        // take Enter. Only the button that keeps both texts may, so Enter cannot drop either
        // version.
        button->setAutoDefault(b.choice == Choice::both);
        button->setDefault(b.choice == Choice::both);
        // Copied for the lambda, since `b` refers to an array that is gone once the constructor
        // returns.
        const Choice choice = b.choice;
        connect(button, &QPushButton::clicked, this, [this, choice] { _choose(choice); });
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
}

void ConflictDialog::_choose(Choice choice) {
    // Set before accept(), so the choice is in place when the accepted dialog reports back.
    // choice() also reads `both` after a rejection, so the dialog's result must be looked at
    // first.
    _choice = choice;
    accept();
}

// Equal texts give one copy and an empty side gives the other text alone, without a separator;
// only two different, non-empty texts are joined. With "\n" between them, "A" and "B" become
// "A\nB".
QString kept_both(const QString& mine, const QString& stored, const QString& separator) {
    if (stored.isEmpty() || stored == mine)
        return mine;
    if (mine.isEmpty())
        return stored;
    return mine + separator + stored;
}

}  // namespace harnoly::ui
