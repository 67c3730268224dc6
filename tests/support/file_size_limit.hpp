// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// A limit on the size of files the test process writes, standing in for a
// full disk: a write past it fails with EFBIG instead of raising SIGXFSZ.
#pragma once

#include <csignal>
#include <stdexcept>

#include <sys/resource.h>

namespace harnoly::test_support {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        if (::getrlimit(RLIMIT_FSIZE, &_previous) != 0)
            throw std::runtime_error("getrlimit failed");
        _previous_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = _previous;
        limit.rlim_cur = bytes;
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            throw std::runtime_error("setrlimit failed");
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &_previous);
        std::signal(SIGXFSZ, _previous_handler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit _previous{};
    void (*_previous_handler)(int) = nullptr;
};

}  // namespace harnoly::test_support
