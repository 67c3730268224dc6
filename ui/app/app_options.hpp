// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The options `harnoly` answers on its own, before any window, application
// object or database exists; everything else goes to Qt.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace harnoly::ui {

// Writes the help for -h/--help or the version for --version to `out` and
// returns the exit status; nullopt when `args` (without the program name)
// asks for neither and the program should start.
std::optional<int> answer_info_option(const std::vector<std::string>& args, std::ostream& out);

}  // namespace harnoly::ui
