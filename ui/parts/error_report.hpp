// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// How a failed user action is reported: a message box by default.
#pragma once

#include "text/failed_action.hpp"

#include <QString>

#include <exception>
#include <functional>
#include <stdexcept>
#include <utility>

class QWidget;

namespace harnoly::ui {

using ErrorReporter = std::function<void(QWidget* parent, const QString& action, const QString& detail)>;

// Tells the user that `action` failed because of `error`. Call it from the
// catch block of the slot where the action started. After a quit signal
// (quit_request.hpp) the report goes to standard error instead of a box.
void report_error(QWidget* parent, const QString& action, const std::exception& error);

// Runs `work`, the body of a slot. A failure is reported as `action` and
// goes no further: no exception crosses Qt's event loop. True when `work`
// finished.
template <class Work>
bool report_failure(QWidget* parent, FailedAction action, Work&& work) {
    try {
        std::forward<Work>(work)();
        return true;
    } catch (const std::exception& e) {
        report_error(parent, failed_action_text(action), e);
    } catch (...) {
        report_error(parent, failed_action_text(action), std::runtime_error("an unexpected failure"));
    }
    return false;
}

// Replaces the reporter (tests capture reports instead of opening boxes);
// an empty function restores the message box. Returns the previous one.
ErrorReporter set_error_reporter(ErrorReporter reporter);

}  // namespace harnoly::ui
