// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The colour theme (light by default, or dark), its palettes and the
// application-wide style sheet.
#pragma once

#include "text/switch.hpp"

#include <QColor>
#include <QString>

#include <array>
#include <map>
#include <string_view>

namespace harnoly::theme {

inline const QString LIGHT = QStringLiteral("light");
inline const QString DARK = QStringLiteral("dark");

// Colours are "#RRGGBB" texts, inserted into style sheets as they are.
struct Palette {
    QString bg;
    QString bg2;
    QString surface;
    QString surface2;
    QString text;
    QString text2;
    QString text3;
    QString border;
    QString border2;
    QString accent;
    QString hover;
    QString btn_bg;
    QString cell_off;
    QString cell_text_off;
    QString sun_color;
    QString sat_color;
    QString status_bg;
    QString splitter;
    QString note_bg;
    QString section_bg;
    QString section_border;
    QString selected_border;
    QString cell_border;  // a plain day's frame
    QString on_accent;    // text on accent-coloured buttons and today's badge
    QString danger;       // the delete button
    QString success;      // the save button
    QString success_hover;
    QString saved_text;  // the "saved" mark
    bool today_indicator = false;
};

// The colour keys in table order, for reading a palette by key name;
// `today_indicator` follows them.
struct PaletteColour {
    std::string_view key;
    QString Palette::*member;
};
inline constexpr std::array<PaletteColour, 28> PALETTE_COLOURS{{
    {"bg", &Palette::bg},
    {"bg2", &Palette::bg2},
    {"surface", &Palette::surface},
    {"surface2", &Palette::surface2},
    {"text", &Palette::text},
    {"text2", &Palette::text2},
    {"text3", &Palette::text3},
    {"border", &Palette::border},
    {"border2", &Palette::border2},
    {"accent", &Palette::accent},
    {"hover", &Palette::hover},
    {"btn_bg", &Palette::btn_bg},
    {"cell_off", &Palette::cell_off},
    {"cell_text_off", &Palette::cell_text_off},
    {"sun_color", &Palette::sun_color},
    {"sat_color", &Palette::sat_color},
    {"status_bg", &Palette::status_bg},
    {"splitter", &Palette::splitter},
    {"note_bg", &Palette::note_bg},
    {"section_bg", &Palette::section_bg},
    {"section_border", &Palette::section_border},
    {"selected_border", &Palette::selected_border},
    {"cell_border", &Palette::cell_border},
    {"on_accent", &Palette::on_accent},
    {"danger", &Palette::danger},
    {"success", &Palette::success},
    {"success_hover", &Palette::success_hover},
    {"saved_text", &Palette::saved_text},
}};

// LIGHT and DARK to their palettes.
extern const std::map<QString, Palette> PALETTES;

// LIGHT or DARK.
QString current();
bool is_dark();
// The stored palette of the current theme, or of the dark or light one
// (printing paints light whatever the window shows).
const Palette& palette();
const Palette& palette(bool dark);

// Switches light <-> dark, then calls every handler with the new mode (see
// ui::Switch::toggle for failures).
void toggle();

// `handler` hears every switch while the subscription lives.
[[nodiscard]] ui::Subscription subscribe(ui::ChangeHandler handler);

// The application-wide style sheet in the current palette's colours.
QString global_qss();

// How a day cell of the month grid stands.
enum class CellState { plain, selected, today, off };

// The colours of one day cell in the current theme. In-month cells are
// tinted by their liturgical colour; every text is readable on the tint (the
// day number as large text), its hue kept. An off cell shows its number only.
struct CellColours {
    QColor background;
    QColor border;
    QColor day_number;
    QColor badge;  // behind today's number; invalid for other cells
    QColor special;
    QColor events;
    QColor holiday;  // a public holiday's name
    QColor lunar;    // the small lunar date
    bool operator==(const CellColours&) const = default;
};
// `weekday` counts from Sunday = 0; a public holiday's number is red like a Sunday's.
CellColours cell_colours(const QColor& liturgical, CellState state, int weekday, bool holiday = false);
// The same in the dark or light theme, whichever the window shows.
CellColours cell_colours(const QColor& liturgical, CellState state, int weekday, bool holiday, bool dark);

// The weekday heading's colour on the grid (Sunday and Saturday stand out).
QColor weekday_colour(int weekday);
QColor weekday_colour(int weekday, bool dark);

// A liturgical or event colour as text or a dot on the window background
// (legend, panel): white becomes a grey that can be seen, dark colours
// lighten in the dark theme.
QColor mark_colour(const QColor& colour);
// An event's colour as a row of the event list, selected or not.
QColor list_text_colour(const QColor& colour);

}  // namespace harnoly::theme
