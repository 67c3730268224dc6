// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Any bytes as the drafts file left beside the records: it reads as drafts
// or throws std::runtime_error naming the file, and drafts it read write
// back and read again unchanged; a crash, sanitizer report, other exception
// or a changed round trip is a finding.
#include "core/records/drafts.hpp"
#include "fuzz/input_file.hpp"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = harnoly::fuzz::write_input(data, size, "records.db.drafts.json");
    std::vector<harnoly::drafts::Draft> drafts;
    try {
        drafts = harnoly::drafts::read(file);
    } catch (const std::runtime_error& e) {
        harnoly::fuzz::expect_named(e, file);
        return 0;
    }
    harnoly::drafts::write(file, drafts);
    if (harnoly::drafts::read(file) != drafts)
        std::abort();
    return 0;
}
