// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/day_cell.hpp"

#include "text/code_points.hpp"
#include "text/qt_text.hpp"
#include "ui/elide.hpp"
#include "ui/labels.hpp"
#include "ui/line_label.hpp"
#include "ui/restyle.hpp"
#include "ui/sheets.hpp"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace harnoly::ui {
namespace {

constexpr std::size_t kShownEvents = 2;
constexpr qsizetype kShownTitle = 200;
constexpr int kCellMargin = 6;
constexpr int kTopRowSpacing = 2;
// Today's badge reaches this far beside the number.
constexpr int kBadgeRoom = 6;
// Small enough for six weeks beside the panel on a 1366x768 screen; the cells
// grow with the window.
constexpr int kCellMinWidth = 60;
constexpr int kCellMinHeight = 56;

// The first events' lines; the rest are counted when the cell is fitted.
QStringList event_titles(const std::vector<database::EventRecord>& events) {
    QStringList lines;
    const std::size_t shown = std::min(events.size(), kShownEvents);
    for (std::size_t i = 0; i < shown; ++i) {
        // Long stored titles are cut before layout; the width cuts the rest.
        const QString title = isolated(left_code_points(qt_text(events[i].title), kShownTitle));
        const QString time = qt_text(events[i].start_time);
        lines << u"• "_s + (time.isEmpty() ? title : time + u' ' + title);
    }
    return lines;
}

// The lines for `count` events that fit `room` pixels of height in `font`:
// the first titles, then "+N" for those left out. A short cell would
// otherwise clip its top line. One line always stays, so that a day's
// events never vanish without a sign, and the grid keeps room for it.
QStringList event_lines(const QStringList& titles, qsizetype count, const QFont& font, int room) {
    qsizetype fit = std::min<qsizetype>(count, 1);
    while (fit < count && fit <= titles.size() &&
           LineLabel::lines_height(font, static_cast<int>(fit) + 1) <= room)
        ++fit;
    if (count <= titles.size() && count <= fit)
        return titles;
    const qsizetype shown = std::min(fit - 1, titles.size());
    return titles.first(shown) << u"+%1"_s.arg(count - shown);
}

// `line` cut to `room`; a cut may drop the end of an isolate, so a cut line
// is isolated again, which closes it.
QString fit_line(const QString& line, const QFontMetrics& metrics, int room) {
    const QString cut = elide_to_width(line, metrics, room);
    return cut == line ? line : isolated(cut);
}

}  // namespace

DayCell::DayCell(QWidget* parent) : QWidget(parent) {
    setMinimumSize(kCellMinWidth, kCellMinHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setCursor(Qt::PointingHandCursor);

    day_label = plain_label(u"day_label"_s, this);
    day_label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    day_label->setFont(point_font(15));

    lunar_label = plain_label(u"lunar_label"_s, this);
    lunar_label->setFont(point_font(8));

    text_mark = plain_label(u"text_mark"_s, this);
    text_mark->setFont(point_font(10));

    // Single lines cut to the width: a label must not ask for more than the cell has.
    special_label = plain_label<LineLabel>(u"special_label"_s, this);
    special_label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    special_label->setFont(point_font(10));
    special_label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    holiday_label = plain_label<LineLabel>(u"holiday_label"_s, this);
    holiday_label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    holiday_label->setFont(point_font(9));
    holiday_label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    event_label = plain_label<LineLabel>(u"event_label"_s, this);
    event_label->setAlignment(Qt::AlignBottom | Qt::AlignLeft);
    event_label->setFont(point_font(10));
    event_label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kCellMargin, kCellMargin, kCellMargin, kCellMargin);
    layout->setSpacing(2);
    // Kept at its own width so that today's badge hugs the number.
    top_row = new QHBoxLayout;
    top_row->setSpacing(kTopRowSpacing);
    top_row->addWidget(day_label, 0, Qt::AlignTop | Qt::AlignLeft);
    top_row->addWidget(lunar_label, 0, Qt::AlignTop | Qt::AlignLeft);
    top_row->addStretch();
    top_row->addWidget(text_mark, 0, Qt::AlignTop | Qt::AlignRight);
    layout->addLayout(top_row);
    layout->addWidget(special_label);
    layout->addWidget(holiday_label);
    layout->addStretch();
    layout->addWidget(event_label);
}

void DayCell::set_day(const DayFill& fill, bool selected) {
    _date = fill.date;
    _is_selected = selected;
    _liturgical = fill.liturgical;
    _is_current_month = fill.in_month;
    _is_today = fill.is_today;
    _special = fill.special.value_or(QString());
    _holidays = fill.in_month ? fill.holidays : QString();
    _is_holiday = !_holidays.isEmpty();
    _event_titles = event_titles(fill.events);
    _event_count = static_cast<qsizetype>(fill.events.size());

    _lunar = fill.in_month ? fill.lunar : QString();

    set_text(day_label, QString::number(date::day_of(fill.date)));
    set_text(lunar_label, _lunar_shown ? _lunar : QString());
    set_text(text_mark, fill.has_text && fill.in_month ? u"✎"_s : QString());
    // A hidden cell has no width of its own yet: its texts are cut when it
    // is shown, at the size the layout gives it.
    _fit_pending = !isVisible();
    if (!_fit_pending)
        _fit_texts();
    restyle();
}

void DayCell::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    _fit_texts();
}

void DayCell::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (_fit_pending)
        _fit_texts();
}

void DayCell::_fit_texts() {
    _fit_pending = false;
    const int room = std::max(0, width() - 2 * kCellMargin);
    // A feast's name, then the special Sundays kept on it: each line cut on its own.
    QStringList names = _special.split(u'\n');
    for (QString& name : names)
        name = fit_line(isolated(name), special_label->fontMetrics(), room);
    set_text(special_label, names.join(u'\n'));
    QStringList holidays = _holidays.split(u'\n');
    for (QString& name : holidays)
        name = fit_line(isolated(name), holiday_label->fontMetrics(), room);
    set_text(holiday_label, holidays.join(u'\n'));
    // What the rows above leave of the cell's height, with the layout's
    // spacing between its four rows.
    const int room_height = height() - 2 * kCellMargin - top_row->sizeHint().height() -
                            special_label->sizeHint().height() - holiday_label->sizeHint().height() -
                            3 * layout()->spacing();
    QStringList lines = event_lines(_event_titles, _event_count, event_label->font(), room_height);
    for (QString& line : lines)
        line = fit_line(line, event_label->fontMetrics(), room);
    set_text(event_label, lines.join(u'\n'));
}

void DayCell::set_lunar_shown(bool shown) {
    _lunar_shown = shown;
    set_text(lunar_label, shown ? _lunar : QString());
}

void DayCell::mousePressEvent(QMouseEvent* event) {
    if (_date && date::year_supported(date::year_of(*_date)))
        emit clicked(*_date);
    event->accept();
}

void DayCell::restyle() {
    using theme::CellState;
    CellState state = CellState::plain;
    if (!_date || !_is_current_month)
        state = CellState::off;
    else if (_is_today)
        state = CellState::today;
    else if (_is_selected)
        state = CellState::selected;

    const int weekday = _date ? date::sunday_first_index(*_date) : 0;
    const theme::CellColours colours = theme::cell_colours(_liturgical, state, weekday, _is_holiday);
    if (state != _state || colours.background != _colours.background || colours.border != _colours.border)
        update();
    _state = state;
    _colours = colours;
    namespace sheets = theme::sheets;
    // The box is painted, not styled: a new sheet would repolish every line of
    // the cell. An off cell's lines are empty, so they keep their colours.
    if (state != CellState::off)
        set_style(this, sheets::cell_lines(colours, state));
    set_style(day_label, sheets::day_number(colours, state));
    // Room beside the number for today's badge, made by the row rather than
    // by a sheet's padding, which would make the row taller.
    const int badge_room = state == CellState::today ? kBadgeRoom : 0;
    if (top_row->contentsMargins().left() != badge_room) {
        top_row->setContentsMargins(badge_room, 0, 0, 0);
        top_row->setSpacing(badge_room + kTopRowSpacing);
    }
}

void DayCell::paintEvent(QPaintEvent*) {
    const bool marked = _state == theme::CellState::selected || _state == theme::CellState::today;
    const qreal border = marked ? 2 : 1;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(_colours.border, border));
    painter.setBrush(_colours.background);
    painter.drawRoundedRect(QRectF(rect()).adjusted(border / 2, border / 2, -border / 2, -border / 2), 4, 4);
    if (_state == theme::CellState::today) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(_colours.badge);
        painter.drawRoundedRect(QRectF(day_label->geometry()).adjusted(-kBadgeRoom, 0, kBadgeRoom, 0), 8, 8);
    }
}

}  // namespace harnoly::ui
