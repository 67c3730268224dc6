// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The release this build is, as set once in the top-level CMakeLists.txt.
#pragma once

#include <string>
#include <string_view>

namespace harnoly {

// "0.2.0"
std::string_view version();

// The SPDX name of the licence the program is distributed under.
inline constexpr std::string_view kLicense = "GPL-3.0-or-later";

// What `PROGRAM --version` prints: the program and version on the first
// line, then the copyright and licence, as help2man expects.
std::string version_text(std::string_view program);

}  // namespace harnoly
