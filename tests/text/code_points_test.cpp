// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "text/code_points.hpp"

#include <gtest/gtest.h>

namespace harnoly::ui {
namespace {

struct CutCase {
    const char16_t* text;
    qsizetype n;
    qsizetype count;
    const char16_t* left;
};

class CodePointsTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(CodePointsTest, CountsAndCutsWholeCharacters) {
    const CutCase& c = GetParam();
    const QString text = QString::fromUtf16(c.text);
    EXPECT_EQ(code_point_count(text), c.count);
    EXPECT_EQ(left_code_points(text, c.n), QString::fromUtf16(c.left));
}

INSTANTIATE_TEST_SUITE_P(Table, CodePointsTest,
                         ::testing::Values(CutCase{u"", 3, 0, u""},              //
                                           CutCase{u"abc", 0, 3, u""},           //
                                           CutCase{u"abc", 5, 3, u"abc"},        //
                                           CutCase{u"가나다라", 2, 4, u"가나"},  // Hangul: one unit each
                                           CutCase{u"ab😀cd", 3, 5, u"ab😀"},      // the pair is taken whole
                                           CutCase{u"ab😀cd", 2, 5, u"ab"},       // and never half of it
                                           CutCase{u"😀😀😀", 2, 3, u"😀😀"},         //
                                           CutCase{u"a\xD83D"
                                                   u"b",
                                                   2, 3, u"a\xD83D"},  // a lone high surrogate counts as one
                                           CutCase{u"\xDE00"
                                                   u"ab",
                                                   1, 3, u"\xDE00"}));  // so does a lone low one

}  // namespace
}  // namespace harnoly::ui
