// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Up to which minute the alerts were shown, kept in the records (table
// alert_checks, one row), so that a start shows once what fell due while the
// program was closed. Minutes are the records' wall clock, as event times are.
#pragma once

#include "core/calendar/date.hpp"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace harnoly::database {

using LocalMinute = std::chrono::local_time<std::chrono::minutes>;

// `d` at "HH:MM" `time`; 00:00 for an empty time; no value for a time that is
// not "HH:MM".
std::optional<LocalMinute> minute_of(Date d, std::string_view time);

// "YYYY-MM-DDTHH:MM" and back; no value for any other text.
std::string minute_text(LocalMinute minute);
std::optional<LocalMinute> minute_from_text(std::string_view text);

// No value before alerts were first looked at, or when the stored text is unreadable.
std::optional<LocalMinute> alerts_checked_until();
void set_alerts_checked_until(LocalMinute minute);

}  // namespace harnoly::database
