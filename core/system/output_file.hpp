// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Where a written file lands and how it takes its place: symbolic links are
// followed to the file they name, anything but a regular file is refused, and
// the new content is written beside that file and renamed over it.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace harnoly::file_write {

// Whether a file already at the target may be replaced.
enum class Existing { replace, refuse };

// The target holds a file and Existing::refuse was asked.
struct TargetExists : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The file a write to `path` changes: `path` with its symbolic links followed
// to the name they end at, which need not exist yet (a dangling link names a
// new file). Throws std::runtime_error "<path>: <why>" when that is anything
// but a regular file (a directory, a FIFO, a device, a socket) or cannot be
// looked at, and TargetExists when it is a file and `existing` is refuse.
std::filesystem::path resolve_target(const std::filesystem::path& path, Existing existing);

// A new, empty file beside the resolved target of `path`, for a writer that
// fills it by descriptor or by name. commit() puts it in the target's place;
// dropped uncommitted, it is removed and the target stays as it was.
class PendingFile {
public:
    PendingFile(const std::filesystem::path& path, Existing existing);
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    const std::filesystem::path& temporary() const { return _temporary; }
    int descriptor() const { return _fd; }

    // Flushes the file to disk, checks the target again and renames the file
    // over it, keeping a replaced file's permissions. Throws "<path>: <why>".
    void commit();

    // Throws std::runtime_error "<path>: <why>", naming a link's target too.
    [[noreturn]] void fail(const std::string& why) const;

private:
    [[noreturn]] void fail_with_errno(const char* what) const;

    std::filesystem::path _path;
    std::filesystem::path _target;
    std::filesystem::path _temporary;
    Existing _existing;
    mode_t _mode;
    int _fd = -1;
    bool _committed = false;
};

}  // namespace harnoly::file_write
