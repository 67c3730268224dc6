// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/system/bidi.hpp"

#include <cstddef>

namespace harnoly::bidi {
namespace {

// Wraps paragraphs that contain bidirectional controls so that their effect ends with them.
// isolate splits the text at paragraph separators, and append_paragraph counts unbalanced isolates
// and adds the wrapping. Both read through decode, which always advances at least one byte, so
// malformed input is copied through and cannot stall the loops.
constexpr std::string_view kFirstStrongIsolate = "\u2068";
constexpr std::string_view kPopDirectionalIsolate = "\u2069";

struct CodePoint {
    char32_t value;
    std::size_t length;
};

// The code point starting at `at`; a byte that does not start a well-formed
// sequence counts as one unknown code point.
CodePoint decode(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 1;
    char32_t value = lead;
    // 0xC0 and 0xC1 could only begin overlong forms, and bytes above 0xF4 only values past
    // U+10FFFF, so they fall to the last branch.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
    } else if (lead >= 0x80) {
        return {U'\uFFFD', 1};
    }
    if (at + length > text.size())
        return {U'\uFFFD', 1};
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return {U'\uFFFD', 1};
        // Each continuation byte adds six bits: E2 81 A8 goes from 0x2 to 0x81 to 0x2068.
        value = (value << 6) | (byte(at + i) & 0x3F);
    }
    const bool overlong = (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
    if (overlong || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF)
        return {U'\uFFFD', 1};
    return {value, length};
}

bool is_paragraph_separator(char32_t c) {
    return c == U'\n' || c == U'\r' || (c >= 0x1C && c <= 0x1E) || c == 0x85 || c == 0x2029;
}

bool is_bidi_control(char32_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

bool is_isolate_initiator(char32_t c) { return c >= 0x2066 && c <= 0x2068; }

void repeat(std::string& out, std::string_view piece, std::size_t times) {
    for (std::size_t i = 0; i < times; ++i)
        out += piece;
}

// Appends one paragraph (without its separator), isolated when it needs to be.
void append_paragraph(std::string& out, std::string_view paragraph) {
    bool has_control = false;
    std::size_t open_isolates = 0, unmatched_pops = 0;
    for (std::size_t at = 0; at < paragraph.size();) {
        const CodePoint c = decode(paragraph, at);
        at += c.length;
        if (!is_bidi_control(c.value))
            continue;
        // Embeddings and overrides need no count of their own, because closing the surrounding
        // isolate ends them too.
        has_control = true;
        if (is_isolate_initiator(c.value)) {
            ++open_isolates;
        } else if (c.value == 0x2069) {
            // A pop with no initiator of its own would close ours.
            if (open_isolates > 0) {
                --open_isolates;
            } else {
                ++unmatched_pops;
            }
        }
    }
    if (!has_control) {
        out += paragraph;
        return;
    }
    // Each unmatched pop uses up one extra initiator in front, and each open isolate gets one
    // extra pop behind. A paragraph with a stray pop followed by an unclosed isolate gets two of
    // each, and the outermost pair still encloses it all.
    repeat(out, kFirstStrongIsolate, 1 + unmatched_pops);
    out += paragraph;
    repeat(out, kPopDirectionalIsolate, 1 + open_isolates);
}

}  // namespace

std::string isolate(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size();) {
        const CodePoint c = decode(text, at);
        if (is_paragraph_separator(c.value)) {
            append_paragraph(out, text.substr(start, at - start));
            // The separator stays outside the wrapping, since a paragraph's end closes any isolate
            // still open. Between \r and \n lies an empty paragraph, which adds nothing.
            out += text.substr(at, c.length);
            start = at + c.length;
        }
        at += c.length;
    }
    // The last paragraph has no separator to trigger it in the loop.
    append_paragraph(out, text.substr(start));
    return out;
}

}  // namespace harnoly::bidi
