// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/records/update_lock.hpp"

#include "core/records/database.hpp"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace harnoly::database::update_lock {
namespace {

// Holds an exclusive flock on a file beside the database for as long as an UpdateLock lives.
// being_updated probes the same file with a shared lock that it gives up at once, and both take
// the path from here, so they cannot disagree on it.
std::filesystem::path sign_of(const std::filesystem::path& db) {
    std::filesystem::path file = db;
    file += ".updating";
    return file;
}

}  // namespace

UpdateLock::UpdateLock(const std::filesystem::path& db) : _file(sign_of(db)) {
    _fd = ::open(_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (_fd < 0)
        return;
    // LOCK_NB fails at once instead of waiting for the holder. The descriptor is closed by hand
    // before the throw, since a constructor that throws never reaches its destructor.
    if (::flock(_fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(_fd);
        _fd = -1;
        throw BeingUpdatedError(being_updated_message("init_db", db));
    }
}

UpdateLock::~UpdateLock() {
    if (_fd < 0)
        return;
    // Removed while still held, so nobody takes the name for a sign meanwhile.
    ::unlink(_file.c_str());
    ::close(_fd);
}

bool being_updated(const std::filesystem::path& db) {
    // Without O_CREAT, so that asking leaves no file behind; no file means no holder.
    const int fd = ::open(sign_of(db).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    // Probes share the lock with each other; errno is read before close can overwrite it.
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

std::string being_updated_message(std::string_view operation, const std::filesystem::path& db) {
    return std::string(operation) +
           ": the records file is being brought up to date by another Harnoly just now; start again "
           "when it has finished (" +
           db.string() + ")";
}

}  // namespace harnoly::database::update_lock
