// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// harnoly-cli: the church year on the command line.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace harnoly::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitData = 1;
inline constexpr int kExitUsage = 2;

// Runs one command line (without the program name) and returns the exit status.
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace harnoly::cli
