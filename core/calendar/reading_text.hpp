// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// How a lectionary reading is labelled and joined, for every view and export:
// the file writes Korean book names and separates both a reading's further
// verses ("창세기 2:15-17; 3:1-7") and an alternative reading ("사도행전 2:1-21;
// 민수기 11:24-30") with ";". Only the second becomes "또는" / "or".
#pragma once

#include "core/calendar/day_names.hpp"

#include <string>
#include <string_view>

namespace harnoly::names {

// Whether `korean` (as in the lectionary file) opens with one of the 39 books
// of the Old Testament; the deuterocanonical books and the New Testament do not.
bool opens_with_old_testament(std::string_view korean);

// The label field of the first reading: "ot", or "first_reading" when it
// opens outside the Old Testament (Acts in the Easter season).
std::string_view first_reading_field(std::string_view korean);

// label_text of the field, the first reading's by first_reading_field.
std::string_view reading_label(std::string_view field, std::string_view korean, Lang lang);

// `shown` (the same reading as displayed, book names perhaps translated) with
// every ";" that starts another book in `korean` replaced by `or_word`; the
// other ";" stay. `shown` comes back as it is when the two do not line up.
std::string join_alternatives(std::string_view korean, std::string_view shown, std::string_view or_word);

// " 또는 " / " or ".
std::string_view or_word(Lang lang);

// The reading as shown in `lang`: book names translated, alternatives joined.
std::string reading_text(std::string_view korean, Lang lang);

}  // namespace harnoly::names
