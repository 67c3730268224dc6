// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// harnoly-cli history and coverage: the preaching history on the command line.
#pragma once

#include "cli/commands.hpp"

#include <iosfwd>
#include <string>
#include <vector>

namespace harnoly::cli {

Request parse_history(const std::vector<std::string>& operands, const Flags& flags);
// One tab-separated line per sermon: date, reason ("same readings", or
// "shared passage" and the passage), the day's name, the title.
void run_history(const Request& request, std::ostream& out);

Request parse_coverage(const std::vector<std::string>& operands, const Flags& flags);
// One line per book in canon order: its name, a tab, the count of sermons naming it.
void run_coverage(const Request& request, std::ostream& out);

}  // namespace harnoly::cli
