// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// How a failed user action is reported: a message box by default.
#pragma once

#include <QString>

#include <exception>
#include <functional>

class QWidget;

namespace harnoly::ui {

using ErrorReporter = std::function<void(QWidget* parent, const QString& action, const QString& detail)>;

// Tells the user that `action` failed because of `error`. Call it from the
// catch block of the slot where the action started.
void report_error(QWidget* parent, const QString& action, const std::exception& error);

// Replaces the reporter (tests capture reports instead of opening boxes);
// an empty function restores the message box. Returns the previous one.
ErrorReporter set_error_reporter(ErrorReporter reporter);

}  // namespace harnoly::ui
