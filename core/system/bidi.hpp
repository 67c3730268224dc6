// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Keeping user text from reordering the text shown around it.
#pragma once

#include <string>
#include <string_view>

namespace harnoly::bidi {

// `text` (UTF-8) unchanged when it holds no bidirectional formatting character
// (U+061C, U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069). Otherwise
// each paragraph holding one is wrapped in FIRST STRONG ISOLATE (U+2068) and
// POP DIRECTIONAL ISOLATE (U+2069), with one more of each for every isolate
// the paragraph leaves unmatched, so overrides and embeddings inside end
// where the text ends. Bytes that are not UTF-8 are kept as they are.
std::string isolate(std::string_view text);

}  // namespace harnoly::bidi
