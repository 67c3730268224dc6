// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "palette/contrast.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace harnoly::theme {
namespace {

double linear_channel(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

double worst_ratio(const QColor& colour, std::initializer_list<QColor> backgrounds) {
    double worst = 21.0;
    for (const QColor& bg : backgrounds)
        worst = std::min(worst, contrast_ratio(colour, bg));
    return worst;
}

// Rounded to 8-bit channels, as the colour is written into style sheets.
QColor at_lightness(const QColor& hsl, double lightness) {
    const QColor rgb =
        QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), static_cast<float>(lightness)).toRgb();
    return QColor(rgb.red(), rgb.green(), rgb.blue());
}

// The lightness nearest to the colour's own, on the way to `end` (0 or 1),
// that reaches `min_ratio`; none when even `end` does not. Luminance moves
// one way along the path, so a bisection finds the edge.
std::optional<double> nearest_lightness(const QColor& hsl, double end,
                                        std::initializer_list<QColor> backgrounds, double min_ratio) {
    const auto reaches = [&](double l) {
        return worst_ratio(at_lightness(hsl, l), backgrounds) >= min_ratio;
    };
    if (!reaches(end))
        return std::nullopt;
    double near = hsl.lightnessF();
    double far = end;
    for (int i = 0; i < 30; ++i) {
        const double mid = (near + far) / 2;
        (reaches(mid) ? far : near) = mid;
    }
    return far;
}

}  // namespace

double relative_luminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear_channel(rgb.redF()) + 0.7152 * linear_channel(rgb.greenF()) +
           0.0722 * linear_channel(rgb.blueF());
}

double contrast_ratio(const QColor& a, const QColor& b) {
    const double la = relative_luminance(a);
    const double lb = relative_luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor blend(const QColor& colour, const QColor& over, double weight) {
    const QColor top = colour.toRgb();
    const QColor bottom = over.toRgb();
    const auto mix = [weight](int t, int b) {
        return static_cast<int>(std::lround(weight * t + (1.0 - weight) * b));
    };
    return QColor(mix(top.red(), bottom.red()), mix(top.green(), bottom.green()),
                  mix(top.blue(), bottom.blue()));
}

QColor readable_on(const QColor& colour, std::initializer_list<QColor> backgrounds, double min_ratio) {
    if (worst_ratio(colour, backgrounds) >= min_ratio)
        return colour.toRgb();
    const QColor hsl = colour.toHsl();
    const std::optional<double> darker = nearest_lightness(hsl, 0.0, backgrounds, min_ratio);
    const std::optional<double> lighter = nearest_lightness(hsl, 1.0, backgrounds, min_ratio);
    const double own = hsl.lightnessF();
    double lightness = 0.0;
    if (darker && lighter)
        lightness = own - *darker <= *lighter - own ? *darker : *lighter;
    else if (darker || lighter)
        lightness = darker ? *darker : *lighter;
    else
        lightness =
            relative_luminance(*backgrounds.begin()) > 0.18 ? 0.0 : 1.0;  // black or white: the best there is
    return at_lightness(hsl, lightness);
}

}  // namespace harnoly::theme
