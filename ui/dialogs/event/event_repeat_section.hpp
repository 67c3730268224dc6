// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The event dialog's repeat choices under their caption.
#pragma once

#include "core/calendar/date.hpp"
#include "ui/dialogs/event/event_dialog_section.hpp"

#include <string>

namespace harnoly::ui {

class RepeatChooser;

class EventRepeatSection : public EventDialogSection {
    Q_OBJECT
public:
    // `start` is the event's date, which the choices are worded from.
    EventRepeatSection(Date start, QWidget* parent);

    // See RepeatChooser::set_rule and RepeatChooser::rule.
    void set_rule(const std::string& rule, bool timed);
    std::string rule(bool timed) const;
    void set_start(Date start);

private:
    RepeatChooser* _chooser = nullptr;
};

}  // namespace harnoly::ui
