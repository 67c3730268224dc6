// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The kind of a file that is not a regular one, in words for a message.
#pragma once

#include <sys/types.h>

namespace harnoly::file_kind {

// "a directory", "a FIFO", "a character device", "a block device", "a socket"
// or "a special file", for the st_mode of a stat().
const char* kind_of(mode_t mode);

}  // namespace harnoly::file_kind
