// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The event dialog's box that puts the event on the congregation's public
// calendar, with a line saying what of it the congregation sees.
#pragma once

#include "ui/dialogs/event/event_dialog_section.hpp"

class QCheckBox;

namespace harnoly::ui {

class EventPublicSection : public EventDialogSection {
    Q_OBJECT
public:
    explicit EventPublicSection(QWidget* parent);

    bool is_public() const;
    void set_public(bool is_public);

private:
    QCheckBox* _box = nullptr;
};

}  // namespace harnoly::ui
