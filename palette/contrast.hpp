// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Contrast of text against its background as WCAG 2 measures it, and the
// lightness change that makes a colour readable while keeping its hue.
#pragma once

#include <QColor>

#include <initializer_list>

namespace harnoly::theme {

// The ratios WCAG 2 asks of normal text and of large text (the day number).
inline constexpr double kTextContrast = 4.5;
inline constexpr double kLargeTextContrast = 3.0;

// 0 for black .. 1 for white, from the sRGB channels.
double relative_luminance(const QColor& colour);
// (lighter + 0.05) / (darker + 0.05): 1 .. 21, the same either way round.
double contrast_ratio(const QColor& a, const QColor& b);

// `over` with `colour` laid on it at `weight` (0 .. 1), as an opaque colour.
QColor blend(const QColor& colour, const QColor& over, double weight);

// `colour` itself when it reaches `min_ratio` against every background;
// otherwise the same hue and saturation at the nearest lightness that does,
// darker or lighter, whichever needs the smaller change.
QColor readable_on(const QColor& colour, std::initializer_list<QColor> backgrounds,
                   double min_ratio = kTextContrast);

}  // namespace harnoly::theme
