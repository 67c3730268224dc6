// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/window/week_header.hpp"

#include "text/lang.hpp"
#include "text/qt_text.hpp"
#include "ui/parts/elide.hpp"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace harnoly::ui {
namespace {

using Part = WeekHeader::Part;
// Holds each day's texts twice: whole, as set_days() received them, and cut to the column, as they
// are painted. New texts, fonts or widths all end in _fit(), which cuts from the whole copy again,
// so a wider window brings back what a narrow one lost. Colours are worked out apart from this, in
// _take_colours(), and painting only reads them. Line counts are shared by the whole week, which
// keeps the parts level across the columns and gives sizeHint() its height.
constexpr int kMargin = 5;
constexpr int kSpacing = 2;
constexpr int kColumnGap = 3;  // between two columns' boxes

constexpr std::size_t part_index(Part part) { return static_cast<std::size_t>(part); }

// Cuts each line on its own, so the number of lines stays the same as in the whole text, which
// _lines() counts.
QString cut_lines(const QString& text, const QFontMetrics& metrics, int room) {
    if (text.isEmpty())
        return {};
    QStringList lines = text.split(u'\n');
    for (QString& line : lines) {
        const QString whole = isolated(line);
        const QString cut = elide_to_width(whole, metrics, room);
        // Comparing the result with the input shows whether the line was shortened; only then does
        // it go through isolated() again.
        line = cut == whole ? whole : isolated(cut);
    }
    return lines.join(u'\n');
}

QString date_text(Date d) {
    return lang::t(u"week_day_head"_s, {{u"month"_s, date::month_of(d)},
                                        {u"day"_s, date::day_of(d)},
                                        {u"weekday"_s, lang::weekdays().at(date::sunday_first_index(d))}});
}

}  // namespace

WeekHeader::WeekHeader(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    // Gives sizeHint() fonts to measure with before any days are set; the fit this runs works on
    // empty columns.
    _take_fonts();
}

void WeekHeader::set_days(const std::array<week::Day, week::kDays>& days) {
    _days = days;
    // _whole has to be filled before updateGeometry() and _fit(), since the height depends on its
    // line counts and the cut texts are made from it.
    for (std::size_t i = 0; i < days.size(); ++i)
        _whole[i] = {date_text(days[i].date), days[i].name, days[i].holidays};
    _take_colours();
    updateGeometry();
    _fit();
}

void WeekHeader::set_selected(Date d) {
    _selected = d;
    _take_colours();
    update();
}

void WeekHeader::restyle() {
    _take_colours();
    update();
}

void WeekHeader::_take_colours() {
    for (std::size_t i = 0; i < _days.size(); ++i) {
        const week::Day& day = _days[i];
        // Today goes before the selection: when today is selected it keeps today's colours.
        theme::CellState state = theme::CellState::plain;
        if (day.is_today)
            state = theme::CellState::today;
        else if (_selected == day.date)
            state = theme::CellState::selected;
        _colours[i] =
            theme::cell_colours(day.liturgical, state, static_cast<int>(i), !day.holidays.isEmpty());
    }
}

// The application's sheet gives the widget its font family when polished.
void WeekHeader::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        _take_fonts();
}

void WeekHeader::_take_fonts() {
    // In the order of Part, because part_index() uses the enum's value as the index; a change to
    // the enum must be matched here.
    const std::array<int, 3> sizes{12, 10, 9};
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        // Only copies are changed, never the widget's own font, so this does not raise another
        // FontChange.
        _fonts[i] = font();
        _fonts[i].setPointSize(sizes[i]);
        _fonts[i].setBold(true);
    }
    // A new font changes both the line heights and the width of each text, so the layout is told
    // and the texts are cut again.
    updateGeometry();
    _fit();
}

// The most lines any day of the week has for `part`, so that the columns line up.
int WeekHeader::_lines(Part part) const {
    int most = part == Part::date ? 1 : 0;
    for (const Column& column : _whole) {
        // For Part::date this picks the holidays, but the test below passes over it, so the date
        // stays at one line.
        const QString& text = part == Part::name ? column.name : column.holidays;
        if (part != Part::date && !text.isEmpty())
            most = std::max(most, static_cast<int>(text.count(u'\n')) + 1);
    }
    return most;
}

QSize WeekHeader::sizeHint() const {
    int height = 2 * kMargin;
    for (const Part part : {Part::date, Part::name, Part::holidays}) {
        // A part no day has takes neither height nor spacing, just as paintEvent() skips it; the
        // two must agree or the last part is clipped. With one date line, two name lines and no
        // holidays, the height is 10 + one date line + 2 + two name lines + 2.
        if (const int lines = _lines(part); lines > 0)
            height += lines * QFontMetrics(_fonts[part_index(part)]).height() + kSpacing;
    }
    return {week::kGutter + week::kDays * 60, height};
}

QRect WeekHeader::column_rect(int day) const {
    const int left = week::column_left(width(), week::kGutter, day);
    const int right = week::column_left(width(), week::kGutter, day + 1) - kColumnGap;
    // A column narrower than the gap gets a width of 0, not a negative one.
    return QRect(left, 0, std::max(0, right - left), height());
}

void WeekHeader::_fit() {
    for (int day = 0; day < week::kDays; ++day) {
        // The same width paintEvent() gives the text: a box of 80 pixels leaves 70.
        const int room = std::max(0, column_rect(day).width() - 2 * kMargin);
        const Column& whole = _whole[static_cast<std::size_t>(day)];
        Column& shown = _shown[static_cast<std::size_t>(day)];
        shown.date = cut_lines(whole.date, QFontMetrics(_fonts[part_index(Part::date)]), room);
        shown.name = cut_lines(whole.name, QFontMetrics(_fonts[part_index(Part::name)]), room);
        shown.holidays = cut_lines(whole.holidays, QFontMetrics(_fonts[part_index(Part::holidays)]), room);
    }
    update();
}

QString WeekHeader::text_of(int day, Part part) const {
    // at() throws for a day outside the week; a negative one becomes a huge index and throws too.
    const Column& column = _shown.at(static_cast<std::size_t>(day));
    switch (part) {
        case Part::date:
            return column.date;
        case Part::name:
            return column.name;
        case Part::holidays:
            return column.holidays;
    }
    return {};
}

std::optional<Date> WeekHeader::date_at(QPoint pos) const {
    const std::optional<int> day = week::column_at(width(), week::kGutter, pos.x());
    // Before set_days() the columns have no dates, so a click there chooses nothing.
    if (!day || _days[0].date == Date{})
        return std::nullopt;
    return _days[static_cast<std::size_t>(*day)].date;
}

void WeekHeader::mousePressEvent(QMouseEvent* event) {
    if (const std::optional<Date> d = date_at(event->position().toPoint()))
        emit clicked(*d);
    event->accept();
}

void WeekHeader::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    _fit();
}

void WeekHeader::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int day = 0; day < week::kDays; ++day) {
        const auto i = static_cast<std::size_t>(day);
        const theme::CellColours& colours = _colours[i];
        const bool marked = _days[i].is_today || _selected == _days[i].date;
        const QRect box = column_rect(day);
        painter.setPen(QPen(colours.border, marked ? 2 : 1));
        painter.setBrush(colours.background);
        // Drawn one pixel inside the box, so that the outer half of a 2-pixel border is not cut
        // off.
        painter.drawRoundedRect(QRectF(box).adjusted(1, 1, -1, -1), 4, 4);
        int top = box.top() + kMargin;
        const std::array<std::pair<Part, QColor>, 3> parts{{{Part::date, colours.day_number},
                                                            {Part::name, colours.special},
                                                            {Part::holidays, colours.holiday}}};
        for (const auto& [part, colour] : parts) {
            const int lines = _lines(part);
            if (lines == 0)
                continue;
            const QFont& f = _fonts[part_index(part)];
            const int height = lines * QFontMetrics(f).height();
            painter.setFont(f);
            // Today's date stands on its badge, as in the month.
            if (part == Part::date && colours.badge.isValid()) {
                // Measured on the cut text, with a margin on either side: 40 pixels of text give a
                // badge of 50. The limit below keeps it inside a narrow box.
                const int badge_width = QFontMetrics(f).horizontalAdvance(text_of(day, part)) + 2 * kMargin;
                painter.setPen(Qt::NoPen);
                painter.setBrush(colours.badge);
                painter.drawRoundedRect(QRect(box.left() + kMargin / 2, top,
                                              std::min(badge_width, box.width() - kMargin), height),
                                        8, 8);
            }
            // Set after the badge, which leaves the painter with no pen and would make the text
            // invisible.
            painter.setPen(colour);
            painter.drawText(QRect(box.left() + kMargin, top, box.width() - 2 * kMargin, height),
                             Qt::AlignLeft | Qt::AlignTop, text_of(day, part));
            // Moves on by the week's line count, not this day's, so a day without a name still has
            // its holidays level with the others.
            top += height + kSpacing;
        }
    }
}

}  // namespace harnoly::ui
