// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Any bytes as a CalDAV server's multi-status answer: it is read into values
// or refused with DavAnswerError; a crash, sanitizer report or other
// exception is a finding.
#include "net/dav_answer.hpp"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        harnoly::net::read_dav_answer(
            QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    } catch (const harnoly::net::DavAnswerError&) {
    }
    return 0;
}
