// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Every text the grid, the legend and the day panel draw, against what it is
// drawn on, in both themes and for every liturgical colour.
#include "palette/contrast.hpp"

#include "core/calendar/liturgical.hpp"
#include "palette/theme.hpp"

#include <gtest/gtest.h>

#include <QColor>
#include <QString>

#include <cmath>
#include <string>
#include <vector>

namespace theme = harnoly::theme;
namespace liturgical = harnoly::liturgical;
using namespace Qt::StringLiterals;

namespace {

// Measures the contrast of the colours that the theme functions hand out, without drawing a
// widget. The first tests pin down the arithmetic (luminance, ratio, blending, readable_on) on
// known colours, and the later ones rely on it to judge cells, headings, marks and palette pairs.
// Those run in both themes through in_both_themes, which switches the theme shared by the whole
// process, so palettes and colours are fetched anew inside each round. The liturgical colours come
// from liturgical::COLORS, so a colour added there is tested too.
QColor colour_of(std::string_view hex) {
    // The length is passed along because a string_view need not end in a null character.
    return QColor(QString::fromLatin1(hex.data(), static_cast<qsizetype>(hex.size())));
}

std::string describe(const QColor& fg, const QColor& bg) {
    return fg.name().toStdString() + " on " + bg.name().toStdString() + " = " +
           std::to_string(theme::contrast_ratio(fg, bg));
}

// Runs `check` once in each theme, leaving the light theme on.
template <class Check>
void in_both_themes(Check check) {
    // Two rounds, each ending in a toggle, bring back the theme that was on at the start. An odd
    // number would hand the other theme to the tests that run later in the same process.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(theme::current().toStdString());
        check();
        theme::toggle();
    }
}

TEST(ContrastTest, LuminanceAndRatioFollowWcag) {
    EXPECT_DOUBLE_EQ(theme::relative_luminance(Qt::white), 1.0);
    EXPECT_DOUBLE_EQ(theme::relative_luminance(Qt::black), 0.0);
    // The ratio is (lighter + 0.05) / (darker + 0.05), here 1.05 / 0.05 = 21. The next line swaps
    // the colours, as the order of the arguments must not matter.
    EXPECT_DOUBLE_EQ(theme::contrast_ratio(Qt::white, Qt::black), 21.0);
    EXPECT_DOUBLE_EQ(theme::contrast_ratio(Qt::black, Qt::white), 21.0);
    // Known figures: #777777 just misses 4.5 on white, #767676 just makes it.
    EXPECT_NEAR(theme::contrast_ratio(QColor(u"#777777"_s), Qt::white), 4.48, 0.01);
    EXPECT_NEAR(theme::contrast_ratio(QColor(u"#767676"_s), Qt::white), 4.54, 0.01);
    // The white feasts' names as they were drawn: about 1.04:1.
    EXPECT_LT(theme::contrast_ratio(QColor(u"#F5F5F5"_s), QColor(u"#FAFAFA"_s)), 1.1);
}

TEST(ContrastTest, BlendWeighsTheTwoColours) {
    // The weight belongs to the first colour: 0.0 gives only the second, 1.0 only the first.
    EXPECT_EQ(theme::blend(Qt::white, Qt::black, 0.0), QColor(Qt::black));
    EXPECT_EQ(theme::blend(Qt::white, Qt::black, 1.0), QColor(Qt::white));
    // Half of 255 is 127.5, which rounds up to 128 (0x80) in both red and blue.
    EXPECT_EQ(theme::blend(QColor(u"#FF0000"_s), QColor(u"#0000FF"_s), 0.5), QColor(u"#800080"_s));
}

TEST(ContrastTest, ReadableOnKeepsReadableColoursAndMovesOthersByLightnessOnly) {
    // From white to nearly black, with a tint and a mid grey, so that some colours have to get
    // darker and others lighter to be readable.
    const std::vector<QColor> backgrounds{QColor(u"#FFFFFF"_s), QColor(u"#FAFAFA"_s), QColor(u"#121212"_s),
                                          QColor(u"#1E1E2E"_s), QColor(u"#E3F2FD"_s), QColor(u"#808080"_s)};
    for (const liturgical::LiturgicalColor& lc : liturgical::COLORS) {
        const QColor colour = colour_of(lc.hex);
        for (const QColor& bg : backgrounds) {
            SCOPED_TRACE(std::string(lc.key) + " on " + bg.name().toStdString());
            // Both minimums are tried on each pair, as a colour may pass for large text and still
            // have to move for normal text.
            for (const double min : {theme::kTextContrast, theme::kLargeTextContrast}) {
                const QColor got = theme::readable_on(colour, {bg}, min);
                EXPECT_GE(theme::contrast_ratio(got, bg), min) << got.name().toStdString();
                // A colour that already meets the minimum must come back exactly as it was. The
                // hue is compared only for moved colours with a clear saturation and away from
                // black and white, since near grey, black or white the hue means little after
                // rounding.
                if (theme::contrast_ratio(colour, bg) >= min) {
                    EXPECT_EQ(got, colour);
                } else if (colour.hslSaturation() > 20 && got.lightness() > 10 && got.lightness() < 245) {
                    // Same hue, give or take the rounding to 8-bit channels.
                    EXPECT_LE(std::abs(got.hslHue() - colour.hslHue()), 4) << got.name().toStdString();
                }
            }
        }
    }
    // Against two backgrounds, both are met.
    const QColor both =
        theme::readable_on(QColor(u"#5B9BD5"_s), {QColor(u"#FFFFFF"_s), QColor(u"#E3F2FD"_s)});
    // One result must do for both grounds; meeting the minimum on white alone is not enough, as
    // the light blue is a little darker and leaves dark text less contrast.
    EXPECT_GE(theme::contrast_ratio(both, QColor(u"#FFFFFF"_s)), 4.5);
    EXPECT_GE(theme::contrast_ratio(both, QColor(u"#E3F2FD"_s)), 4.5);
    // Mid grey cannot reach 4.5 with anything but near black: still the best it can.
    const QColor grey = theme::readable_on(QColor(u"#888888"_s), {QColor(u"#777777"_s)});
    // White on #777777 reaches only 4.48, while black reaches about 4.69, so the answer has to be
    // found on the dark side, close to black.
    EXPECT_GE(theme::contrast_ratio(grey, QColor(u"#777777"_s)), 4.5);
}

TEST(ContrastTest, EveryDayCellTextIsReadableOnItsCell) {
    using theme::CellState;
    in_both_themes([] {
        for (const liturgical::LiturgicalColor& lc : liturgical::COLORS) {
            for (const CellState state :
                 {CellState::plain, CellState::selected, CellState::today, CellState::off}) {
                // Fourteen rounds pair each weekday with both holiday values: 0 to 6 are ordinary
                // days, 7 to 13 the same weekdays as holidays. Day 9, for example, is weekday 2 as
                // a holiday.
                for (int day = 0; day < 14; ++day) {
                    const int weekday = day % 7;
                    const bool holiday = day >= 7;
                    SCOPED_TRACE(std::string(lc.key) + " state " + std::to_string(static_cast<int>(state)) +
                                 " weekday " + std::to_string(weekday) + (holiday ? " holiday" : ""));
                    const theme::CellColours c =
                        theme::cell_colours(colour_of(lc.hex), state, weekday, holiday);
                    // Today's number is measured against the badge, the other states' numbers
                    // against the cell itself.
                    const QColor number_bg = state == CellState::today ? c.badge : c.background;
                    // The day number is held to the large-text minimum, the cell's other texts to
                    // the one for normal text.
                    EXPECT_GE(theme::contrast_ratio(c.day_number, number_bg), theme::kLargeTextContrast)
                        << describe(c.day_number, number_bg);
                    if (state == CellState::off)
                        continue;  // the number is all an off cell shows
                    EXPECT_GE(theme::contrast_ratio(c.special, c.background), theme::kTextContrast)
                        << describe(c.special, c.background);
                    // These are measured even when the round is no holiday, so each colour the
                    // function returns is readable, whichever texts a cell goes on to show.
                    for (const QColor& text : {c.events, c.holiday, c.lunar}) {
                        EXPECT_GE(theme::contrast_ratio(text, c.background), theme::kTextContrast)
                            << describe(text, c.background);
                    }
                }
            }
        }
    });
}

TEST(ContrastTest, CellsKeepTheirTintInBothThemesAndWhiteStaysWhite) {
    using theme::CellState;
    in_both_themes([] {
        const theme::Palette& p = theme::palette();
        // The ground a cell would have without a tint: the surface colour in the dark theme, the
        // window background in the light one.
        const QColor plain_ground(theme::is_dark() ? p.surface : p.bg);
        for (const liturgical::LiturgicalColor& lc : liturgical::COLORS) {
            SCOPED_TRACE(lc.key.data());
            // A weekday in the middle of the week, with the holiday argument left at its default.
            const theme::CellColours c = theme::cell_colours(colour_of(lc.hex), CellState::plain, 3);
            EXPECT_NE(c.background, plain_ground) << "no tint";
            // The tint leans toward the liturgical colour.
            EXPECT_LT(theme::contrast_ratio(c.background, colour_of(lc.hex)),
                      theme::contrast_ratio(plain_ground, colour_of(lc.hex)));
        }
        // Only the light theme is expected to keep a white feast's cell nearly white; in the dark
        // theme this block does nothing.
        if (!theme::is_dark()) {
            const theme::CellColours white = theme::cell_colours(QColor(u"#F5F5F5"_s), CellState::plain, 3);
            // Luminance runs from 0 (black) to 1 (white), so above 0.9 the cell still looks white.
            EXPECT_GT(theme::relative_luminance(white.background), 0.9);
            EXPECT_LT(theme::relative_luminance(white.special), 0.2) << "white's name gets a darker shade";
        }
    });
}

TEST(ContrastTest, HeadingsLegendAndPanelMarksAreReadable) {
    in_both_themes([] {
        const theme::Palette& p = theme::palette();
        const QColor bg(p.bg);
        for (int weekday = 0; weekday < 7; ++weekday) {
            // Headings stand on the window background, not on a cell, so they are measured against
            // bg alone.
            const QColor heading = theme::weekday_colour(weekday);
            EXPECT_GE(theme::contrast_ratio(heading, bg), theme::kTextContrast) << weekday;
        }
        for (const liturgical::LiturgicalColor& lc : liturgical::COLORS) {
            SCOPED_TRACE(lc.key.data());
            // Legend dot and name, panel dot and special name: all on the window background.
            const QColor mark = theme::mark_colour(colour_of(lc.hex));
            EXPECT_GE(theme::contrast_ratio(mark, bg), theme::kTextContrast) << describe(mark, bg);
            // An event in a liturgical colour in the list, selected or not.
            const QColor row = theme::list_text_colour(colour_of(lc.hex));
            // A single text colour has to serve both grounds, because it is worked out from the
            // liturgical colour without knowing whether the row is selected.
            for (const QString& ground : {p.surface, p.hover}) {
                EXPECT_GE(theme::contrast_ratio(row, QColor(ground)), theme::kTextContrast)
                    << describe(row, QColor(ground));
            }
        }
    });
}

// The panel's and toolbar's fixed pairs of palette roles.
TEST(ContrastTest, PanelTextsInPaletteColoursAreReadable) {
    struct Pair {
        const char* what;
        QString theme::Palette::*text;
        QString theme::Palette::*ground;
    };
    using P = theme::Palette;
    const std::vector<Pair> pairs{
        {"text on window", &P::text, &P::bg},
        {"section title", &P::text2, &P::bg},
        {"lectionary year", &P::text3, &P::bg},
        {"lectionary title", &P::accent, &P::bg},
        {"reading name", &P::text2, &P::section_bg},
        {"reading", &P::accent, &P::section_bg},
        {"saved mark", &P::saved_text, &P::bg},
        {"add button", &P::on_accent, &P::accent},
        {"button", &P::text, &P::btn_bg},
        {"hovered button", &P::text, &P::hover},
        {"list row", &P::text, &P::surface},
        {"selected list row", &P::text, &P::hover},
        {"note", &P::text, &P::note_bg},
        {"status line", &P::text2, &P::status_bg},
        {"dialog text", &P::text, &P::surface},
        {"dialog error line", &P::sun_color, &P::surface},
    };
    in_both_themes([&] {
        const theme::Palette& p = theme::palette();
        for (const Pair& pair : pairs) {
            const QColor fg(p.*pair.text);
            const QColor bg(p.*pair.ground);
            EXPECT_GE(theme::contrast_ratio(fg, bg), theme::kTextContrast)
                << pair.what << ": " << describe(fg, bg);
        }
        // White text on the delete and save buttons.
        for (const QString& ground : {p.danger, p.success, p.success_hover}) {
            EXPECT_GE(theme::contrast_ratio(Qt::white, QColor(ground)), theme::kTextContrast)
                << ground.toStdString();
        }
    });
}

// The edges the dialogs draw their controls with (check boxes, radio
// buttons, fields) and their checked marks, against the dialog: 3:1.
TEST(ContrastTest, DialogControlsStandOutOnTheDialog) {
    struct Pair {
        const char* what;
        QString theme::Palette::*mark;
        QString theme::Palette::*ground;
    };
    using P = theme::Palette;
    const std::vector<Pair> pairs{
        {"unchecked box, field edge", &P::text3, &P::surface},
        {"checked box", &P::accent, &P::surface},
        {"tick in a checked box", &P::on_accent, &P::accent},
    };
    in_both_themes([&] {
        const theme::Palette& p = theme::palette();
        for (const Pair& pair : pairs) {
            const QColor fg(p.*pair.mark);
            const QColor bg(p.*pair.ground);
            EXPECT_GE(theme::contrast_ratio(fg, bg), theme::kLargeTextContrast)
                << pair.what << ": " << describe(fg, bg);
        }
    });
}

// Every colour an event can carry, as a row of the event list, in the theme
// the list shows: the dialog's swatches and colours picked by hand, among
// them a light blue (#4693EB, 3.2:1 on white as it is) and the default blue
// (#1565C0, 2.85:1 on the dark list as it is).
TEST(ContrastTest, EventListRowsAreReadableInBothThemes) {
    std::vector<QColor> colours{QColor(u"#1565C0"_s), QColor(u"#00838F"_s), QColor(u"#EF6C00"_s),
                                QColor(u"#6D4C41"_s), QColor(u"#546E7A"_s), QColor(u"#4693EB"_s),
                                QColor(u"#FFFF00"_s), QColor(u"#000000"_s), QColor(u"#FFFFFF"_s)};
    for (const liturgical::LiturgicalColor& lc : liturgical::COLORS)
        colours.push_back(colour_of(lc.hex));
    EXPECT_LT(theme::contrast_ratio(QColor(u"#4693EB"_s), Qt::white), theme::kTextContrast);
    in_both_themes([&] {
        const theme::Palette& p = theme::palette();
        for (const QColor& colour : colours) {
            const QColor row = theme::list_text_colour(colour);
            for (const QString& ground : {p.surface, p.hover}) {
                EXPECT_GE(theme::contrast_ratio(row, QColor(ground)), theme::kTextContrast)
                    << colour.name().toStdString() << ": " << describe(row, QColor(ground));
            }
        }
    });
}

}  // namespace
