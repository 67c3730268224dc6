// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Text from the records put into a message line: what a terminal would take
// as a line break or a command is written out instead.
#pragma once

#include <string>
#include <string_view>

namespace harnoly {

// `text` with each control character written as an escape: \n, \r and \t,
// \xNN for the other C0 characters and DEL, \u0080 to \u009F for the C1
// ones, \xNN for every byte that is not part of well-formed UTF-8 (a lone
// 0x9B is a command to some terminals), and \\ for a backslash, so the
// escapes read back unambiguously. Other UTF-8 text (Korean included) stays.
std::string escape_controls(std::string_view text);

}  // namespace harnoly
