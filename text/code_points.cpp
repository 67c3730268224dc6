// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "text/code_points.hpp"

namespace harnoly::ui {
namespace {

// Index just past the code point that starts at `i`.
qsizetype next_code_point(QStringView text, qsizetype i) {
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return i + 2;
    return i + 1;
}

}  // namespace

qsizetype code_point_count(QStringView text) {
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); i = next_code_point(text, i))
        ++count;
    return count;
}

QString left_code_points(QStringView text, qsizetype n) {
    qsizetype end = 0;
    for (qsizetype taken = 0; taken < n && end < text.size(); ++taken)
        end = next_code_point(text, end);
    return text.first(end).toString();
}

}  // namespace harnoly::ui
