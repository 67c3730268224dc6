// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Stored text in a Markdown file cannot open a heading or a front-matter
// fence: such a line gets a backslash, every other byte stays.
#include "core/exchange/markdown_text.hpp"

#include <gtest/gtest.h>

#include <string>

namespace harnoly::markdown {
namespace {

// Two tables pair stored text with the Markdown expected from it. block() takes text of many lines
// and must disarm each line that would read as a heading or fence; heading_part() takes text meant
// to sit inside one heading line. Results are compared whole, so a row with two equal strings
// demands that the text pass unchanged.
TEST(MarkdownBlock, EscapesWhatWouldReadAsAHeadingOrAFence) {
    struct Case {
        std::string text;
        std::string written;
    };
    // A marker counts after up to three spaces; a fourth makes the line code. Lone \r, \n and \r\n
    // each end a line and are kept as they were.
    const Case cases[] = {
        {"## 2099-01-01 (목)", "\\## 2099-01-01 (목)"},
        {"앞\n## 2099-01-01\n뒤", "앞\n\\## 2099-01-01\n뒤"},
        {"#", "\\#"},
        {"   # 세 칸 들여", "   \\# 세 칸 들여"},
        {"    # 네 칸은 코드", "    # 네 칸은 코드"},
        {"제목\n===", "제목\n\\==="},
        {"제목\n-", "제목\n\\-"},
        {"---\ntitle: x\n---", "\\---\ntitle: x\n\\---"},
        {"+++  ", "\\+++  "},
        {"<h2>2099</h2>", "\\<h2>2099</h2>"},
        {"<H1 class=x>", "\\<H1 class=x>"},
        {"<b>굵게</b> <hr> <h7>", "<b>굵게</b> <hr> <h7>"},
        {"<hr>", "<hr>"},
        {"a\r## b\r\n## c", "a\r\\## b\r\n\\## c"},
        {"- 목록\n-- 줄표\n=> 화살표", "- 목록\n-- 줄표\n=> 화살표"},
        {"-- -", "-- -"},
        {"해시 # 가운데", "해시 # 가운데"},
        {"#해시태그", "\\#해시태그"},
        {"", ""},
        {"\n\n", "\n\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(block(c.text), c.written) << c.text;
}

TEST(MarkdownHeadingPart, KeepsTheHeadingOneLineAndItsEndAsText) {
    struct Case {
        std::string text;
        std::string written;
    };
    // A closing run of # gets one backslash before it, but only after a space or when it is the
    // whole text, so C# stays. \r\n turns into one space, not two.
    const Case cases[] = {
        {"빈 무덤 앞에서", "빈 무덤 앞에서"},
        {"제목\n## 2099-01-01", "제목 ## 2099-01-01"},
        {"가\r\n나\r다", "가 나 다"},
        {"C# 이야기", "C# 이야기"},
        {"끝에 #", "끝에 \\#"},
        {"끝에 ##  ", "끝에 \\##  "},
        {"###", "\\###"},
        {"C#", "C#"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(heading_part(c.text), c.written) << c.text;
}

}  // namespace
}  // namespace harnoly::markdown
