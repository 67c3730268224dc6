// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/system/file_kind.hpp"

#include <sys/stat.h>

namespace harnoly::file_kind {

// Maps the type bits of a stat mode to a phrase; resolve_target() quotes it when refusing a target
// that is neither a link nor a regular file.
const char* kind_of(mode_t mode) {
    if (S_ISDIR(mode))
        return "a directory";
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISCHR(mode))
        return "a character device";
    if (S_ISBLK(mode))
        return "a block device";
    if (S_ISSOCK(mode))
        return "a socket";
    return "a special file";
}

}  // namespace harnoly::file_kind
