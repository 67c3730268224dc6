// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The look a repeat rule gets before libical expands it. libical searches
// for a rule's next date period by period, inside one call, up to the year
// 2582 (20000 when it starts a monthly or yearly rule): a rule whose dates
// never come, or come years apart, costs it seconds. The screen finds those
// from the rule's own parts, in microseconds (a few milliseconds for the
// rarest shapes), and says why.
#pragma once

#include "core/records/rule_parts.hpp"

#include <string>

namespace harnoly::recurrence {

// More times a day than this is no rule for a calendar of days; it also
// bounds the libical calls a walk over a span of days may take.
inline constexpr int kMaxTimesADay = 24;

// libical's cost is counted in the steps of a daily rule, 5 to 15 µs each
// (a month or a year of a monthly or yearly rule counts three, and each
// time of day a rule adds counts again).
// The most steps between two dates of a rule: every wait stays within a few
// milliseconds, and the rules people keep fit: daily on 25 December (365),
// Friday the 13th (427), monthly on 29 February (96 months), yearly on
// 29 February when it is a Monday (40 years).
inline constexpr long kMaxWaitSteps = 450;
// The most steps from the start of a COUNT rule to its last date, which
// libical walks to know where the count ends: 20000 days (55 years of a
// daily count), 6666 months; a tenth of a second or so, once.
inline constexpr long kMaxCountSteps = 20000;

// Why `parts`, started on `start`, should not go to libical: a part that
// contradicts the frequency or that libical reads wrongly, more times a day
// than kMaxTimesADay, an end before the start, no date at all, a wait
// between dates longer than kMaxWaitSteps, or a COUNT reached only past
// kMaxCountSteps. Empty when the rule may go.
std::string screen(const RuleParts& parts, Date start);

}  // namespace harnoly::recurrence
