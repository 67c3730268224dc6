// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The congregation's own copy of a denomination file, with its special
// Sundays as edited: written beside the records, never over the file it was
// made from, and only once the loader accepts it.
#pragma once

#include "core/calendar/denom.hpp"

#include <filesystem>
#include <vector>

namespace harnoly::denom {

// A special Sunday as typed: month and nth are kept as text, so that the
// loader's own checks and messages judge them.
struct EditedSunday {
    std::string key, name_ko, name_en, month, nth, type, color_key;
};

// The special Sundays of `config` as EditedSunday rows.
std::vector<EditedSunday> edited_sundays(const DenomConfig& config);

// Writes `from` with its special_sundays replaced by `sundays` to `to`, then
// loads `to` as the configuration in force and returns it. The text is
// checked by the loader first: on any failure (the loader's message, naming
// `to`) nothing is written and the previous configuration stays in force.
// `to` may be `from` when the copy is edited again; callers name a copy of
// their own, never an installed file.
const DenomConfig& save_copy(const std::filesystem::path& from, const std::filesystem::path& to,
                             const std::vector<EditedSunday>& sundays);

}  // namespace harnoly::denom
