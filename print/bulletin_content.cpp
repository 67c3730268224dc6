// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "print/bulletin_content.hpp"

#include "core/calendar/denom.hpp"
#include "core/calendar/passage_finder.hpp"
#include "core/records/announcements.hpp"
#include "core/records/database.hpp"
#include "text/church_name.hpp"
#include "text/day_summary.hpp"
#include "text/history_text.hpp"
#include "text/lang.hpp"
#include "text/qt_text.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace harnoly::print {
namespace {

using namespace Qt::StringLiterals;

// User text on one printed line: line breaks, tabs and controls become spaces.
QString one_line(QString line) {
    // Controls that are not white space, such as U+0007, would survive simplified(), so they
    // become spaces first; simplified() then folds runs into one space and trims the ends. A text
    // of nothing but breaks therefore comes back empty.
    for (QChar& c : line) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = u' ';
    }
    return line.simplified();
}

// use_rcl is read once, so the summary and the readings below follow the same setting.
BulletinDay day_of(Date d) {
    const bool use_rcl = denom::current().use_rcl;
    const ui::DaySummary summary = ui::summarize_day(d, use_rcl);
    BulletinDay day{.date = d,
                    .date_text = lang::fmt_date(d),
                    .name = summary.special,
                    .observances = summary.observances,
                    .season = summary.season,
                    .colour_hex = summary.color_hex,
                    .colour_name = summary.color_name,
                    .year_letter = summary.year_letter,
                    .readings = {}};
    // Without the RCL the list stays empty, and the sheet then prints neither the lectionary
    // heading nor any reading lines.
    if (use_rcl) {
        day.readings = {{lang::t(summary.first_reading_key), summary.ot},
                        {lang::t(u"psalm"_s), summary.psalm},
                        {lang::t(u"epistle"_s), summary.epistle},
                        {lang::t(u"gospel"_s), summary.gospel}};
    }
    return day;
}

// An event without a start time counts as all day, even when it has an end time; one with only a
// start shows that time without a dash.
QString time_span(const database::EventRecord& event) {
    if (event.start_time.empty())
        return {};
    QString when = qt_text(event.start_time);
    if (!event.end_time.empty())
        when += u'–' + qt_text(event.end_time);
    return when;
}

void add_events(BulletinContent& content, Date sunday) {
    database::for_each_event_between(
        sunday, date::add_days(sunday, 6), [&](const database::EventRecord& event) {
            // Past the limit events are only counted: a week of 125 keeps 120 and sets
            // events_left_out to 5.
            if (content.events.size() >= kBulletinMaxEvents) {
                ++content.events_left_out;
                return true;
            }
            // An event whose key does not parse is listed under the Sunday instead of being lost.
            const auto d = date::parse_date_key(event.date_key);
            content.events.push_back({d.value_or(sunday), time_span(event), one_line(qt_text(event.title)),
                                      one_line(qt_text(event.place))});
            return true;
        });
}

// The passages named in the title first, then those in the text, each once.
QStringList passages_of(const database::Sermon& sermon) {
    std::vector<scripture::Passage> found = scripture::find_passages(sermon.title);
    for (const scripture::Passage& p : scripture::find_passages(sermon.text)) {
        // With A in the title and B, A, B in the text, the result is A, B.
        if (std::ranges::find(found, p) == found.end())
            found.push_back(p);
    }
    QStringList labels;
    for (const scripture::Passage& p : found)
        labels << ui::passage_label(p);
    return labels;
}

// The text's lines, each printed as one; blank lines at either end dropped.
QStringList lines_of(const std::string& text) {
    // Lines pass through one_line before the trimming, so a line of spaces counts as blank. Blank
    // lines between others stay as gaps: "\n  \nA\n\nB\n" gives A, an empty line, B. An empty text
    // gives an empty list.
    QStringList lines;
    for (const QString& line : qt_text(text).split(u'\n'))
        lines << one_line(line);
    while (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    while (!lines.isEmpty() && lines.front().isEmpty())
        lines.removeFirst();
    return lines;
}

}  // namespace

Date bulletin_sunday(Date d) {
    // A Wednesday has index 3 and moves (7 - 3) % 7 = 4 days on; the outer % 7 keeps a Sunday
    // where it is instead of moving it a week.
    const Date sunday = date::add_days(d, (7 - date::sunday_first_index(d)) % 7);
    if (!date::year_supported(date::year_of(sunday)))
        throw std::out_of_range("bulletin " + date::date_key(d) +
                                ": the Sunday after it lies past year 9999");
    return sunday;
}

BulletinContent bulletin_content(Date from, bool with_records) {
    const Date sunday = bulletin_sunday(from);
    const Date next = date::add_days(sunday, 7);
    // Checked before anything is gathered, because the sheet also shows the following Sunday. 26
    // December 9999 passes bulletin_sunday but is refused here.
    if (!date::year_supported(date::year_of(next)))
        throw std::out_of_range("bulletin " + date::date_key(sunday) +
                                ": the next Sunday lies past year 9999");
    BulletinContent content;
    content.church = lang::sheet_heading();
    content.sunday = day_of(sunday);
    content.next_sunday = day_of(next);
    // The records store is not touched on this path; sermon, events and announcements keep their
    // empty defaults.
    if (!with_records)
        return content;
    const database::Sermon sermon = database::load_sermon(sunday);
    content.sermon_title = one_line(qt_text(sermon.title));
    content.sermon_passages = passages_of(sermon);
    add_events(content, sunday);
    content.announcements = lines_of(database::load_announcements(sunday));
    return content;
}

}  // namespace harnoly::print
