// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Checking that bytes read from a file are well-formed UTF-8.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace harnoly::utf8 {

// Byte offset of the first byte that does not start or continue a well-formed
// UTF-8 sequence (overlong forms, surrogates and values above U+10FFFF
// included); no value when the whole text is well-formed.
std::optional<std::size_t> first_invalid_byte(std::string_view text);

}  // namespace harnoly::utf8
