// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// At start, the text a quit could not save (core/records/drafts.hpp) is
// offered back in the conflict dialog, against what the records hold now.
#pragma once

class QWidget;

namespace harnoly::ui {

// Offers each draft of the open records in turn. The text the user keeps
// (this draft, the stored one, or both) is stored; a draft whose dialog is
// closed without a choice, whose save fails or that a quit interrupts stays
// for the next start, and one equal to the stored text goes silently. A
// failure is reported and leaves the drafts file as it was. True when a
// text was written.
bool offer_drafts(QWidget* parent);

}  // namespace harnoly::ui
