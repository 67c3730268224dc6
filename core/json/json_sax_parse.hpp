// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Running nlohmann/json's parser over bytes held in memory.
#pragma once

#include "core/json/json_tracking_sax.hpp"

#include <string_view>

namespace harnoly::json_file {

// Feeds the JSON text `bytes` to `handler`: one value, with nothing after it
// but white space, where a NUL byte outside a string ends the text (what
// follows it is not read). Throws the parser's exception at a syntax error;
// an exception the handler throws passes through.
void sax_parse(std::string_view bytes, TrackingSax& handler);

}  // namespace harnoly::json_file
