// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Cutting a line of text to a width in pixels.
#pragma once

#include <QFontMetrics>
#include <QString>

namespace harnoly::ui {

// `text` when it fits in `width` pixels, otherwise its start and "…" within
// them; a surrogate pair is never split.
QString elide_to_width(const QString& text, const QFontMetrics& metrics, int width);

}  // namespace harnoly::ui
