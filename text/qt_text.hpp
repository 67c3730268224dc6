// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The core's UTF-8 text as Qt's strings, at the edge between them.
#pragma once

#include <QString>

#include <string_view>

namespace harnoly {

inline QString qt_text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace harnoly
