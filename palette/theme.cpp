// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "palette/theme.hpp"

#include "palette/contrast.hpp"

#include <map>
#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;

namespace harnoly::theme {

// Holds the light and dark palettes and derives from them the application's style sheet and the
// colours of calendar cells, marks and list text. One process-wide switch, mode(), says which
// palette is current; functions without a `dark` argument read it on each call, so colours and
// sheets fetched before a toggle() have to be fetched again. The style sheet takes palette values
// as written, whereas cell, weekday, mark and list colours pass through readable_on() and may come
// out darker or lighter than the palette says.
const std::map<QString, Palette> PALETTES{
    {LIGHT,
     {
         .bg = u"#FAFAFA"_s,
         .bg2 = u"#F0F0F0"_s,
         .surface = u"#FFFFFF"_s,
         .surface2 = u"#F5F5F5"_s,
         .text = u"#212121"_s,
         .text2 = u"#555555"_s,
         .text3 = u"#707070"_s,
         .border = u"#E0E0E0"_s,
         .border2 = u"#CCCCCC"_s,
         .accent = u"#1565C0"_s,
         .hover = u"#E3F2FD"_s,
         .btn_bg = u"#FFFFFF"_s,
         .cell_off = u"#F0F0F0"_s,
         .cell_text_off = u"#CCCCCC"_s,
         .sun_color = u"#C62828"_s,
         .sat_color = u"#1565C0"_s,
         .status_bg = u"#F5F5F5"_s,
         .splitter = u"#E0E0E0"_s,
         .note_bg = u"#FFFFFF"_s,
         .section_bg = u"#F8F9FA"_s,
         .section_border = u"#E0E0E0"_s,
         .selected_border = u"#1565C0"_s,
         .cell_border = u"#DDDDDD"_s,
         .on_accent = u"#FFFFFF"_s,
         .danger = u"#C62828"_s,
         .success = u"#2E7D32"_s,
         .success_hover = u"#1B5E20"_s,
         .saved_text = u"#2E7D32"_s,
         .today_indicator = true,
     }},
    {DARK,
     {
         .bg = u"#121212"_s,
         .bg2 = u"#1E1E1E"_s,
         .surface = u"#1E1E2E"_s,
         .surface2 = u"#252535"_s,
         .text = u"#E0E0E0"_s,
         .text2 = u"#AAAAAA"_s,
         .text3 = u"#8A8A8A"_s,
         .border = u"#333355"_s,
         .border2 = u"#444466"_s,
         .accent = u"#5B9BD5"_s,
         .hover = u"#1A2A4A"_s,
         .btn_bg = u"#252535"_s,
         .cell_off = u"#1A1A1A"_s,
         .cell_text_off = u"#3A3A3A"_s,
         .sun_color = u"#FF6B6B"_s,
         .sat_color = u"#6B9FFF"_s,
         .status_bg = u"#1A1A2E"_s,
         .splitter = u"#333355"_s,
         .note_bg = u"#1E1E2E"_s,
         .section_bg = u"#1A1A2E"_s,
         .section_border = u"#333355"_s,
         .selected_border = u"#5B9BD5"_s,
         .cell_border = u"#333355"_s,
         .on_accent = u"#121212"_s,
         .danger = u"#B71C1C"_s,
         .success = u"#1B5E20"_s,
         .success_hover = u"#2F6F33"_s,
         .saved_text = u"#66BB6A"_s,
         .today_indicator = false,
     }},
};

namespace {

// Built on the first call and shared by all callers. DARK has to stay the second value, because
// is_dark() asks at_second().
ui::Switch& mode() {
    static ui::Switch value(LIGHT, DARK);
    return value;
}

// One "property: value;" of a rule; the value is `text`, followed by the
// palette colour `colour` when there is one.
struct Declaration {
    QString property;
    QString text;
    // Points to a member of Palette instead of holding a colour, so that one static rule list
    // serves both themes. When null, `text` is the whole value.
    QString Palette::*colour = nullptr;
};

struct Rule {
    QString selector;
    std::vector<Declaration> declarations;
};

const std::vector<Rule>& global_rules() {
    // Order matters: Qt gives plain type selectors equal weight and lets the later one win, so
    // QWidget has to come before QPushButton, QLabel and the others that replace its background.
    static const std::vector<Rule> rules{
        {u"QMainWindow, QDialog"_s, {{u"background"_s, {}, &Palette::bg}}},
        {u"QWidget"_s,
         {{u"font-family"_s, u"'맑은 고딕', 'Malgun Gothic', 'Noto Sans KR', sans-serif"_s},
          {u"color"_s, {}, &Palette::text},
          {u"background-color"_s, {}, &Palette::bg}}},
        {u"QSplitter::handle"_s, {{u"background"_s, {}, &Palette::splitter}, {u"width"_s, u"2px"_s}}},
        {u"QPushButton"_s,
         {{u"border"_s, u"1px solid "_s, &Palette::border2},
          {u"border-radius"_s, u"4px"_s},
          {u"padding"_s, u"4px 8px"_s},
          {u"background"_s, {}, &Palette::btn_bg},
          {u"color"_s, {}, &Palette::text}}},
        {u"QPushButton:hover"_s, {{u"background"_s, {}, &Palette::hover}}},
        {u"QScrollArea"_s, {{u"border"_s, u"none"_s}, {u"background"_s, u"transparent"_s}}},
        {u"QScrollBar:vertical"_s, {{u"background"_s, {}, &Palette::bg2}, {u"width"_s, u"8px"_s}}},
        {u"QScrollBar::handle:vertical"_s,
         {{u"background"_s, {}, &Palette::border2}, {u"border-radius"_s, u"4px"_s}}},
        {u"QStatusBar"_s,
         {{u"background"_s, {}, &Palette::status_bg},
          {u"color"_s, {}, &Palette::text2},
          {u"font-size"_s, u"8pt"_s},
          {u"border-top"_s, u"1px solid "_s, &Palette::border}}},
        {u"QTextEdit"_s,
         {{u"background"_s, {}, &Palette::note_bg},
          {u"color"_s, {}, &Palette::text},
          {u"border"_s, u"1px solid "_s, &Palette::border},
          {u"border-radius"_s, u"4px"_s},
          {u"padding"_s, u"4px"_s}}},
        {u"QListWidget"_s,
         {{u"background"_s, {}, &Palette::surface},
          {u"color"_s, {}, &Palette::text},
          {u"border"_s, u"1px solid "_s, &Palette::border},
          {u"border-radius"_s, u"4px"_s}}},
        {u"QListWidget::item:selected"_s,
         {{u"background"_s, {}, &Palette::hover}, {u"color"_s, {}, &Palette::text}}},
        {u"QLineEdit"_s,
         {{u"background"_s, {}, &Palette::surface},
          {u"color"_s, {}, &Palette::text},
          {u"border"_s, u"1px solid "_s, &Palette::border2},
          {u"border-radius"_s, u"4px"_s},
          {u"padding"_s, u"4px"_s}}},
        {u"QLabel"_s, {{u"background"_s, u"transparent"_s}}},
    };
    return rules;
}

}  // namespace

QString current() { return mode().current(); }

bool is_dark() { return mode().at_second(); }

const Palette& palette() { return palette(is_dark()); }

const Palette& palette(bool dark) { return PALETTES.at(dark ? DARK : LIGHT); }

void toggle() { mode().toggle(); }

ui::Subscription subscribe(ui::ChangeHandler handler) { return mode().subscribe(std::move(handler)); }

// Looks up each member pointer in the current palette. In the light theme the hover rule becomes
// "QPushButton:hover {", then "background: #E3F2FD;" on an indented line, then "}".
QString global_qss() {
    const Palette& colours = palette();
    QString sheet;
    for (const Rule& rule : global_rules()) {
        sheet += rule.selector + u" {\n"_s;
        for (const Declaration& d : rule.declarations) {
            sheet += u"    "_s + d.property + u": "_s + d.text;
            // The colour is appended directly to `text`, so "1px solid " needs its trailing space
            // to give "1px solid #CCCCCC".
            if (d.colour != nullptr)
                sheet += colours.*d.colour;
            sheet += u";\n"_s;
        }
        sheet += u"}\n"_s;
    }
    return sheet;
}

CellColours cell_colours(const QColor& liturgical, CellState state, int weekday, bool holiday) {
    return cell_colours(liturgical, state, weekday, holiday, is_dark());
}

namespace {

// `heading` is the weekday whose colour the number takes: Sunday's on a holiday.
CellColours work_out_cell_colours(const QColor& liturgical, CellState state, int heading, bool dark) {
    const Palette& p = palette(dark);
    CellColours c;
    // Returns early with three colours set; the badge and the other text colours keep the defaults
    // of CellColours.
    if (state == CellState::off) {
        c.background = QColor(p.cell_off);
        c.border = QColor(p.border);
        // In the light theme #CCCCCC on #F0F0F0 has a ratio of only about 1.4, so readable_on()
        // darkens it until it reaches 3.
        c.day_number = readable_on(QColor(p.cell_text_off), {c.background}, kLargeTextContrast);
        return c;
    }
    const bool today = state == CellState::today;
    // The dark theme lays the colour more strongly on a dark surface so that the tint still shows.
    const double weight = dark ? (today ? 0.35 : 0.22) : (today ? 80.0 / 255 : 50.0 / 255);
    // Has to be set before the text colours below, which are measured against it. For example,
    // black at 50/255 over the light #FAFAFA gives 250 × 205/255, about 201 in each channel, or
    // #C9C9C9.
    c.background = blend(liturgical, QColor(dark ? p.surface : p.bg), weight);
    if (today) {
        c.border = QColor(p.accent);
        c.badge = QColor(p.accent);
        // Today's number is measured against the badge, not the cell's background, and takes no
        // weekday or holiday colour.
        c.day_number = readable_on(QColor(p.on_accent), {c.badge}, kLargeTextContrast);
    } else {
        c.border = QColor(state == CellState::selected ? p.selected_border : p.cell_border);
        // Adjusted twice: weekday_colour() has already fitted the colour to the plain page
        // background, and here it is fitted to the tinted cell at the lower ratio for large text.
        c.day_number = readable_on(weekday_colour(heading, dark), {c.background}, kLargeTextContrast);
    }
    // These four use the default ratio of 4.5 for normal text, stricter than the 3 asked of the
    // day number.
    c.special = readable_on(liturgical, {c.background});
    c.events = readable_on(QColor(p.text2), {c.background});
    c.holiday = readable_on(QColor(p.sun_color), {c.background});
    c.lunar = readable_on(QColor(p.text3), {c.background});
    return c;
}

}  // namespace

CellColours cell_colours(const QColor& liturgical, CellState state, int weekday, bool holiday, bool dark) {
    // The contrast searches are costly and a month shows a handful of looks,
    // drawn from the few liturgical colours, so each look is worked out once.
    const int heading = holiday ? 0 : weekday;
    // Holds everything the result depends on. With `dark` in the key, a toggle needs no clearing
    // of the cache, and with `heading` in place of the weekday, a holiday on a Wednesday shares
    // its entry with a Sunday.
    const auto key = std::make_tuple(liturgical.rgba(), static_cast<int>(state), heading, dark);
    // Entries stay for the life of the process. The map has no lock, so calls have to come from
    // one thread.
    static std::map<decltype(key), CellColours> looks;
    const auto found = looks.find(key);
    if (found != looks.end())
        return found->second;
    // Reached only after a failed look-up, because the arguments of emplace() are worked out even
    // when the key is already there.
    return looks.emplace(key, work_out_cell_colours(liturgical, state, heading, dark)).first->second;
}

QColor weekday_colour(int weekday) { return weekday_colour(weekday, is_dark()); }

QColor weekday_colour(int weekday, bool dark) {
    const Palette& p = palette(dark);
    // 0 is Sunday and 6 is Saturday; any other number takes the ordinary text colour.
    const QString& colour = weekday == 0 ? p.sun_color : weekday == 6 ? p.sat_color : p.text;
    return readable_on(QColor(colour), {QColor(p.bg)});
}

QColor mark_colour(const QColor& colour) { return readable_on(colour, {QColor(palette().bg)}); }

QColor list_text_colour(const QColor& colour) {
    const Palette& p = palette();
    // A list row sits on `surface` and changes to `hover` when selected, as the QListWidget rules
    // set it, so one text colour has to reach the ratio on both.
    return readable_on(colour, {QColor(p.surface), QColor(p.hover)});
}

}  // namespace harnoly::theme
