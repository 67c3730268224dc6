// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Random UUIDs (RFC 9562 version 4) naming events, so that two churches'
// calendars and a restored file never give one UID to two events.
#pragma once

#include <string>
#include <string_view>

namespace harnoly::database {

// A fresh version-4 UUID in lower-case hexadecimal with hyphens, from the
// system's random source.
std::string new_uuid();

// True for text of new_uuid's form (8-4-4-4-12 hexadecimal digits).
bool is_uuid(std::string_view text);

}  // namespace harnoly::database
