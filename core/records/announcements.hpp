// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The announcements (교회 소식) of each Sunday: a free text printed on that
// Sunday's bulletin. They belong to the week, so the search leaves them out.
#pragma once

#include "core/calendar/date.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace harnoly::database {

// More than a bulletin's page holds; a longer text is refused, not cut.
inline constexpr std::size_t kMaxAnnouncementCodePoints = 4000;

// Throws std::invalid_argument when `d` is no Sunday or `text` (UTF-8) is
// longer than kMaxAnnouncementCodePoints code points, saying which; what the
// store throws otherwise.
void check_announcements(Date d, std::string_view text);

void save_announcements(Date sunday, std::string_view text);
// Empty text when the Sunday has none (and for any other day).
std::string load_announcements(Date sunday);
// Compare-and-save, as save_note_if_unchanged: `text` is stored only while
// the stored text is still `loaded`; otherwise the stored text comes back.
std::optional<std::string> save_announcements_if_unchanged(Date sunday, std::string_view loaded,
                                                           std::string_view text);

}  // namespace harnoly::database
