// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The event dialog's free details box under its caption.
#pragma once

#include "ui/dialogs/event/event_dialog_section.hpp"

class QPlainTextEdit;

namespace harnoly::ui {

class EventDetailsSection : public EventDialogSection {
    Q_OBJECT
public:
    explicit EventDetailsSection(QWidget* parent);

    // As typed, line breaks and all.
    QString details() const;
    void set_details(const QString& details);

private:
    QPlainTextEdit* _edit = nullptr;
};

}  // namespace harnoly::ui
