// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// harnoly-cli sync: the records file's shared calendar synced once with its
// CalDAV server, the account set first when --url and --user are given.
#pragma once

#include "cli/commands.hpp"

#include <iosfwd>
#include <string>
#include <vector>

namespace harnoly::cli {

// No operands; --url and --user together, --allow-plain-http only with them.
Request parse_sync(const std::vector<std::string>& operands, const Flags& flags);
// A summary line (sent, removed there, received, removed here, conflicts,
// waiting), then one tab-separated line per conflict copy kept and per server
// resource that could not be read. Throws std::runtime_error with a one-line
// message when the server cannot be reached or refuses.
void run_sync(const Request& request, std::ostream& out);

}  // namespace harnoly::cli
