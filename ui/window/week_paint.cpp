// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/window/week_paint.hpp"

#include "palette/theme.hpp"
#include "text/code_points.hpp"
#include "text/qt_text.hpp"
#include "ui/parts/elide.hpp"

#include <QFontMetrics>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace harnoly::ui::week {
namespace {

// Gives an event of the week view its look: block_text joins time, title and place into one
// string, and paint_block draws a box with a stripe and a given text. paint_block gets the box's
// colour from block_fill, which blends the event's colour with the theme's surface, and then lays
// the stripe and the text over it.
constexpr qsizetype kShownText = 200;
constexpr double kFillShare = 0.3;
constexpr int kStripe = 3;
constexpr int kPadding = 3;

}  // namespace

QColor block_fill(const QColor& event_colour, const QColor& background) {
    // An invalid colour is replaced before mixing, so the blend always starts from the event's
    // colour or the default one.
    const QColor colour = event_colour.isValid()
                              ? event_colour
                              : QColor::fromString(QString::fromUtf8(
                                    database::kDefaultEventColor.data(),
                                    static_cast<qsizetype>(database::kDefaultEventColor.size())));
    // A channel of 1.0 over a background of 0.5 gives 0.3 + 0.35 = 0.65.
    const auto mix = [](double a, double b) { return a * kFillShare + b * (1.0 - kFillShare); };
    return QColor::fromRgbF(static_cast<float>(mix(colour.redF(), background.redF())),
                            static_cast<float>(mix(colour.greenF(), background.greenF())),
                            static_cast<float>(mix(colour.blueF(), background.blueF())));
}

QString block_text(const database::EventRecord& event, bool with_time) {
    // Title and place are cut separately, so a very long title cannot push the place out of the
    // string.
    QString text = isolated(left_code_points(qt_text(event.title), kShownText));
    if (with_time && !event.start_time.empty())
        text = qt_text(event.start_time) + u' ' + text;
    if (!event.place.empty())
        text += u" · "_s + isolated(left_code_points(qt_text(event.place), kShownText));
    return text;
}

void paint_block(QPainter& painter, const QRect& rect, const QColor& event_colour, const QString& text,
                 const QFont& font) {
    const theme::Palette& colours = theme::palette();
    painter.setPen(Qt::NoPen);
    painter.setBrush(block_fill(event_colour, QColor::fromString(colours.surface)));
    painter.drawRoundedRect(rect, 3, 3);
    painter.setBrush(
        theme::mark_colour(event_colour.isValid() ? event_colour : QColor::fromString(colours.accent)));
    painter.drawRect(QRect(rect.left(), rect.top(), kStripe, rect.height()));
    // The text keeps clear of the stripe and the edges: a block 60 pixels wide leaves 51 for it. A
    // block with no room left still shows its fill and stripe.
    const QRect room = rect.adjusted(kStripe + kPadding, 1, -kPadding, -1);
    if (room.width() <= 0 || room.height() <= 0)
        return;
    const QFontMetrics metrics(font);
    painter.setFont(font);
    painter.setPen(QColor::fromString(colours.text));
    // Saved after the font and pen are set, so restore takes back the clip alone; without it the
    // clip would also cut whatever this painter draws next.
    painter.save();
    painter.setClipRect(room);
    // One line is cut with an ellipsis; a taller block wraps the text over its lines.
    if (room.height() < 2 * metrics.height())
        painter.drawText(room, Qt::AlignLeft | Qt::AlignTop, elide_to_width(text, metrics, room.width()));
    else
        painter.drawText(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere, text);
    painter.restore();
}

}  // namespace harnoly::ui::week
