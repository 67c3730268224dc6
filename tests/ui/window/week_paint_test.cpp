// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The week's event blocks stay readable: the theme's text on a block of any
// event colour, the extremes a colour chooser can give among them, in both
// themes.
#include "ui/window/week_paint.hpp"
#include "palette/contrast.hpp"
#include "palette/theme.hpp"

#include <gtest/gtest.h>

namespace harnoly::ui::week {
namespace {

TEST(WeekPaint, TheThemesTextIsReadableOnEveryBlock) {
    const char* const colours[] = {"#000000", "#FFFFFF", "#FF0000", "#FFFF00", "#00FF00", "#0000FF",
                                   "#1565C0", "#00838F", "#EF6C00", "#6D4C41", "#546E7A", "#808080"};
    for (const bool dark : {false, true}) {
        const theme::Palette& palette = theme::palette(dark);
        const QColor surface = QColor::fromString(palette.surface);
        const QColor text = QColor::fromString(palette.text);
        for (const char* hex : colours) {
            const QColor fill = block_fill(QColor::fromString(QLatin1StringView(hex)), surface);
            EXPECT_GE(theme::contrast_ratio(text, fill), theme::kTextContrast)
                << hex << (dark ? " dark" : " light");
        }
        // A colour that does not parse takes the default event colour.
        EXPECT_EQ(block_fill(QColor(), surface),
                  block_fill(QColor::fromString(QLatin1StringView(database::kDefaultEventColor.data(),
                                                                  database::kDefaultEventColor.size())),
                             surface));
    }
}

}  // namespace
}  // namespace harnoly::ui::week
