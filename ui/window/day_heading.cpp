// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/window/day_heading.hpp"

#include "palette/theme.hpp"
#include "text/lang.hpp"
#include "ui/parts/labels.hpp"
#include "ui/parts/restyle.hpp"
#include "ui/parts/section_title.hpp"
#include "ui/parts/sheets.hpp"
#include "ui/window/panel_parts.hpp"

#include <QColor>
#include <QHBoxLayout>
#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace harnoly::ui {

// Builds the day panel's top block once and afterwards only rewrites its labels. show_day fills
// them from a summary and keeps a copy, so that restyle can draw the colour dot and the special
// line again without being handed the day a second time. Those two lines depend on both the day
// and the theme, so both paths go through _show_color_and_special; the other labels take text from
// show_day and sheets from restyle.
DayHeading::DayHeading(QWidget* panel) : PanelSection(panel) {
    QVBoxLayout* layout = column();

    date_label = plain_label(u"date_label"_s, panel);
    show_prompt();
    date_label->setAlignment(Qt::AlignCenter);
    set_font(date_label, 18, true);
    date_label->setFixedHeight(34);
    layout->addWidget(date_label);

    _title = add_title(u"sec_liturgical"_s);
    // The season and the colour share a line: the laptop screen needs the height.
    auto* season_row = new QHBoxLayout;
    season_row->setSpacing(12);
    season_label = plain_label(u"season_label"_s, panel);
    season_label->setFixedHeight(24);
    season_row->addWidget(season_label);

    // The only rich-text line: a dot in the liturgical colour before its name.
    color_label = new QLabel(panel);
    color_label->setObjectName(u"color_label"_s);
    color_label->setTextFormat(Qt::RichText);
    color_label->setFixedHeight(24);
    season_row->addWidget(color_label);
    season_row->addStretch();
    layout->addLayout(season_row);

    special_label = plain_label(u"special_label"_s, panel);
    special_label->setWordWrap(true);
    special_label->setFixedHeight(22);
    layout->addWidget(special_label);

    lunar_label = plain_label(u"lunar_label"_s, panel);
    layout->addWidget(lunar_label);
    holiday_label = plain_label(u"holiday_label"_s, panel);
    holiday_label->setWordWrap(true);
    layout->addWidget(holiday_label);
}

void DayHeading::show_prompt() { date_label->setText(lang::t(u"select_date"_s)); }

void DayHeading::show_day(const DaySummary& summary, const QString& lunar, const QString& holidays) {
    date_label->setText(summary.heading);
    season_label->setText(lang::t(u"season_prefix"_s) + summary.season);
    _show_color_and_special(summary);
    lunar_label->setText(lunar);
    holiday_label->setText(holidays);
    // A hidden label gives up its place in the column, so an ordinary day leaves no blank line
    // here.
    holiday_label->setVisible(!holidays.isEmpty());
    _summary = summary;
}

void DayHeading::_show_color_and_special(const DaySummary& summary) {
    const QColor liturgical = QColor::fromString(summary.color_hex);
    // The dot's colour is written into the label's HTML, so a new theme reaches it only when the
    // text is built again.
    const QString mark = theme::mark_colour(liturgical).name();
    color_label->setText(u"<span style='color:"_s + mark + u"; font-size:15pt;'>●</span> "_s +
                         summary.color_name.toHtmlEscaped());
    // The day's own name first, then the special Sundays kept on it.
    QStringList names = summary.observances;
    if (!summary.special.isEmpty())
        names.prepend(summary.special);
    // With no names the text goes but the label stays, its fixed height holding the lines below in
    // place.
    if (names.isEmpty()) {
        special_label->clear();
        return;
    }
    // The join puts a mark before each later name, the prefix one before the first: A and B give
    // "✦ A  ·  ✦ B".
    special_label->setText(u"✦ "_s + names.join(u"  ·  ✦ "_s));
    set_style(special_label, theme::sheets::special_line(liturgical));
}

// Only the title is translated here; the day's lines change language when show_day is called
// again.
void DayHeading::relabel() { _title->relabel(); }

void DayHeading::restyle() {
    namespace sheets = theme::sheets;
    using sheets::Text;
    _title->restyle();
    set_style(date_label, sheets::text(Text::heading));
    set_style(season_label, sheets::text(Text::body));
    set_style(lunar_label, sheets::text(Text::lunar));
    set_style(holiday_label, sheets::text(Text::holiday));
    // Until the first show_day there is no summary, hence no day's colour to draw.
    if (_summary)
        _show_color_and_special(*_summary);
}

}  // namespace harnoly::ui
