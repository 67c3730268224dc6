// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/parts/elide.hpp"

namespace harnoly::ui {

QString elide_to_width(const QString& text, const QFontMetrics& metrics, int width) {
    QString cut = metrics.elidedText(text, Qt::ElideRight, width);
    if (cut == text || !cut.endsWith(u'…'))
        return cut;
    // Qt cuts between grapheme clusters; this keeps the promise should it ever cut inside a pair.
    const qsizetype kept = cut.size() - 1;
    if (kept > 0 && cut.at(kept - 1).isHighSurrogate())
        cut.remove(kept - 1, 1);
    return cut;
}

}  // namespace harnoly::ui
