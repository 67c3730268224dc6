// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The core's UTF-8 text as Qt's strings, at the edge between them.
#pragma once

#include "core/system/bidi.hpp"

#include <QString>

#include <string_view>

namespace harnoly {

inline QString qt_text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// User or data text shown among other text, isolated (see core/bidi.hpp)
// so that its direction controls cannot reorder what is around it.
inline QString isolated(const QString& text) { return qt_text(bidi::isolate(text.toStdString())); }

}  // namespace harnoly
