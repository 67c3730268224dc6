// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Every widget's style sheet, made from the current palette: widget files
// name a role, the theme decides how it looks.
#pragma once

#include "palette/theme.hpp"

#include <QColor>
#include <QString>

namespace harnoly::theme::sheets {

// Plain-text lines of the day panel and the grid's headings.
enum class Text {
    heading,        // the panel's date
    body,           // the season line
    faint,          // the lectionary year
    lunar,          // the lunar date
    holiday,        // a public holiday's name
    lect_title,     // the lectionary entry's title
    saved,          // the "saved" mark
    unsaved,        // the "not saved" mark
    reading_name,   // "구약", "시편", ...
    reading_value,  // the passages
    month,          // the grid's month
    dialog_label,   // a label of a dialog
};
QString text(Text role);

enum class Button {
    accent,   // add, the dialog's confirm
    danger,   // delete
    success,  // save
    plain,    // the tool bar's language switch, a dialog's cancel
    toggle,   // the theme switch
};
QString button(Button role);

QString weekday_heading(int weekday);
QString legend_entry(const QColor& liturgical);
QString grid();

QString toolbar();
QString section_title();
QString lectionary_box();
QString sermon_box();
QString dialog();
// A special name beside the liturgical colour's dot, in that colour.
QString special_line(const QColor& liturgical);
// A colour choice of the event dialog ("#RRGGBB" as stored): a round swatch,
// or the chosen colour's button.
QString colour_swatch(const QString& hex);
QString chosen_colour(const QString& hex);

}  // namespace harnoly::theme::sheets
