// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/json/utf8_validate.hpp"

#include <gtest/gtest.h>

namespace harnoly::utf8 {
namespace {

// Runs a table of byte strings through first_invalid_byte and expects either no value or the
// offset where the first ill-formed sequence starts. That is the lead byte even when a later byte
// is at fault: E0 9F BF gives 0, although 9F is what makes it overlong.
TEST(FirstInvalidByte, AcceptsWellFormedAndPointsAtTheFirstBadByte) {
    struct Case {
        // A view with its own length, so the text may hold a NUL: the case with one is four bytes
        // long and its bad byte is at 3.
        std::string_view bytes;
        std::optional<std::size_t> bad;
        const char* what;
    };
    using namespace std::string_view_literals;
    for (const Case& c : {
             Case{""sv, std::nullopt, "empty"},
             Case{"plain ascii\n"sv, std::nullopt, "ascii"},
             Case{"이사야 2:1-5"sv, std::nullopt, "Hangul"},
             Case{"\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"sv, std::nullopt,
                  "lowest and highest of each length"},
             Case{"\xED\x9F\xBF\xEE\x80\x80"sv, std::nullopt, "either side of the surrogates"},
             Case{"ab\x80"sv, 2, "stray continuation byte"},
             Case{"a\xC0\xAF"sv, 1, "overlong two-byte form"},
             Case{"\xE0\x9F\xBF"sv, 0, "overlong three-byte form"},
             Case{"\xF0\x8F\xBF\xBF"sv, 0, "overlong four-byte form"},
             Case{"x\xED\xA0\x80"sv, 1, "surrogate"},
             Case{"\xF4\x90\x80\x80"sv, 0, "above U+10FFFF"},
             Case{"\xF5\x80\x80\x80"sv, 0, "lead byte F5"},
             Case{"\xFF"sv, 0, "lead byte FF"},
             Case{"\xEC\x9D"sv, 0, "sequence cut at the end"},
             Case{"\xEC\x9D"
                  "a"sv,
                  0, "sequence cut by ASCII"},
             Case{"ok\0\xC3"sv, 3, "embedded NUL is valid, then a cut sequence"},
             Case{"eight by8 and \xEC\x9D\xB4 after"sv, std::nullopt, "ASCII words around Hangul"},
             Case{"eight by8\x80"sv, 9, "stray byte after an ASCII word"},
             Case{"eight by8eight by8\xC3\xA9 seven\xFF"sv, 26, "bad byte in a word after Hangul"},
         }) {
        // In the last case two nine-byte runs fill 0 to 17, the two-byte character 18 and 19, and
        // " seven" 20 to 25, which puts FF at 26.
        EXPECT_EQ(first_invalid_byte(c.bytes), c.bad) << c.what;
    }
}

}  // namespace
}  // namespace harnoly::utf8
