// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/line_label.hpp"

#include <QHash>
#include <QPair>

using namespace Qt::StringLiterals;

namespace harnoly::ui {

// Measured on Hangul and Latin: Hangul may come from a fallback face whose
// lines are taller than the first face's metrics say. Once per font and
// line count.
int LineLabel::lines_height(const QFont& font, int lines) {
    static QHash<QPair<QString, int>, int> heights;
    const QPair<QString, int> key(font.key(), lines);
    const auto found = heights.constFind(key);
    if (found != heights.constEnd())
        return *found;
    QStringList sample;
    for (int i = 0; i < lines; ++i)
        sample << u"가Ag"_s;
    const int height = QFontMetrics(font).boundingRect(QRect(), 0, sample.join(u'\n')).height();
    heights.insert(key, height);
    return height;
}

QSize LineLabel::sizeHint() const {
    const QString shown = text();
    if (shown.isEmpty())
        return {0, 0};
    return {0, lines_height(font(), static_cast<int>(shown.count(u'\n')) + 1)};
}

}  // namespace harnoly::ui
