// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// harnoly-cli pdf: the month, church-year and bulletin sheets as PDF files.
#pragma once

#include "cli/commands.hpp"

namespace harnoly::cli {

// "month YYYY-MM", "year YYYY" or "bulletin DATE", with -o FILE (and --folded for a bulletin).
Request parse_pdf(const std::vector<std::string>& operands, const Flags& flags);
void run_pdf(const Request& request, std::ostream& out);

}  // namespace harnoly::cli
