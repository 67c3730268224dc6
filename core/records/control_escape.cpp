// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/records/control_escape.hpp"

#include "core/json/utf8_validate.hpp"

#include <algorithm>
#include <cstdio>

namespace harnoly {
namespace {

std::string hex_escape(const char* form, unsigned value) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, form, value);
    return buffer;
}

// Escapes the controls of `text`, which is well-formed UTF-8.
void append_escaped(std::string_view text, std::string& out) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const bool c1 = byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0;
        if (c1) {
            out += hex_escape("\\u%04X", static_cast<unsigned char>(text[++i]));
        } else if (byte == '\n') {
            out += "\\n";
        } else if (byte == '\r') {
            out += "\\r";
        } else if (byte == '\t') {
            out += "\\t";
        } else if (byte == '\\') {
            out += "\\\\";
        } else if (byte < 0x20 || byte == 0x7F) {
            out += hex_escape("\\x%02X", byte);
        } else {
            out += text[i];
        }
    }
}

}  // namespace

std::string escape_controls(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        // Splits off the well-formed run, then escapes one bad byte and scans again after it: 'a',
        // 0x9B, 'b' becomes a\x9Bb.
        const std::size_t valid = utf8::first_invalid_byte(text).value_or(text.size());
        append_escaped(text.substr(0, valid), out);
        if (valid < text.size())
            out += hex_escape("\\x%02X", static_cast<unsigned char>(text[valid]));
        // When the rest is well formed, valid + 1 would pass the end; min stops it there and the
        // loop finishes.
        text.remove_prefix(std::min(valid + 1, text.size()));
    }
    return out;
}

}  // namespace harnoly
