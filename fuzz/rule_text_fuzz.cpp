// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Any bytes as a stored repeat rule (the records file is untrusted): its
// count read, its end rewritten, the series expanded with its start as the
// first date and written for export. A refusal is an answer; a crash, a
// sanitizer report, an exception or a broken promise (dates out of order, a
// start missing) is a finding.
#include "core/records/recurrence.hpp"
#include "core/records/rule_text.hpp"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace recurrence = harnoly::recurrence;
    namespace date = harnoly::date;
    if (size > 4096)
        return 0;  // the screen bounds rules long before this
    const std::string rule(reinterpret_cast<const char*>(data), size);
    const harnoly::Date start = date::make(2027, 9, 8);
    (void)recurrence::rule_count(rule);
    (void)recurrence::rule_until(rule, date::make(2027, 12, 31), true);
    (void)recurrence::rule_with_count(rule, 3);
    (void)recurrence::rule_moved(rule, start, date::make(2027, 9, 9), false);
    const recurrence::Expansion expansion =
        recurrence::expand(rule, start, "19:30", start, date::make(2028, 12, 31));
    if (expansion.rule_error.empty()) {
        for (std::size_t i = 1; i < expansion.dates.size(); ++i) {
            if (!(expansion.dates[i - 1] < expansion.dates[i]))
                std::abort();
        }
        if (expansion.dates.empty() || expansion.dates.front() != start)
            std::abort();  // the start is always the first occurrence
        (void)recurrence::written_rule(rule, start, "19:30");
    }
    recurrence::clear_cache();
    return 0;
}
