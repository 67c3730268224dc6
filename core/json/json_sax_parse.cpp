// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The only unit that instantiates the library's parser and lexer, so that
// core/CMakeLists.txt can give it the inlining budget the lexer needs: with
// GCC's default unit budget its per-byte buffer appends stay calls, which
// cost a fifth of the time of a large file.
#include "core/json/json_sax_parse.hpp"

#include <nlohmann/json.hpp>

namespace harnoly::json_file {

void sax_parse(std::string_view bytes, TrackingSax& handler) {
    nlohmann::json::sax_parse(bytes.begin(), bytes.end(), &handler);
}

}  // namespace harnoly::json_file
