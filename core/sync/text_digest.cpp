// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/sync/text_digest.hpp"

#include <cstdint>
#include <cstdio>

namespace harnoly::sync {

// Mixes the text byte by byte into a running 64-bit hash and prints it zero-padded.
std::string text_digest(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    // Without the cast, bytes from 0x80 up would sign-extend where char is signed and change the
    // digest.
    for (const char c : text)
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return hex;
}

}  // namespace harnoly::sync
