// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Any bytes as a shared calendar's resource: read into fields, merged with
// itself and written back, or refused with ResourceError; a crash,
// sanitizer report or other exception is a finding.
#include "core/sync/resource_merge.hpp"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const harnoly::sync::ResourceFields fields = harnoly::sync::fields_of(text);
        const harnoly::sync::MergeResult merged = harnoly::sync::merge(fields, fields, fields);
        harnoly::sync::resource_text(merged.merged, "20270102T090000Z");
    } catch (const harnoly::sync::ResourceError&) {
    }
    return 0;
}
