// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "print/bulletin_sheet.hpp"

#include "palette/theme.hpp"
#include "print/sheet_page.hpp"
#include "text/lang.hpp"

#include <QPagedPaintDevice>
#include <QPainter>

namespace harnoly::print {
namespace {

using namespace Qt::StringLiterals;

// Turns a gathered bulletin into one list of styled lines and prints it on an A4 sheet, folded or
// flat. The front lines come first and the back lines after them, joined only by the break_before
// on the week's heading; paint_flow then decides sizes, wrapping and where the text is cut. Since
// the text is cut from the end, the order in which lines are added is also their priority, with
// the announcements last. The page must be set up before the painter opens, and the panels are
// listed in reading order, not from left to right.
void add_readings(std::vector<FlowLine>& lines, const BulletinDay& day) {
    for (const BulletinReading& reading : day.readings)
        lines.push_back(
            {.style = LineStyle::body, .text = reading.text, .labelled = true, .label = reading.kind});
}

void add_front(std::vector<FlowLine>& lines, const BulletinContent& content) {
    const BulletinDay& day = content.sunday;
    lines.push_back({.style = LineStyle::church, .text = content.church});
    lines.push_back({.style = LineStyle::title, .text = day.name});
    for (const QString& observance : day.observances)
        lines.push_back({.style = LineStyle::subtitle, .text = u"✦ "_s + observance});
    lines.push_back({.style = LineStyle::subtitle, .text = day.date_text});
    // The swatch shows the day's colour beside its name, so the line still tells the colour on a
    // black and white print.
    lines.push_back({.style = LineStyle::subtitle,
                     .text = day.season + u"  ·  "_s + day.colour_name,
                     .swatch = QColor(day.colour_hex)});
    if (!day.readings.empty()) {
        lines.push_back(
            {.style = LineStyle::heading, .text = lang::t(u"lect_year"_s, {{u"y"_s, day.year_letter}})});
        add_readings(lines, day);
    }
    // The heading appears when either part exists, so passages found only in the sermon's text are
    // printed even without a title.
    if (!content.sermon_title.isEmpty() || !content.sermon_passages.isEmpty()) {
        lines.push_back({.style = LineStyle::heading, .text = lang::t(u"bulletin_sermon"_s)});
        if (!content.sermon_title.isEmpty())
            lines.push_back({.style = LineStyle::strong, .text = content.sermon_title});
        if (!content.sermon_passages.isEmpty())
            lines.push_back({.style = LineStyle::body, .text = content.sermon_passages.join(u", "_s)});
    }
}

// A timed event with a place reads "10:00–11:30  Title  ·  Place"; an empty time or place takes
// its separator with it.
QString event_text(const BulletinEvent& event) {
    QString text = event.when.isEmpty() ? event.title : event.when + u"  "_s + event.title;
    if (!event.place.isEmpty())
        text += u"  ·  "_s + event.place;
    return text;
}

void add_week(std::vector<FlowLine>& lines, const BulletinContent& content) {
    // On a folded sheet this heading opens the second panel; on a single panel there is no next
    // one and the text simply runs on.
    lines.push_back({.style = LineStyle::heading, .text = lang::t(u"bulletin_week"_s), .break_before = true});
    if (content.events.empty())
        lines.push_back({.style = LineStyle::body, .text = lang::t(u"bulletin_no_events"_s)});
    for (std::size_t i = 0; i < content.events.size(); ++i) {
        const BulletinEvent& event = content.events[i];
        // The date stands only at the first event of each day, which relies on the events being
        // sorted by date.
        const bool new_day = i == 0 || content.events[i - 1].date != event.date;
        lines.push_back({.style = LineStyle::body,
                         .text = event_text(event),
                         .labelled = true,
                         .label = new_day ? sheet_date_text(event.date) : QString()});
    }
    // Five events left out print as "+5"; being labelled without a label, the line stays in the
    // column of the event texts.
    if (content.events_left_out > 0) {
        lines.push_back({.style = LineStyle::body,
                         .text = u'+' + QString::number(content.events_left_out),
                         .labelled = true});
    }
}

// Expects add_front to have filled the list already, as its first heading asks for the next panel.
void add_back(std::vector<FlowLine>& lines, const BulletinContent& content) {
    add_week(lines, content);
    const BulletinDay& next = content.next_sunday;
    lines.push_back({.style = LineStyle::heading, .text = lang::t(u"bulletin_next"_s)});
    lines.push_back({.style = LineStyle::strong, .text = next.name, .swatch = QColor(next.colour_hex)});
    lines.push_back({.style = LineStyle::body, .text = next.date_text});
    add_readings(lines, next);
    if (content.announcements.isEmpty())
        return;
    lines.push_back({.style = LineStyle::heading, .text = lang::t(u"sec_announcements"_s)});
    // Blank lines inside the announcements are passed on and print as gaps.
    for (const QString& line : content.announcements)
        lines.push_back({.style = LineStyle::body, .text = line});
}

// The fold's marks at the top and bottom edges, outside the text.
void paint_fold_marks(QPainter& painter, const QRectF& page, double pt) {
    painter.setPen(QPen(QColor(theme::palette(kSheetDark).border2), 0.5 * pt));
    const double x = page.center().x();
    // Both marks lie in the margin, from 2 to 8 points beyond the text area.
    painter.drawLine(QPointF(x, page.top() - 8 * pt), QPointF(x, page.top() - 2 * pt));
    painter.drawLine(QPointF(x, page.bottom() + 2 * pt), QPointF(x, page.bottom() + 8 * pt));
}

}  // namespace

FlowFit paint_bulletin(QPagedPaintDevice& device, const BulletinContent& content, BulletinLayout layout) {
    const bool folded = layout == BulletinLayout::folded;
    // The layout is set before the painter begins on the device, because an open page no longer
    // takes a new orientation.
    const QRectF area = set_up_a4(device, folded ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPainter painter(&device);
    require_active(painter, "bulletin");
    // Painting starts from the corner of the printable area, so only the size of `area` is used.
    const QRectF page(0, 0, area.width(), area.height());
    std::vector<QRectF> panels{page};
    if (folded) {
        // Each half keeps the page's 12 mm margin from the fold too.
        const double gutter = 24 * device.logicalDpiX() / 25.4;
        // At 300 dpi the gutter is 24 × 300 / 25.4, about 283 pixels, so a page 3200 wide leaves
        // two halves of about 1458.
        const double half = (page.width() - gutter) / 2;
        // The right half comes first: folded down the middle, it is the front of the leaflet and
        // the left half its back.
        panels = {QRectF(page.right() - half, page.top(), half, page.height()),
                  QRectF(page.left(), page.top(), half, page.height())};
        paint_fold_marks(painter, page, pixels_per_point(device));
    }
    std::vector<FlowLine> lines;
    add_front(lines, content);
    add_back(lines, content);
    // A whole A4 page is read at arm's length: its type starts larger.
    return paint_flow(painter, device, panels, lines,
                      {.largest = folded ? 1.0 : 1.2, .cut_note = lang::t(u"bulletin_cut"_s)});
}

}  // namespace harnoly::print
