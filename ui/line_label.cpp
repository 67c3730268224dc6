// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/line_label.hpp"

namespace harnoly::ui {

QSize LineLabel::sizeHint() const {
    const QString shown = text();
    if (shown.isEmpty())
        return {0, 0};
    const qsizetype lines = shown.count(u'\n') + 1;
    const QFontMetrics metrics = fontMetrics();
    return {0, metrics.height() + static_cast<int>(lines - 1) * metrics.lineSpacing()};
}

}  // namespace harnoly::ui
