// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "print/month_sheet.hpp"

#include "core/calendar/easter.hpp"
#include "core/calendar/liturgical.hpp"
#include "core/korean/holidays.hpp"
#include "core/korean/korean_day_text.hpp"
#include "core/korean/lunar.hpp"
#include "core/records/database.hpp"
#include "palette/theme.hpp"
#include "print/sheet_page.hpp"
#include "text/church_name.hpp"
#include "text/lang.hpp"
#include "text/lang_terms.hpp"
#include "text/qt_text.hpp"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace harnoly::print {
namespace {

using namespace Qt::StringLiterals;

// "19:30 수요예배"; an all-day event is its title alone.
QString event_line(const database::EventRecord& event) {
    // simplified() turns line breaks and runs of spaces into single spaces, which keeps an event
    // on the one line that draw_lines gives it.
    const QString title = qt_text(event.title).simplified();
    return event.start_time.empty() ? title : qt_text(event.start_time) + u' ' + title;
}

// The day's own name goes before the observances when there is one. paint_cell relies on that
// order: it takes the first entry as the name the cell already shows.
QStringList special_lines(const liturgical::LiturgicalDay& day) {
    QStringList lines = lang::observance_texts(day);
    if (const QString name = lang::day_name(day); !name.isEmpty())
        lines.prepend(name);
    return lines;
}

// Bundles what each drawing step needs. It holds references, so it must not outlive the painter
// and device of paint_month_sheet. Both drawing methods return the y below their last line, which
// the caller passes on as the next block's top.
struct Painting {
    QPainter& painter;
    const QPagedPaintDevice& device;
    double pt;  // device pixels per point

    // Draws `lines` in `font` and `colour` from `top` down inside `box`, each
    // cut to the width; when not all fit, the last line says how many are left.
    double draw_lines(const QStringList& lines, const QFont& font, const QColor& colour, const QRectF& box,
                      double top) const {
        const QFontMetricsF metrics(font, &device);
        const double line = metrics.height();
        // Counts whole lines only; the clamp covers a top that already lies below the box, which
        // would otherwise give a negative count.
        const auto room = static_cast<qsizetype>(std::max(0.0, (box.bottom() - top) / line));
        // One line is kept back for the count of the rest: 5 lines with room for 3 show 2 and then
        // "+3", with room for 1 they show only "+5", and with no room nothing is drawn.
        const qsizetype shown = lines.size() <= room ? lines.size() : std::max<qsizetype>(0, room - 1);
        painter.setFont(font);
        painter.setPen(colour);
        for (qsizetype i = 0; i < shown; ++i) {
            painter.drawText(QRectF(box.left(), top, box.width(), line), Qt::AlignLeft | Qt::AlignVCenter,
                             metrics.elidedText(lines[i], Qt::ElideRight, box.width()));
            top += line;
        }
        if (shown < lines.size() && room > 0) {
            painter.drawText(QRectF(box.left(), top, box.width(), line), Qt::AlignLeft | Qt::AlignVCenter,
                             u'+' + QString::number(lines.size() - shown));
            top += line;
        }
        return top;
    }

    // Draws each of `lines` word-wrapped over at most two lines of `box` from
    // `top` down (a name on paper is better wrapped than cut).
    double draw_wrapped(const QStringList& lines, const QFont& font, const QColor& colour, const QRectF& box,
                        double top) const {
        const QFontMetricsF metrics(font, &device);
        const double line = metrics.height();
        painter.setFont(font);
        painter.setPen(colour);
        constexpr int kFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
        for (const QString& text : lines) {
            // Measured with the same flags and width as the drawing below, so the wrapping agrees.
            const double needed =
                metrics.boundingRect(QRectF(box.left(), top, box.width(), 4 * line), kFlags, text).height();
            // Rounded down to whole lines, because drawText clips to its box and would otherwise
            // slice a line through the middle.
            const double room = std::floor((box.bottom() - top) / line) * line;
            const double height = std::min({needed, 2 * line, room});
            // Not even one line fits, so this text and those after it are dropped without a mark.
            if (height < line)
                break;
            painter.drawText(QRectF(box.left(), top, box.width(), height), kFlags, text);
            top += height;
        }
        return top;
    }
};

// What a cell shows beside the church year, as the grid shows it.
struct CellDay {
    // The references point at objects of the caller's loop and at its event lists; they need to
    // hold only for the one paint_cell call.
    const liturgical::LiturgicalDay& day;
    bool in_month;
    const std::vector<database::EventRecord>& events;
    std::span<const holidays::Holiday> holidays;
};

// The small lunar date right of the number, as in the grid's top row.
void paint_lunar(const Painting& p, const QRectF& row, Date d, const QColor& colour) {
    const auto lunar_date = lunar::from_solar(d);
    // Where the conversion yields no lunar date the cell simply shows the day number alone.
    if (!lunar_date)
        return;
    p.painter.setFont(sheet_font(p.device, 7));
    p.painter.setPen(colour);
    p.painter.drawText(row, Qt::AlignRight | Qt::AlignVCenter,
                       qt_text(korean_day::lunar_cell_text(*lunar_date, lang::is_en())));
}

// Paints from back to front and from top to bottom: frame, number and lunar date, special names,
// holidays, events. Each block starts where the one before ended, so the events, coming last, get
// whatever height is left.
void paint_cell(const Painting& p, const QRectF& cell, const CellDay& shown) {
    const liturgical::LiturgicalDay& day = shown.day;
    const bool in_month = shown.in_month;
    const int weekday = date::sunday_first_index(day.date);
    const bool holiday = in_month && !shown.holidays.empty();
    const theme::CellColours colours = theme::cell_colours(
        QColor(qt_text(day.liturgical_color().hex)),
        in_month ? theme::CellState::plain : theme::CellState::off, weekday, holiday, kSheetDark);
    const double pad = 3.5 * p.pt;
    // A third of the padding is taken off each side, about 1.2 points, so the frames of
    // neighbouring cells stand about 2.3 points apart.
    const QRectF frame = cell.adjusted(pad / 3, pad / 3, -pad / 3, -pad / 3);
    p.painter.setPen(QPen(colours.border, 0.75 * p.pt));
    p.painter.setBrush(colours.background);
    p.painter.drawRoundedRect(frame, 3 * p.pt, 3 * p.pt);
    const QRectF inside = frame.adjusted(pad, pad / 2, -pad, -pad / 2);
    const QFont number_font = sheet_font(p.device, 11, in_month);
    p.painter.setFont(number_font);
    p.painter.setPen(colours.day_number);
    const double number_height = QFontMetricsF(number_font, &p.device).height();
    p.painter.drawText(QRectF(inside.left(), inside.top(), inside.width(), number_height),
                       Qt::AlignLeft | Qt::AlignVCenter, QString::number(date::day_of(day.date)));
    // Days of the neighbouring months stop here, with a frame and a number in the "off" colours
    // and in plain rather than bold type.
    if (!in_month)
        return;
    // Shares the number's box: the number is aligned left and the lunar date right, so they take
    // up one line together.
    paint_lunar(p, QRectF(inside.left(), inside.top(), inside.width(), number_height), day.date,
                colours.lunar);
    double top = inside.top() + number_height;
    const QStringList names = special_lines(day);
    top = p.draw_wrapped(names, sheet_font(p.device, 7.5, true), colours.special, inside, top);
    // Only the first name is handed on, as the one the cell already carries; it is empty on a day
    // without special names.
    const std::string said = names.isEmpty() ? std::string() : names.front().toStdString();
    const QString holiday_names =
        qt_text(korean_day::holiday_names(shown.holidays, lang::is_en(), "\n", said));
    // Splitting an empty string would still give one empty entry, so the block is skipped when
    // there are no holiday names.
    if (!holiday_names.isEmpty()) {
        top = p.draw_wrapped(holiday_names.split(u'\n'), sheet_font(p.device, 7, false), colours.holiday,
                             inside, top);
    }
    QStringList lines;
    for (const database::EventRecord& event : shown.events)
        lines << event_line(event);
    // The only block that counts what it leaves out: names and holidays wrap, events are cut to
    // one line each and end in "+n".
    p.draw_lines(lines, sheet_font(p.device, 7, false), colours.events, inside, top + pad / 3);
}

// Lays the entries out in one row, moving x along by the measured width of each name, so the
// spacing follows the current language. There is no wrapping: the row has to be wide enough for
// all the colours.
void paint_legend(const Painting& p, const QRectF& row) {
    const QFont font = sheet_font(p.device, 8);
    const QFontMetricsF metrics(font, &p.device);
    p.painter.setFont(font);
    const double dot = 7 * p.pt;
    double x = row.left();
    for (const liturgical::LiturgicalColor& colour : liturgical::COLORS) {
        p.painter.setPen(QPen(QColor(theme::palette(kSheetDark).border), 0.5 * p.pt));
        p.painter.setBrush(QColor(qt_text(colour.hex)));
        p.painter.drawEllipse(QRectF(x, row.center().y() - dot / 2, dot, dot));
        x += dot + 3 * p.pt;
        const QString name = lang::color_text(colour);
        p.painter.setPen(QColor(theme::palette(kSheetDark).text));
        // The extra point is slack for rounding, since text is clipped to its box.
        p.painter.drawText(QRectF(x, row.top(), metrics.horizontalAdvance(name) + p.pt, row.height()),
                           Qt::AlignLeft | Qt::AlignVCenter, name);
        x += metrics.horizontalAdvance(name) + 14 * p.pt;
    }
}

}  // namespace

void paint_month_sheet(QPagedPaintDevice& device, int year, int month, bool with_records) {
    const QString month_label = lang::fmt_month_label(year, month);  // throws for a month outside 1..12
    // The checks and the loading of events come before the device is set up, so a bad month or
    // year or a failing store throws while the page is still untouched.
    date::require_supported_year(year, "month sheet");
    const Date first = date::make(year, static_cast<unsigned>(month), 1);
    const Date last = date::last_day_of_month(year, month);
    const Date grid_start = date::sunday_on_or_before(first);
    // The grid has only the weeks the month touches. February 2026 starts on a Sunday: 27 days to
    // its last, 27 / 7 + 1 = 4 weeks. August 2026 starts on a Saturday: the grid begins on 26
    // July, 36 days before the 31st, giving 6.
    const int weeks = static_cast<int>((date::days_between(grid_start, last) / 7) + 1);
    std::map<std::string, std::vector<database::EventRecord>> events;
    if (with_records)
        events = database::get_events_for_month(year, month);

    const QRectF area = set_up_a4(device, QPageLayout::Landscape);
    // The painter begins after the layout is set, so the first page already has the right size and
    // orientation.
    QPainter painter(&device);
    require_active(painter, "month sheet");
    const Painting p{painter, device, pixels_per_point(device)};
    const theme::Palette& palette = theme::palette(kSheetDark);
    // The painter's origin is the corner of the printable area, not of the paper, so only the size
    // of the area is used and its offset is dropped.
    const QRectF page(0, 0, area.width(), area.height());

    const double header = 30 * p.pt;
    painter.setPen(QColor(palette.text2));
    painter.setFont(sheet_font(device, 12));
    painter.drawText(QRectF(page.left(), page.top(), page.width(), header), Qt::AlignLeft | Qt::AlignVCenter,
                     lang::sheet_heading());
    painter.setPen(QColor(palette.text));
    painter.setFont(sheet_font(device, 20, true));
    painter.drawText(QRectF(page.left(), page.top(), page.width(), header), Qt::AlignRight | Qt::AlignVCenter,
                     month_label);

    const double heading = 16 * p.pt;
    const double legend = 18 * p.pt;
    // Seven equal columns, Sunday first; the headings and the cells both compute their left edge
    // from this width, which keeps them aligned.
    const double column = page.width() / 7;
    const QStringList weekday_names = lang::weekdays();
    painter.setFont(sheet_font(device, 9, true));
    for (int i = 0; i < 7; ++i) {
        painter.setPen(theme::weekday_colour(i, kSheetDark));
        painter.drawText(QRectF(page.left() + i * column, header, column, heading), Qt::AlignCenter,
                         weekday_names[i]);
    }

    const double grid_top = header + heading;
    // The weeks share the height left between headings and legend, so a four-week month gets
    // taller cells than a six-week one.
    const double row = (page.height() - grid_top - legend) / weeks;
    // From the month itself: the grid of January 1 begins in year 0, which has no dates.
    easter::YearDates dates = easter::get_year_dates(date::year_of(first));
    // One year's holidays are enough, because cells outside the month are given an empty span.
    const auto year_holidays = holidays::of_year(year);
    for (int i = 0; i < weeks * 7; ++i) {
        const Date d = date::add_days(grid_start, i);
        // A grid at either end of the supported years can reach past it; such a day is skipped and
        // its place in the grid stays blank.
        if (!date::year_supported(date::year_of(d)))
            continue;
        // The grid of a December can run into January, which needs the next year's dates.
        if (date::year_of(d) != dates.year)
            dates = easter::get_year_dates(date::year_of(d));
        const bool in_month = d >= first && d <= last;
        const auto found = events.find(date::date_key(d));
        // A named empty list lets the choice below yield a reference in both cases, so CellDay
        // never refers to a temporary.
        static const std::vector<database::EventRecord> none;
        const liturgical::LiturgicalDay day = liturgical::get_liturgical_day(d, dates);
        // The index gives the place: i = 10 is column 3 of row 1, the Wednesday of the second
        // week.
        paint_cell(p, QRectF(page.left() + (i % 7) * column, grid_top + (i / 7) * row, column, row),
                   {day, in_month, found == events.end() ? none : found->second,
                    in_month ? year_holidays->on(d) : std::span<const holidays::Holiday>()});
    }
    paint_legend(p, QRectF(page.left(), page.bottom() - legend, page.width(), legend));
}

}  // namespace harnoly::print
