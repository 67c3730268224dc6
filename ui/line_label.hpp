// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// A plain-text label sized by its line count rather than its text.
#pragma once

#include <QLabel>

namespace harnoly::ui {

// The lines of a day cell are cut to the cell's width before they are set,
// so measuring them again would only shape every text once more at each
// layout. An empty label takes no height, so it needs no hiding either:
// showing a widget lays out every ancestor at once.
class LineLabel : public QLabel {
public:
    using QLabel::QLabel;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // The height `lines` lines take in `font`.
    static int lines_height(const QFont& font, int lines);
};

}  // namespace harnoly::ui
