// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/window/day_cell.hpp"

#include "palette/contrast.hpp"
#include "text/code_points.hpp"
#include "text/qt_text.hpp"
#include "ui/parts/elide.hpp"

#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QPair>
#include <QResizeEvent>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace harnoly::ui {
namespace {

using Element = DayCell::Element;
// Drawn in this order, the lines over the box and today's badge.
constexpr std::array kElements{Element::number,  Element::lunar,    Element::mark,
                               Element::special, Element::holidays, Element::events};

constexpr std::size_t kShownEvents = DayCell::kShownEvents;
constexpr QChar kConflictMark = DayCell::kConflictMark;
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
        // A conflict copy's line is marked as its row in the panel is.
        const QString bullet = events[i].conflict_of.empty() ? u"• "_s : QString(kConflictMark) + u' ';
        lines << bullet + (time.isEmpty() ? title : time + u' ' + title);
    }
    return lines;
}

QList<QColor> event_colours(const std::vector<database::EventRecord>& events) {
    QList<QColor> colours;
    for (std::size_t i = 0; i < std::min(events.size(), kShownEvents); ++i)
        colours << QColor::fromString(qt_text(events[i].color));
    return colours;
}

// The lines for `count` events that fit `room` pixels of height in `font`:
// the first titles, then "+N" for those left out. A short cell would
// otherwise clip its top line. One line always stays, so that a day's
// events never vanish without a sign, and the grid keeps room for it.
QStringList event_lines(const QStringList& titles, qsizetype count, const QFont& font, int room) {
    qsizetype fit = std::min<qsizetype>(count, 1);
    while (fit < count && fit <= titles.size() &&
           DayCell::lines_height(font, static_cast<int>(fit) + 1) <= room)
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

// Each line of `lines` cut to `room` on its own.
QString fit_lines(const QString& lines, const QFontMetrics& metrics, int room) {
    if (lines.isEmpty())
        return {};
    QStringList cut = lines.split(u'\n');
    for (QString& line : cut)
        line = fit_line(isolated(line), metrics, room);
    return cut.join(u'\n');
}

// The top row's marks: a conflict copy to resolve, written text.
QString mark_text(bool conflict, bool text) {
    return (conflict ? QString(kConflictMark) : QString()) + (text ? u"✎"_s : QString());
}

// The height the lines of `text` take in `font`; nothing for no text.
int text_height(const QFont& font, const QString& text) {
    return text.isEmpty() ? 0 : DayCell::lines_height(font, static_cast<int>(text.count(u'\n')) + 1);
}

// The size a single-line text takes; nothing for no text.
QSize text_size(const QFont& font, const QString& text) {
    if (text.isEmpty())
        return {};
    return QFontMetrics(font)
        .boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft | Qt::AlignTop, text)
        .size();
}

}  // namespace

DayCell::DayCell(QWidget* parent) : QWidget(parent) {
    setMinimumSize(kCellMinWidth, kCellMinHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setCursor(Qt::PointingHandCursor);
    _take_fonts();
}

// Measured on Hangul and Latin: Hangul may come from a fallback face whose
// lines are taller than the first face's metrics say. Once per font and
// line count.
int DayCell::lines_height(const QFont& font, int lines) {
    static QHash<QPair<QString, int>, int> heights;
    const QPair<QString, int> key(font.key(), lines);
    const auto found = heights.constFind(key);
    if (found != heights.constEnd())
        return *found;
    QStringList sample;
    for (int i = 0; i < lines; ++i)
        sample << u"가Ag"_s;
    const int height = QFontMetrics(font).boundingRect(QRect(), 0, sample.join(u'\n')).height();
    heights.insert(key, height);
    return height;
}

// The widget's own font carries the family the application's sheet gives it.
// Kept, since a new QFont looks up its glyphs' engine again at each measure
// and paint.
void DayCell::_take_fonts() {
    for (const Element element : kElements)
        _fonts[index(element)] = _element_font(element);
}

QFont DayCell::_element_font(Element element) const {
    QFont f = QWidget::font();
    switch (element) {
        case Element::number:
            f.setPointSize(15);
            f.setBold(_state == theme::CellState::today);
            break;
        case Element::lunar:
            f.setPointSize(8);
            break;
        case Element::special:
            f.setPointSize(10);
            f.setBold(true);
            break;
        case Element::holidays:
            f.setPointSize(9);
            f.setBold(true);
            break;
        case Element::mark:
        case Element::events:
            f.setPointSize(10);
            break;
    }
    return f;
}

QColor DayCell::colour_of(Element element) const {
    switch (element) {
        case Element::number:
            return _colours.day_number;
        case Element::lunar:
            return _colours.lunar;
        case Element::special:
            return _colours.special;
        case Element::holidays:
            return _colours.holiday;
        case Element::mark:
        case Element::events:
            return _colours.events;
    }
    return {};
}

QColor DayCell::event_line_colour(qsizetype line) const {
    const QStringList lines = text_of(Element::events).split(u'\n');
    const bool count_line = line < lines.size() && lines[line].startsWith(u'+');
    if (count_line || line >= _content.event_colours.size() || !_content.event_colours[line].isValid())
        return _colours.events;
    // Like the liturgical colours: the event's own hue, at a lightness the cell can be read on.
    return theme::readable_on(_content.event_colours[line], {_colours.background});
}

void DayCell::_paint_event_lines(QPainter& painter) const {
    const QRect block = rect_of(Element::events);
    const QFont font = font_of(Element::events);
    const int line_height = lines_height(font, 1);
    const QStringList lines = text_of(Element::events).split(u'\n');
    painter.setFont(font);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int top = block.top() + lines_height(font, static_cast<int>(i) + 1) - line_height;
        painter.setPen(event_line_colour(i));
        painter.drawText(QRect(block.left(), top, block.width(), line_height), Qt::AlignLeft | Qt::AlignTop,
                         lines[i]);
    }
}

void DayCell::set_day(const DayFill& fill, bool selected) {
    // An off cell shows its number only.
    const bool in_month = fill.in_month;
    // A fill that names no count counts the events it gives.
    const auto count = static_cast<qsizetype>(std::max(fill.event_count, fill.events.size()));
    Content content{.date = fill.date,
                    .special = in_month ? fill.special.value_or(QString()) : QString(),
                    .holidays = in_month ? fill.holidays : QString(),
                    .lunar = in_month ? fill.lunar : QString(),
                    .event_titles = in_month ? event_titles(fill.events) : QStringList(),
                    .event_colours = in_month ? event_colours(fill.events) : QList<QColor>(),
                    .event_count = in_month ? count : 0,
                    .has_text = fill.has_text && in_month,
                    .has_conflict = fill.has_conflict && in_month};
    _shown_events.assign(
        fill.events.begin(),
        fill.events.begin() +
            static_cast<std::ptrdiff_t>(in_month ? std::min(fill.events.size(), kShownEvents) : 0));
    _is_selected = selected;
    _liturgical = fill.liturgical;
    _is_current_month = in_month;
    _is_today = fill.is_today;
    const bool content_changed = content != _content;
    _content = std::move(content);
    // A redraw gives most cells the day they already show: only their state may change.
    const bool badge_changed = _take_state();
    if (!content_changed && !badge_changed)
        return;
    if (content_changed) {
        QStringList spoken{QString::number(date::day_of(fill.date))};
        for (const QString& line : {_content.special, _content.holidays, _content.event_titles.join(u'\n')}) {
            if (!line.isEmpty())
                spoken << line;
        }
        setAccessibleName(spoken.join(u'\n'));
    }
    _refit();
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

// The application's sheet gives the cell its font family when it is polished.
void DayCell::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        _take_fonts();
        _refit();
    }
}

QSize DayCell::_wanted_size() const {
    const auto& [number_size, lunar_size, mark_size] = _row_sizes;
    const int row_width = 2 * _badge_room() + number_size.width() + kTopRowSpacing + lunar_size.width() +
                          kTopRowSpacing + mark_size.width();
    // The titles shown and, for the rest, their count.
    const qsizetype titles = _content.event_titles.size();
    const qsizetype event_rows =
        std::min(_content.event_count, titles + (_content.event_count > titles ? 1 : 0));
    const int events_height =
        event_rows == 0 ? 0 : lines_height(font_of(Element::events), static_cast<int>(event_rows));
    const int height = _row_height() + text_height(font_of(Element::special), _content.special) +
                       text_height(font_of(Element::holidays), _content.holidays) + events_height +
                       3 * kRowSpacing;
    return QSize(row_width, height) + QSize(2 * kCellMargin, 2 * kCellMargin);
}

// Room beside the number for today's badge.
int DayCell::_badge_room() const { return _state == theme::CellState::today ? kBadgeRoom : 0; }

int DayCell::_row_height() const {
    const auto& [number_size, lunar_size, mark_size] = _row_sizes;
    return std::max({number_size.height(), lunar_size.height(), mark_size.height()});
}

void DayCell::_refit() {
    _row_texts = {_content.date ? QString::number(date::day_of(*_content.date)) : QString(),
                  _lunar_shown ? _content.lunar : QString(),
                  mark_text(_content.has_conflict, _content.has_text)};
    const std::array row{Element::number, Element::lunar, Element::mark};
    for (std::size_t i = 0; i < row.size(); ++i)
        _row_sizes[i] = text_size(font_of(row[i]), _row_texts[i]);
    if (const QSize wanted = _wanted_size(); wanted != _wanted) {
        _wanted = wanted;
        updateGeometry();
    }
    // A hidden cell has no width of its own yet: its texts are cut when it
    // is shown, at the size the layout gives it.
    _fit_pending = !isVisible();
    if (!_fit_pending)
        _fit_texts();
}

void DayCell::_fit_texts() {
    _fit_pending = false;
    const QRect content = rect().adjusted(kCellMargin, kCellMargin, -kCellMargin, -kCellMargin);
    const int room = std::max(0, content.width());
    std::array<Drawn, 6> placed;

    // The top row: the number (beside today's badge), the lunar date after
    // it, the text mark at the right.
    const auto& [number_size, lunar_size, mark_size] = _row_sizes;
    const auto& [number, lunar, mark] = _row_texts;
    const QPoint number_at(content.left() + _badge_room(), content.top());
    placed[index(Element::number)] = {number, QRect(number_at, number_size)};
    placed[index(Element::lunar)] = {
        lunar,
        QRect(QPoint(number_at.x() + number_size.width() + _badge_room() + kTopRowSpacing, content.top()),
              lunar_size)};
    placed[index(Element::mark)] = {
        mark, QRect(QPoint(content.right() + 1 - mark_size.width(), content.top()), mark_size)};

    // A feast's name, then the special Sundays kept on it, then the public
    // holidays, down from the top row: each line cut on its own.
    int top = content.top() + _row_height() + kRowSpacing;
    for (const auto& [element, whole] :
         {std::pair{Element::special, &_content.special}, std::pair{Element::holidays, &_content.holidays}}) {
        const QFont f = font_of(element);
        const QString shown = fit_lines(*whole, QFontMetrics(f), room);
        const int height = text_height(f, shown);
        placed[index(element)] = {shown, QRect(content.left(), top, room, height)};
        top += height + kRowSpacing;
    }

    // The event lines sit at the bottom, as many as the height left fits.
    const QFont events_font = font_of(Element::events);
    QStringList lines =
        event_lines(_content.event_titles, _content.event_count, events_font, content.bottom() + 1 - top);
    for (QString& line : lines)
        line = fit_line(line, QFontMetrics(events_font), room);
    const QString events = lines.join(u'\n');
    const int events_height = text_height(events_font, events);
    placed[index(Element::events)] = {
        events,
        QRect(content.left(), std::max(top, content.bottom() + 1 - events_height), room, events_height)};

    if (placed != _drawn) {
        _drawn = std::move(placed);
        update();
    }
}

void DayCell::set_lunar_shown(bool shown) {
    if (_lunar_shown == shown)
        return;
    _lunar_shown = shown;
    _refit();
}

// The lines stand at the bottom of their place; a last line "+N" stands for
// the events not shown.
std::optional<std::size_t> DayCell::event_line_at(QPoint pos) const {
    const Drawn& drawn = _drawn[index(Element::events)];
    if (drawn.text.isEmpty() || pos.x() < drawn.rect.left() || pos.x() > drawn.rect.right())
        return std::nullopt;
    const int lines = static_cast<int>(drawn.text.count(u'\n')) + 1;
    const int height = lines_height(font_of(Element::events), lines);
    const int top = drawn.rect.bottom() + 1 - height;
    if (pos.y() < top || pos.y() > drawn.rect.bottom())
        return std::nullopt;
    const auto line = static_cast<std::size_t>((pos.y() - top) * lines / height);
    const std::size_t titled = static_cast<std::size_t>(lines) - (lines == _content.event_count ? 0 : 1);
    if (line >= std::min(titled, _shown_events.size()))
        return std::nullopt;
    return line;
}

void DayCell::mousePressEvent(QMouseEvent* event) {
    if (_content.date && date::year_supported(date::year_of(*_content.date)))
        emit clicked(*_content.date);
    event->accept();
}

bool DayCell::_take_state() {
    using theme::CellState;
    CellState state = CellState::plain;
    if (!_content.date || !_is_current_month)
        state = CellState::off;
    else if (_is_today)
        state = CellState::today;
    else if (_is_selected)
        state = CellState::selected;

    const int weekday = _content.date ? date::sunday_first_index(*_content.date) : 0;
    const theme::CellColours colours =
        theme::cell_colours(_liturgical, state, weekday, !_content.holidays.isEmpty());
    const bool badge_changed = (state == CellState::today) != (_state == CellState::today);
    const bool looks_changed = state != _state || colours != _colours;
    _state = state;
    _colours = colours;
    if (badge_changed)
        _take_fonts();
    if (looks_changed)
        update();
    return badge_changed;
}

void DayCell::restyle() {
    // Today's badge widens the number's place and makes the number bold.
    if (_take_state())
        _refit();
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
        painter.drawRoundedRect(QRectF(rect_of(Element::number)).adjusted(-kBadgeRoom, 0, kBadgeRoom, 0), 8,
                                8);
    }
    for (const Element element : kElements) {
        const Drawn& drawn = _drawn[index(element)];
        if (drawn.text.isEmpty())
            continue;
        if (element == Element::events) {
            _paint_event_lines(painter);
            continue;
        }
        painter.setFont(font_of(element));
        painter.setPen(colour_of(element));
        painter.drawText(drawn.rect, Qt::AlignLeft | Qt::AlignTop, drawn.text);
    }
}

}  // namespace harnoly::ui
