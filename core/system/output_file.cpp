// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/system/output_file.hpp"

#include "core/system/file_kind.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace harnoly::file_write {
namespace {

namespace fs = std::filesystem;

// As many links as the kernel follows in one path before it gives up.
constexpr int kMaxLinks = 40;

// A new file is readable by all, as a file the user copies in would be.
constexpr mode_t kNewFileMode = 0644;

// The path as given, and where its links led when they led elsewhere.
std::string named(const fs::path& path, const fs::path& target) {
    return target == path ? path.string() : path.string() + " (a link to " + target.string() + ")";
}

[[noreturn]] void refuse(const fs::path& path, const fs::path& target, const std::string& why) {
    throw std::runtime_error(named(path, target) + ": " + why);
}

}  // namespace

fs::path resolve_target(const fs::path& path, Existing existing) {
    if (path.empty())
        throw std::runtime_error("empty file name");
    fs::path target = path;
    for (int links = 0;; ++links) {
        struct stat status {};
        if (::lstat(target.c_str(), &status) != 0) {
            // Nothing there yet: a new file, whose folder the write itself checks.
            if (errno == ENOENT)
                return target;
            refuse(path, target, std::strerror(errno));
        }
        if (!S_ISLNK(status.st_mode)) {
            if (!S_ISREG(status.st_mode))
                refuse(path, target,
                       std::string("not a regular file (") + file_kind::kind_of(status.st_mode) + ")");
            if (existing == Existing::refuse)
                throw TargetExists(named(path, target) + ": the file exists and is left as it is");
            return target;
        }
        if (links == kMaxLinks)
            refuse(path, target, "too many levels of symbolic links");
        std::error_code ec;
        const fs::path next = fs::read_symlink(target, ec);
        if (ec)
            refuse(path, target, "cannot read the link: " + ec.message());
        // A relative link is read from the folder that holds it.
        target = target.parent_path() / next;
    }
}

PendingFile::PendingFile(const fs::path& path, Existing existing)
    : _path(path), _target(resolve_target(path, existing)), _existing(existing), _mode(kNewFileMode) {
    struct stat status {};
    if (::stat(_target.c_str(), &status) == 0)
        _mode = status.st_mode & 0777;
    const fs::path directory = _target.parent_path().empty() ? "." : _target.parent_path();
    std::string name = (directory / ("." + _target.filename().string() + ".XXXXXX")).string();
    _fd = ::mkstemp(name.data());
    if (_fd < 0) {
        const int saved = errno;
        if (saved == EACCES || saved == EPERM || saved == EROFS)
            fail("the folder " + directory.string() + " cannot be written: " + std::strerror(saved));
        fail("cannot create a file in " + directory.string() + ": " + std::strerror(saved));
    }
    _temporary = name;
}

PendingFile::~PendingFile() {
    if (_fd >= 0)
        ::close(_fd);
    if (!_committed && !_temporary.empty())
        ::unlink(_temporary.c_str());
}

void PendingFile::commit() {
    if (::fchmod(_fd, _mode) != 0)
        fail_with_errno("cannot set permissions");
    if (::fsync(_fd) != 0)
        fail_with_errno("cannot write");
    if (::close(std::exchange(_fd, -1)) != 0)
        fail_with_errno("cannot write");
    // A name that became something else meanwhile (a FIFO, or a file where
    // none was to be replaced) is not replaced.
    if (resolve_target(_path, _existing) != _target)
        fail("it changed while the file was written");
    if (::rename(_temporary.c_str(), _target.c_str()) != 0)
        fail_with_errno("cannot replace");
    _committed = true;
}

void PendingFile::fail(const std::string& why) const { refuse(_path, _target, why); }

void PendingFile::fail_with_errno(const char* what) const {
    const int saved = errno;
    fail(std::string(what) + ": " + std::strerror(saved));
}

}  // namespace harnoly::file_write
