// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/records/sermon_text_parts.hpp"

namespace harnoly::database::sermon_parts {

// Takes lines off the front of a text until one holds more than blanks, then trims it and cuts it
// to `limit` code points; a text without such a line gives an empty string.
std::string first_line(std::string_view text, std::size_t limit) {
    constexpr std::string_view kBlank = " \t\r";
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        const auto first = line.find_first_not_of(kBlank);
        if (first == std::string_view::npos)
            continue;
        line = line.substr(first, line.find_last_not_of(kBlank) - first + 1);
        std::size_t points = 0, at = 0;
        for (; at < line.size(); ++at) {
            // Stops at the byte that starts the code point after the last allowed one, so no
            // character is split: "가나다" with limit 2 stops at byte 6.
            if ((static_cast<unsigned char>(line[at]) & 0xC0) != 0x80 && points++ == limit)
                break;
        }
        return std::string(line.substr(0, at));
    }
    return {};
}

}  // namespace harnoly::database::sermon_parts
