// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// A short, stable digest of a text (64-bit FNV-1a as 16 hex digits): the
// same on every machine and build, so it can be stored and compared later.
// Not for secrets: anyone can make two texts with the same digest.
#pragma once

#include <string>
#include <string_view>

namespace harnoly::sync {

std::string text_digest(std::string_view text);

}  // namespace harnoly::sync
