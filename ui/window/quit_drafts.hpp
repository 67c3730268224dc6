// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Typed text a quit could not save goes into the drafts file beside the
// records (see core/records/drafts.hpp), for the next start to offer back.
#pragma once

#include "core/records/drafts.hpp"

#include <exception>
#include <vector>

namespace harnoly::ui {

// Adds `unsaved` to the drafts of the open records; `why` is the failed
// save. Says on standard error where the text went, or that it could not be
// kept; never throws: the program is ending.
void keep_as_drafts(const std::vector<drafts::Draft>& unsaved, const std::exception& why);

}  // namespace harnoly::ui
