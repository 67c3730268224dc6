// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// A stored repeat rule's end rewritten, the rest of its text kept as it is:
// for ending a series before a date, going on with its count, and writing
// a rule so that other programs show the dates this one does.
#pragma once

#include "core/calendar/date.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace harnoly::recurrence {

// `rule` ending with its occurrence on `last`: COUNT and UNTIL dropped and
// UNTIL written in DTSTART's form (a date for all day, else that day's end).
std::string rule_until(std::string_view rule, Date last, bool timed);

// `rule` with COUNT=`count` in place of its COUNT or UNTIL.
std::string rule_with_count(std::string_view rule, int count);

// The rule's COUNT; no value without one (or with one that is no number).
std::optional<int> rule_count(std::string_view rule);

// `rule`, started on `from`, said again for a series moved to start on `to`:
// weekly days moved by as many weekdays, a monthly weekday the one of `to`
// ("last" only while `to` is the last). A rule the dialog's choices cannot
// say stays as it is (the start counts all the same).
std::string rule_moved(std::string_view rule, Date from, Date to, bool timed);

// A series as another program is to read it. Readers that take only the
// rule's dates (libical, python-dateutil) leave out a start the rule does
// not fall on, so such a series carries its start as an RDATE too, and a
// COUNT becomes the UNTIL of its last date: every reader, whether it counts
// the start or not, then shows the dates this program shows. An empty rule:
// the series is its start alone, written with no rule.
struct WrittenRule {
    std::string rule;
    bool start_as_rdate = false;
};
WrittenRule written_rule(std::string_view rule, Date start, std::string_view start_time);

}  // namespace harnoly::recurrence
