// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/system/version.hpp"

namespace harnoly {

// Defined for this one file, so a version change recompiles nothing else.
std::string_view version() { return HARNOLY_VERSION; }

std::string version_text(std::string_view program) {
    std::string text(program);
    text += ' ';
    text += version();
    text += "\nCopyright (C) 2026 Veskara Calendar\nLicense ";
    text += kLicense;
    text +=
        ": GNU GPL version 3 or later <https://www.gnu.org/licenses/gpl.html>.\n"
        "This is free software: you are free to change and redistribute it.\n"
        "There is NO WARRANTY, to the extent permitted by law.\n";
    return text;
}

}  // namespace harnoly
