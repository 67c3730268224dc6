// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/window/event_add.hpp"

#include "core/records/events.hpp"
#include "ui/dialogs/event/event_dialog.hpp"
#include "ui/window/event_undo.hpp"

#include <vector>

namespace harnoly::ui {

bool add_event_dialog(QWidget* parent, Date day, const QString& start_time) {
    EventDialog dialog(day, parent);
    if (!start_time.isEmpty())
        dialog.set_start_time(start_time);
    // The callback holds the dialog by reference and is used while exec() runs, when the dialog
    // still exists. dialog.day() is read at storing time, so a day changed in the dialog counts.
    dialog.set_store([&dialog](const database::EventFields& fields) {
        event_undo().run({}, [&] { return std::vector{database::add_event(dialog.day(), fields)}; });
    });
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace harnoly::ui
