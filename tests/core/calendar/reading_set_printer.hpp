// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Lets test failures show a ReadingSet as text.
#pragma once

#include "core/calendar/lectionary.hpp"

#include <ostream>

namespace harnoly::lectionary {

inline void PrintTo(const ReadingSet& set, std::ostream* out) {
    const auto member = [](const std::optional<std::string>& text) {
        return text ? "\"" + *text + "\"" : "(none)";
    };
    *out << "{title " << member(set.title) << ", ot " << member(set.ot) << ", psalm " << member(set.psalm)
         << ", epistle " << member(set.epistle) << ", gospel " << member(set.gospel) << "}";
}

}  // namespace harnoly::lectionary
