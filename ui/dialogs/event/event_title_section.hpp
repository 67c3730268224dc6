// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The event dialog's title field under its caption.
#pragma once

#include "ui/dialogs/event/event_dialog_section.hpp"

class QLineEdit;

namespace harnoly::ui {

class EventTitleSection : public EventDialogSection {
    Q_OBJECT
public:
    explicit EventTitleSection(QWidget* parent);

    // The typed title without leading and trailing Unicode white space.
    QString title() const;
    void set_title(const QString& title);

private:
    QLineEdit* _edit = nullptr;
};

}  // namespace harnoly::ui
