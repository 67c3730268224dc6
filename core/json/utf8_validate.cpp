// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/json/utf8_validate.hpp"

#include <cstdint>
#include <cstring>

namespace harnoly::utf8 {

namespace {

bool is_continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the well-formed sequence starting at `pos`, or 0 when it is not
// one. The allowed ranges of the second byte rule out overlong forms,
// surrogates and code points above U+10FFFF.
std::size_t sequence_length(std::string_view text, std::size_t pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    if (lead < 0x80)
        return 1;

    std::size_t length = 0;
    unsigned char second_min = 0x80, second_max = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            second_min = 0xA0;
        if (lead == 0xED)
            second_max = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            second_min = 0x90;
        if (lead == 0xF4)
            second_max = 0x8F;
    } else {
        return 0;
    }
    if (pos + length > text.size())
        return 0;
    if (byte(pos + 1) < second_min || byte(pos + 1) > second_max)
        return 0;
    for (std::size_t i = pos + 2; i < pos + length; ++i) {
        if (!is_continuation(byte(i)))
            return 0;
    }
    return length;
}

// Most of a data file is ASCII, taken a word at a time.
constexpr std::size_t kWord = sizeof(std::uint64_t);

bool all_ascii(const char* bytes) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, kWord);
    return (word & 0x8080808080808080u) == 0;
}

}  // namespace

std::optional<std::size_t> first_invalid_byte(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (pos + kWord <= text.size() && all_ascii(text.data() + pos)) {
            pos += kWord;
            continue;
        }
        const std::size_t length = sequence_length(text, pos);
        if (length == 0)
            return pos;
        pos += length;
    }
    return std::nullopt;
}

}  // namespace harnoly::utf8
