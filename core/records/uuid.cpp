// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/records/uuid.hpp"

#include <array>
#include <cstdint>
#include <random>

namespace harnoly::database {
namespace {

// Writes 16 random bytes as UUID text and checks text for that shape. The hyphens are known twice,
// here by text position and in new_uuid by byte index, and the two must agree: byte 4 follows 8
// digits, so position 8; byte 6 follows 12 digits and a hyphen, so 13.
constexpr std::array<std::size_t, 4> kHyphens = {8, 13, 18, 23};

bool is_hex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

}  // namespace

std::string new_uuid() {
    // random_device reads the kernel's source; one per thread keeps the file open once.
    thread_local std::random_device source;
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        const std::uint32_t word = source();
        for (std::size_t j = 0; j < 4; ++j)
            bytes[i + j] = static_cast<std::uint8_t>(word >> (8 * j));
    }
    // The low four bits stay random: 0xab becomes 0x4b.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | 0x40);  // version 4
    // The low six bits stay random: 0xff becomes 0xbf, so this byte's first digit is 8, 9, a or b.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80);  // RFC variant
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text += '-';
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 0x0f];
    }
    return text;
}

// Upper-case digits pass too, and the version and variant digits are not checked.
bool is_uuid(std::string_view text) {
    if (text.size() != 36)
        return false;
    std::size_t next_hyphen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The bound is tested first, as next_hyphen is 4 after the last hyphen.
        if (next_hyphen < kHyphens.size() && i == kHyphens[next_hyphen]) {
            if (text[i] != '-')
                return false;
            ++next_hyphen;
        } else if (!is_hex(text[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace harnoly::database
