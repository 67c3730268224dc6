// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Any bytes as an imported calendar file: the parser gives events and
// reasons or throws ImportError naming a line; a crash, sanitizer report or
// other exception is a finding.
#include "core/exchange/ics_import.hpp"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        harnoly::ics::parse_calendar(text, "Asia/Seoul");
    } catch (const harnoly::ics::ImportError& e) {
        if (!std::string_view(e.what()).starts_with("line "))
            std::abort();
    }
    return 0;
}
