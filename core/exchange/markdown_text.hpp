// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Stored text put into a Markdown file so that it reads as the text it is:
// a line of a note cannot become a day's heading, a setext underline or a
// front-matter fence. Only a backslash is added, which Markdown drops when
// it renders; everything else stays byte for byte.
#pragma once

#include <string>
#include <string_view>

namespace harnoly::markdown {

// `text` with a backslash before the first character of every line that
// would open a heading (a "#", or "<h1" to "<h6") or that holds only
// "=", "-" or "+" characters (an underline turning the line above into a
// heading, a rule, or a front-matter fence), after at most three spaces.
// Lines end at LF, CR or CR LF, as Markdown takes them.
std::string block(std::string_view text);

// `text` for the end of a heading line: its line breaks become spaces, and a
// trailing run of "#", which Markdown would take as the heading's closing
// mark, gets a backslash.
std::string heading_part(std::string_view text);

}  // namespace harnoly::markdown
