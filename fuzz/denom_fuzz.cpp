// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Any bytes as denom.json: the loader builds a configuration or throws
// std::runtime_error naming the file; a crash, sanitizer report or other
// exception is a finding.
#include "core/calendar/denom.hpp"
#include "fuzz/input_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = harnoly::fuzz::write_input(data, size, "denom.json");
    try {
        harnoly::denom::load(file);
    } catch (const std::runtime_error& e) {
        harnoly::fuzz::expect_named(e, file);
    }
    return 0;
}
