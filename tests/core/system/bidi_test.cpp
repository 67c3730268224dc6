// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/system/bidi.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace harnoly::bidi {
namespace {

#define FSI "\u2068"
#define PDI "\u2069"

TEST(BidiIsolate, WrapsOnlyParagraphsHoldingControls) {
    struct Case {
        std::string name, text, shown;
    };
    const std::vector<Case> cases = {
        {"plain Korean and Latin", "주일 예배 Sunday", "주일 예배 Sunday"},
        {"empty", "", ""},
        {"Hebrew without controls", "שלום", "שלום"},
        {"right-to-left override", "\u202Elive", FSI "\u202Elive" PDI},
        {"override between words", "a \u202Eevil\u202C b", FSI "a \u202Eevil\u202C b" PDI},
        {"each of the marks", "x\u200Fy", FSI "x\u200Fy" PDI},
        {"Arabic letter mark", "\u061C1", FSI "\u061C1" PDI},
        {"left-to-right embedding", "\u202Aa", FSI "\u202Aa" PDI},
        {"balanced isolate", "\u2067a\u2069", FSI "\u2067a\u2069" PDI},
        // An unclosed initiator would swallow our pop; a stray pop would close our isolate.
        {"unclosed isolates", "\u2066\u2067a", FSI "\u2066\u2067a" PDI PDI PDI},
        {"stray pops", "a\u2069\u2069\u202Eb", FSI FSI FSI "a\u2069\u2069\u202Eb" PDI},
        {"stray pop then unclosed", "\u2069a\u2068", FSI FSI "\u2069a\u2068" PDI PDI},
        // Isolates end at a paragraph separator, so each paragraph is wrapped on its own.
        {"two lines", "\u202Eab\ncd", FSI "\u202Eab" PDI "\ncd"},
        {"CRLF and U+2029", "a\r\n\u202Eb\u2029c\u202E",
         "a\r\n" FSI "\u202Eb" PDI "\u2029" FSI "c\u202E" PDI},
        // Code points, not bytes: these share bytes with the controls but are not controls.
        {"neighbours of the controls", "\u2029\u202F\u2065\u206A\u061B\u200D",
         "\u2029\u202F\u2065\u206A\u061B\u200D"},
        {"emoji and supplementary letters", "😀𝐀", "😀𝐀"},
        {"invalid bytes kept", "\xE2\x80\xAE\xFF", FSI "\xE2\x80\xAE\xFF" PDI},
        {"truncated control is not one", "a\xE2\x80", "a\xE2\x80"},
        {"overlong form is not a control", "\xF0\x82\x80\xAE", "\xF0\x82\x80\xAE"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isolate(c.text), c.shown) << c.name;
}

}  // namespace
}  // namespace harnoly::bidi
