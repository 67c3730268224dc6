// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Questions put to the user before an action that changes records.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace harnoly::ui {

// Answers a question with the index of the chosen answer, or -1 when it was
// dismissed. The last answer is the one that does nothing (cancel). After a
// quit signal (quit_request.hpp), -1 without asking.
using Asker = std::function<int(QWidget* parent, const QString& question, const QStringList& answers)>;

int ask(QWidget* parent, const QString& question, const QStringList& answers);

// Replaces the asker (tests answer for the user); an empty function restores
// the message box. Returns the previous one.
Asker set_asker(Asker asker);

}  // namespace harnoly::ui
