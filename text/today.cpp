// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "text/today.hpp"

namespace harnoly::ui {
namespace {
std::optional<Date> fixed_today;
}

Date today() { return fixed_today ? *fixed_today : date::today(); }

void set_fixed_today(std::optional<Date> d) { fixed_today = d; }

}  // namespace harnoly::ui
