// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// How many conflict copies wait for the user's choice: the grid looks for
// them on its days only when there are any, which is seldom.
#pragma once

namespace harnoly::database {

// Conflict copies (each copied event or series counted once).
int conflict_copy_count();

}  // namespace harnoly::database
