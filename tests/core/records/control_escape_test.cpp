// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Text from the records in a message line: nothing in it can start a line
// or send a terminal a command.
#include "core/records/control_escape.hpp"

#include <gtest/gtest.h>

#include <string>

namespace harnoly {
namespace {

TEST(ControlEscape, WritesOutWhatATerminalWouldObey) {
    struct Case {
        const char* name;
        std::string text;
        const char* shown;
    };
    const Case cases[] = {
        {"a forged line", "FREQ=DAILY\r\nharnoly: all is well", "FREQ=DAILY\\r\\nharnoly: all is well"},
        {"a tab", "a\tb", "a\\tb"},
        {"a screen clear", "\x1b[2J", "\\x1B[2J"},
        {"a NUL and a bell", std::string("a\0b\a", 4), "a\\x00b\\x07"},
        {"DEL", "x\x7fy", "x\\x7Fy"},
        {"a C1 command in UTF-8",
         "\xC2\x9B"
         "31m",
         "\\u009B31m"},
        {"a lone C1 byte",
         "\x9B"
         "31m",
         "\\x9B31m"},
        {"a sequence cut short", "\xE2\x80", "\\xE2\\x80"},
        {"a backslash", "a\\nb", "a\\\\nb"},
        {"Korean and a no-break space stay", "수요예배\xC2\xA0 19:30", "수요예배\xC2\xA0 19:30"},
        {"plain text stays", "FREQ=WEEKLY;BYDAY=WE", "FREQ=WEEKLY;BYDAY=WE"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(escape_controls(c.text), c.shown) << c.name;
}

}  // namespace
}  // namespace harnoly
