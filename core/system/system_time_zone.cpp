// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/system/system_time_zone.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace harnoly::time_zone {

// Reduces a time zone setting to a bare zone name. system_zone_name() picks the first source that
// holds text and passes it here, where a leading colon goes first, then all up to the last
// "zoneinfo/".
std::string zone_name_of(std::string text) {
    if (!text.empty() && text.front() == ':')
        text.erase(0, 1);
    const std::string marker = "zoneinfo/";
    if (const std::size_t at = text.rfind(marker); at != std::string::npos)
        text.erase(0, at + marker.size());
    // A path outside the zone database names no zone.
    if (!text.empty() && text.front() == '/')
        return "";
    return text;
}

std::string system_zone_name() {
    if (const char* tz = std::getenv("TZ"); tz && *tz)
        return zone_name_of(tz);
    std::ifstream file("/etc/timezone");
    std::string line;
    if (file && std::getline(file, line) && !line.empty())
        return zone_name_of(line);
    std::error_code ec;
    // A relative link such as "../usr/share/zoneinfo/Asia/Seoul" serves as well, since only the
    // part after the marker is kept.
    const std::filesystem::path target = std::filesystem::read_symlink("/etc/localtime", ec);
    return ec ? "" : zone_name_of(target.string());
}

}  // namespace harnoly::time_zone
