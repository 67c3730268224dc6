// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The preaching history as the panel and harnoly-cli say it: the day's
// readings looked up the same way, and the names of days and books in the
// current language.
#pragma once

#include "core/calendar/date.hpp"
#include "core/records/preaching_history.hpp"

#include <QString>

#include <vector>

namespace harnoly::ui {

// The sermons before on d's readings; the shared passages only when the
// denomination follows the RCL and the readings are available.
std::vector<history::Entry> history_of(Date d, bool use_rcl);

// The name of the Sunday or feast on `d` (or of the readings it reads).
QString day_name_of(Date d);

// A passage with its book named in the current language: "요한복음 20:11-18" / "John 20:11-18".
QString passage_label(const scripture::Passage& p);

// A book's name in the current language.
QString book_name(int book);

// Why the entry is listed, in the current language.
QString reason_label(const history::Entry& entry);

}  // namespace harnoly::ui
