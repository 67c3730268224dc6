// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Labelling and joining lectionary readings.
#include "text/reading_text.hpp"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;
using harnoly::ui::join_alternatives;
using harnoly::ui::opens_with_old_testament;

namespace {

TEST(ReadingTextTest, TheFirstBookDecidesWhetherAReadingIsFromTheOldTestament) {
    struct Case {
        QString reading;
        bool old_testament;
    };
    const std::vector<Case> cases{
        {u"이사야 2:1-5"_s, true},
        {u"예레미야애가 3:1-9"_s, true},  // not taken for 예레미야 by a prefix match either way
        {u"사무엘상 3:1-10"_s, true},
        {u"말라기 3:1-4"_s, true},
        {u"사도행전 2:1-21; 민수기 11:24-30"_s, false},  // Acts first: a first reading, not the OT
        {u"요한계시록 21:1-6"_s, false},
        {u"지혜서 1:13-15"_s, false},  // deuterocanonical
        {u"바룩서 5:1-9"_s, false},
        {u"이사야서 2:1"_s, false},  // not a name the file uses
        {u""_s, false},
        {u"3:1-7"_s, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(opens_with_old_testament(c.reading), c.old_testament) << c.reading.toStdString();
}

TEST(ReadingTextTest, OnlyASemicolonBeforeAnotherBookBecomesOr) {
    struct Case {
        QString korean;
        QString shown;
        QString joined;
    };
    const std::vector<Case> cases{
        {u"사도행전 2:1-21; 민수기 11:24-30"_s, u"Acts 2:1-21; Numbers 11:24-30"_s,
         u"Acts 2:1-21 or Numbers 11:24-30"_s},
        {u"사도행전 2:1-21; 민수기 11:24-30"_s, u"사도행전 2:1-21; 민수기 11:24-30"_s,
         u"사도행전 2:1-21 or 민수기 11:24-30"_s},
        // Further verses of the same book stay as they are.
        {u"창세기 6:9-22; 7:24; 8:14-19"_s, u"Genesis 6:9-22; 7:24; 8:14-19"_s,
         u"Genesis 6:9-22; 7:24; 8:14-19"_s},
        {u"창세기 18:1-15; (21:1-7)"_s, u"Genesis 18:1-15; (21:1-7)"_s, u"Genesis 18:1-15; (21:1-7)"_s},
        // A book after verses of another: both kinds in one reading.
        {u"창세기 2:15-17; 3:1-7; 시편 32"_s, u"Genesis 2:15-17; 3:1-7; Psalm 32"_s,
         u"Genesis 2:15-17; 3:1-7 or Psalm 32"_s},
        // English names opening with a digit are still books: the Korean decides.
        {u"요엘 2:1-2; 사무엘상 2:1-10"_s, u"Joel 2:1-2; 1 Samuel 2:1-10"_s,
         u"Joel 2:1-2 or 1 Samuel 2:1-10"_s},
        {u"이사야 9:2-7"_s, u"Isaiah 9:2-7"_s, u"Isaiah 9:2-7"_s},
        {u""_s, u"-"_s, u"-"_s},
        {u"a; b"_s, u"a"_s, u"a"_s},  // not lined up: left alone
    };
    for (const Case& c : cases) {
        EXPECT_EQ(join_alternatives(c.korean, c.shown, u" or "_s), c.joined) << c.korean.toStdString();
    }
}

}  // namespace
