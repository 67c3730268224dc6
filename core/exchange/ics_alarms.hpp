// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// An event's alerts as VALARM components and back. Written: ACTION:DISPLAY
// with a TRIGGER relative to the start. Read: DISPLAY and AUDIO alarms (a
// sound is a reminder too) become alerts; a trigger related to the end is
// moved by the event's length, and one at a set moment (VALUE=DATE-TIME)
// becomes that many minutes before the start, which a series then keeps for
// each of its dates. Everything else is counted as not kept.
#pragma once

#include "core/records/alert_checks.hpp"

#include <libical/ical.h>

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace harnoly::ics {

// A VALARM per alert into `event`. DISPLAY needs a DESCRIPTION; it is the
// same for every event rather than its title, so that a renamed event's
// alarms stay as they were for the shared calendar's merge.
void add_alarms(icalcomponent* event, const std::vector<int>& alerts);

// When the event read starts and ends, on the records' wall clock; `zone`
// (the records' zone) turns a trigger at a UTC moment into that clock, a
// null zone keeps it as written.
struct AlarmFrame {
    database::LocalMinute start;
    database::LocalMinute end;
    icaltimezone* zone = nullptr;
};

struct AlarmsRead {
    std::vector<int> alerts;  // sorted_alerts order, at most kMaxAlerts
    // "VALARM (EMAIL)", "VALARM (trigger out of range)", ... -> count
    std::map<std::string, std::size_t> not_kept;
};

AlarmsRead read_alarms(icalcomponent* event, const AlarmFrame& frame);

}  // namespace harnoly::ics
