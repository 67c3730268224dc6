// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The event dialog's repeat section.
#include "ui/dialogs/event/event_repeat_section.hpp"

#include "ui/dialogs/event/repeat_chooser.hpp"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace harnoly::ui {

// Puts a RepeatChooser under a caption and forwards the rule and the start date to it unchanged,
// so the section keeps no repeat state of its own.
EventRepeatSection::EventRepeatSection(Date start, QWidget* parent) : EventDialogSection(parent) {
    add_caption(u"dlg_repeat"_s);
    _chooser = new RepeatChooser(start, this);
    _chooser->setObjectName(u"repeat_chooser"_s);
    rows()->addWidget(_chooser);
}

// The chooser reads the rule against the start it holds at that moment, so a new start has to be
// set first.
void EventRepeatSection::set_rule(const std::string& rule, bool timed) { _chooser->set_rule(rule, timed); }

std::string EventRepeatSection::rule(bool timed) const { return _chooser->rule(timed); }

void EventRepeatSection::set_start(Date start) { _chooser->set_start(start); }

}  // namespace harnoly::ui
