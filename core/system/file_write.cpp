// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/system/file_write.hpp"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace harnoly::file_write {
namespace {

[[noreturn]] void fail(const std::filesystem::path& path, const std::string& why) {
    throw std::runtime_error(path.string() + ": " + why);
}

}  // namespace

void write_file_atomically(const std::filesystem::path& path, std::string_view content) {
    if (path.empty())
        throw std::runtime_error("empty file name");
    const std::filesystem::path directory = path.parent_path().empty() ? "." : path.parent_path();
    std::string temp = (directory / ("." + path.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        fail(path,
             std::string("cannot create a file in ") + directory.string() + ": " + std::strerror(errno));
    const auto abandon = [&](const std::string& why) {
        const int saved = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        fail(path, why + ": " + std::strerror(saved));
    };
    for (std::size_t written = 0; written < content.size();) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            abandon("cannot write");
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fchmod(fd, 0644) != 0)
        abandon("cannot set permissions");
    if (::fsync(fd) != 0)
        abandon("cannot write");
    if (::close(fd) != 0) {
        const int saved = errno;
        ::unlink(temp.c_str());
        fail(path, std::string("cannot write: ") + std::strerror(saved));
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int saved = errno;
        ::unlink(temp.c_str());
        fail(path, std::string("cannot replace: ") + std::strerror(saved));
    }
}

}  // namespace harnoly::file_write
