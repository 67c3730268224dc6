// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The event dialog's place field under its caption.
#pragma once

#include "ui/dialogs/event/event_dialog_section.hpp"

class QLineEdit;

namespace harnoly::ui {

class EventPlaceSection : public EventDialogSection {
    Q_OBJECT
public:
    explicit EventPlaceSection(QWidget* parent);

    // Without leading and trailing white space.
    QString place() const;
    void set_place(const QString& place);

private:
    QLineEdit* _edit = nullptr;
};

}  // namespace harnoly::ui
