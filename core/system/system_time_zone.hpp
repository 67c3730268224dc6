// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The computer's time zone by its IANA name, for writing local times out.
#pragma once

#include <string>

namespace harnoly::time_zone {

// "Asia/Seoul": from TZ when set, else /etc/timezone, else the zone file
// /etc/localtime links to; empty when none of them names one.
std::string system_zone_name();

// The name inside a TZ value or a zone file path: ":Asia/Seoul" and
// "/usr/share/zoneinfo/Asia/Seoul" both give "Asia/Seoul".
std::string zone_name_of(std::string text);

}  // namespace harnoly::time_zone
