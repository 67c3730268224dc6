// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/parts/sheets.hpp"

#include "palette/contrast.hpp"

using namespace Qt::StringLiterals;

namespace harnoly::theme::sheets {
namespace {

// Qt style sheets name a class inside a namespace with "--" for "::".
const QString kGridSelector = u"harnoly--ui--CalendarWidget"_s;

// Text comes in a few point sizes (8, 9, 10, 12, 15 and 18, the cells' and
// panel's fonts included): each size and weight loads a font engine of its
// own, and with Hangul a fallback engine too, at start-up.
QString label(const QString& colour, int pt, bool bold = false) {
    // With "#333333", 9 and bold this gives "color: #333333; font-size: 9pt; font-weight: bold;
    // background: transparent;". The bold part brings its own leading space, so leaving it out
    // leaves no gap. The size is turned into text first because the `arg` call that fills several
    // places at once takes only strings.
    return u"color: %1; font-size: %2pt;%3 background: transparent;"_s.arg(
        colour, QString::number(pt), bold ? u" font-weight: bold;"_s : QString());
}

// Returns a whole rule with its selector, so further rules such as a hover state can be appended.
// `padding` is style sheet text, vertical before horizontal.
QString push_button(const QString& background, const QString& text, const QString& padding, int pt) {
    return u"QPushButton { background: %1; color: %2; border-radius: 4px; padding: %3; font-size: %4pt; }"_s
        .arg(background, text, padding, QString::number(pt));
}

}  // namespace

// Returns bare declarations without a selector, which Qt applies to the widget they are set on and
// to its children. A rule with a selector cannot simply be appended to them.
QString text(Text role) {
    const Palette& p = palette();
    switch (role) {
        // No size here, nor for the month: those labels keep the size of the font set on the
        // widget.
        case Text::heading:
            return u"color: %1; background: transparent;"_s.arg(p.text);
        case Text::body:
            return label(p.text, 10);
        case Text::faint:
            return label(p.text3, 9);
        case Text::lunar:
            return label(p.text2, 9);
        case Text::holiday:
            return label(p.sun_color, 10, true);
        case Text::lect_title:
            return label(p.accent, 10, true);
        case Text::saved:
            return label(p.saved_text, 10);
        case Text::unsaved:
            return label(p.sun_color, 10, true);
        case Text::reading_name:
            return label(p.text2, 9, true);
        case Text::reading_value:
            return label(p.accent, 10);
        case Text::month:
            return u"color: %1;"_s.arg(p.text);
        case Text::dialog_label:
            return u"font-size: 10pt;"_s;
    }
    // The switch has no default, so a compiler can warn when a new role lacks its case; only a
    // value outside the enum gets here, and it gets no style.
    return {};
}

QString button(Button role) {
    const Palette& p = palette();
    switch (role) {
        case Button::accent:
            return push_button(p.accent, p.on_accent, u"5px 12px"_s, 10);
        case Button::danger:
            // The text is fixed white here and on the success button, so the palette's danger and
            // success colours must be dark enough to carry it in each theme.
            return push_button(p.danger, u"#FFFFFF"_s, u"5px 12px"_s, 10);
        // The hover rule changes the background alone; text, padding and corners still come from
        // the first rule.
        case Button::success:
            return push_button(p.success, u"#FFFFFF"_s, u"6px 20px"_s, 10) +
                   u" QPushButton:hover { background: %1; }"_s.arg(p.success_hover);
        case Button::plain:
            return u"QPushButton { border: 1px solid %1; border-radius: 4px; padding: 4px 8px; background: "
                   u"%2; "
                   u"color: %3; font-size: 10pt; } QPushButton:hover { background: %4; }"_s.arg(
                       p.border, p.btn_bg, p.text, p.hover);
        // The accent serves twice, as the edge and as the fill when checked. The checked rule must
        // stay after the hover one: both weigh the same and the later wins, so a checked button
        // keeps its accent under the pointer. It shows only on a button made checkable.
        case Button::toggle:
            return u"QPushButton { border: 1px solid %1; border-radius: 4px; padding: 4px 8px; background: "
                   u"%2; "
                   u"color: %3; font-size: 10pt; } QPushButton:hover { background: %4; } "
                   u"QPushButton:checked { background: %1; color: %5; }"_s.arg(p.accent, p.btn_bg, p.text,
                                                                               p.hover, p.on_accent);
    }
    return {};
}

QString weekday_heading(int weekday) {
    return u"font-weight: bold; font-size: 10pt; background: transparent; color: %1;"_s.arg(
        weekday_colour(weekday).name());
}

// Uses the same `mark_colour` as `special_line`, so a legend entry matches the special names of
// its colour.
QString legend_entry(const QColor& liturgical) {
    return u"color: %1; font-size: 10pt; background: transparent;"_s.arg(mark_colour(liturgical).name());
}

// The selector keeps the background to the grid widget itself. It spells out the class name, so it
// must follow a rename of the class or its namespace.
QString grid() { return kGridSelector + u" { background: %1; }"_s.arg(palette().bg); }

// The label rule reaches the labels placed inside the bar, which need no sheet of their own for
// their colour.
QString toolbar() {
    const Palette& p = palette();
    return u"QToolBar { background: %1; border-bottom: 1px solid %2; padding: 4px; spacing: 6px; } "
           u"QLabel { color: %3; }"_s.arg(p.surface, p.border, p.text);
}

QString section_title() {
    const Palette& p = palette();
    return u"QLabel#SectionTitle { font-weight: bold; font-size: 10pt; color: %1; padding: 1px 0 0 0; "
           u"border-bottom: 1px solid %2; background: transparent; }"_s.arg(p.text2, p.border);
}

// Bound to the object name "LectBox", so the frame is not repeated around each widget inside the
// box; the box must carry that name.
QString lectionary_box() {
    const Palette& p = palette();
    return u"QWidget#LectBox { background: %1; border-radius: 6px; border: 1px solid %2; }"_s.arg(
        p.section_bg, p.section_border);
}

QString sermon_box() {
    const Palette& p = palette();
    return u"QTextEdit { background: %1; color: %2; border: 1px solid %3; border-radius: 4px; padding: 4px; }"_s
        .arg(p.surface, p.text, p.border);
}

// Fields take an edge in the faint text colour: 3:1 and more on the dialog in both
// themes (spin and combo boxes get theirs from app_style).
QString dialog() {
    // Dialog and fields share the surface colour as background, so the edge alone sets a field
    // apart.
    const Palette& p = palette();
    return u"QDialog { background: %1; } QLabel { color: %2; font-size: 10pt; } "
           u"QCheckBox, QRadioButton { background: transparent; } "
           u"QLineEdit, QTextEdit, QPlainTextEdit, QListWidget { border: 1px solid %3; border-radius: 4px; "
           u"background: %1; color: %2; padding: 3px 4px; }"_s.arg(p.surface, p.text, p.text3);
}

QString special_line(const QColor& liturgical) {
    return u"font-weight: bold; font-size: 10pt; color: %1; background: transparent;"_s.arg(
        mark_colour(liturgical).name());
}

// 13px is half of 26px: a swatch 26 pixels wide and high comes out as a circle, a larger one only
// gets round corners.
QString colour_swatch(const QString& hex) {
    // The chosen swatch is ringed in the text colour, which reads on the dialog in either theme.
    return u"QPushButton { background: %1; border: 1px solid %2; border-radius: 13px; }"
           u" QPushButton:checked { border: 3px solid %3; }"_s.arg(hex, palette().border2, palette().text);
}

QString chosen_colour(const QString& hex) {
    // The background may be any colour the user picked, pale yellow as well as navy, so the text
    // colour is worked out against it rather than fixed as on the danger button.
    const QColor text = readable_on(Qt::white, {QColor::fromString(hex)});
    return push_button(hex, text.name(), u"4px 12px"_s, 10);
}

}  // namespace harnoly::theme::sheets
