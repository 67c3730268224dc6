// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/window/agenda_model.hpp"

#include "palette/contrast.hpp"
#include "palette/theme.hpp"
#include "text/lang.hpp"
#include "text/qt_date.hpp"
#include "text/qt_text.hpp"
#include "text/today.hpp"
#include "ui/window/event_row_text.hpp"

#include <QFont>

#include <algorithm>
#include <exception>
#include <utility>

using namespace Qt::StringLiterals;

namespace harnoly::ui {
namespace {

// Keeps the agenda as two vectors: the days, each owning its events, and a flat list of rows that
// point into them by index. show_from and reload replace both inside a model reset, while
// fetchMore appends the stretch after _until inside a row insertion. Each of them reads the
// records before it announces a change, so a failed reading leaves the rows intact. data() finds a
// row's day and event through the indexes and answers for a heading or an event. Rows stay in date
// order, which the lookup by date depends on.
constexpr Date kLastDay = date::make(date::kMaxYear, 12, 31);

// The end of the stretch that starts on `first`.
Date chunk_end(Date first) {
    // A stretch counts both its ends, so it adds 27 to cover 28 days. When fewer than 28 days
    // separate `first` from the last supported day, it stops there and never steps past the
    // calendar's range.
    return date::days_between(first, kLastDay) < AgendaModel::kChunkDays
               ? kLastDay
               : date::add_days(first, AgendaModel::kChunkDays - 1);
}

QString heading_text(const AgendaDay& day) {
    QString text = day.heading;
    for (const QString& part : {day.name, day.holidays})
        if (!part.isEmpty())
            text += u"   "_s + part;
    return text;
}

}  // namespace

// _until copies _from, which works because _from is declared first. No rows exist until a reading
// adds them.
AgendaModel::AgendaModel(QObject* parent) : QAbstractListModel(parent), _from(today()), _until(_from) {}

void AgendaModel::show_from(Date from) {
    // Read before the reset begins, so a throw leaves the rows and the dates as they were. Passing
    // `from` as the kept day also makes row 0 its heading, even when that day is plain.
    AgendaStretch stretch = read_agenda_days(from, chunk_end(from), from, kChunkEvents);
    beginResetModel();
    _from = from;
    _until = stretch.until;
    _language = lang::current();
    _failed = false;
    _days.clear();
    _rows.clear();
    _append(std::move(stretch.days));
    endResetModel();
}

// Every day read so far, however many events: the rows stay where they were.
void AgendaModel::reload() {
    // No event limit is passed, so the range ends at the same _until as before, even if events
    // have been added.
    AgendaStretch stretch = read_agenda_days(_from, _until, _from);
    beginResetModel();
    _language = lang::current();
    _failed = false;
    _days.clear();
    _rows.clear();
    _append(std::move(stretch.days));
    endResetModel();
}

void AgendaModel::_append(std::vector<AgendaDay> days) {
    for (AgendaDay& day : days) {
        // The position this day takes once it is pushed below. Rows hold indexes and not pointers,
        // so they stay right when _days grows and moves its elements.
        const std::size_t index = _days.size();
        _rows.push_back({index, std::nullopt});
        for (std::size_t e = 0; e < day.events.size(); ++e)
            _rows.push_back({index, e});
        // Moved only after its events were counted, as the move takes them away.
        _days.push_back(std::move(day));
    }
}

// Only the invisible root has rows. After a failure this stays false until show_from or reload
// clears _failed, so scrolling does not repeat the failing read.
bool AgendaModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && !_failed && _until < kLastDay;
}

void AgendaModel::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent))
        return;
    const Date first = date::add_days(_until, 1);
    try {
        AgendaStretch stretch = read_agenda_days(first, chunk_end(first), std::nullopt, kChunkEvents);
        std::size_t rows = 0;
        for (const AgendaDay& day : stretch.days)
            rows += 1 + day.events.size();
        // Qt needs the exact range before the rows are added, and a range cannot be empty. Two
        // days with 2 and 0 events make 3 + 1 = 4 rows, so after 40 existing rows the new ones are
        // 40 to 43.
        if (rows > 0) {
            const int at = rowCount();
            beginInsertRows({}, at, at + static_cast<int>(rows) - 1);
            _append(std::move(stretch.days));
            _until = stretch.until;
            endInsertRows();
        } else {
            // Nothing to list, but the end still moves on, so the next fetch starts after this
            // stretch.
            _until = stretch.until;
        }
    } catch (const std::exception& e) {
        // Set before the signal, so that a listener that asks canFetchMore already gets false.
        _failed = true;
        emit load_failed(qt_text(e.what()));
    }
}

int AgendaModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(_rows.size());
}

const database::EventRecord* AgendaModel::event_at(int row) const {
    if (row < 0 || row >= rowCount())
        return nullptr;
    const Row& at = _rows[static_cast<std::size_t>(row)];
    // The pointer leads into _days and must not be kept across show_from or reload.
    return at.event ? &_days[at.day].events[*at.event] : nullptr;
}

std::optional<Date> AgendaModel::date_at(int row) const {
    if (row < 0 || row >= rowCount())
        return std::nullopt;
    return _days[_rows[static_cast<std::size_t>(row)].day].date;
}

std::optional<int> AgendaModel::heading_row(Date d) const {
    // The first row of a date is its heading, because _append pushes that before the events. For
    // an unlisted date the search lands on the next later day or at the end, hence the check that
    // follows.
    const auto found =
        std::ranges::lower_bound(_rows, d, {}, [this](const Row& row) { return _days[row.day].date; });
    if (found == _rows.end() || _days[found->day].date != d)
        return std::nullopt;
    return static_cast<int>(found - _rows.begin());
}

QVariant AgendaModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Row& row = _rows[static_cast<std::size_t>(index.row())];
    const AgendaDay& day = _days[row.day];
    if (role == DateRole)
        return to_qdate(day.date);
    if (role == HeadingRole)
        return !row.event.has_value();
    return row.event ? _event_data(day, day.events[*row.event], role) : _heading_data(day, role);
}

QVariant AgendaModel::_heading_data(const AgendaDay& day, int role) const {
    switch (role) {
        case Qt::DisplayRole:
            return heading_text(day);
        case Qt::AccessibleTextRole:
            return spoken_day(day);
        case Qt::DecorationRole:
            return theme::mark_colour(day.liturgical);
        case Qt::BackgroundRole:
        case Qt::ForegroundRole: {
            // Tinted as the day's cell in the month; Sundays and holidays read red as there.
            const int weekday = day.holidays.isEmpty() ? date::sunday_first_index(day.date) : 0;
            const QColor background =
                theme::cell_colours(day.liturgical, theme::CellState::plain, weekday).background;
            // The text colour is fitted to the very background returned for the other role, so
            // both roles must derive it in the same way.
            return role == Qt::BackgroundRole
                       ? background
                       : theme::readable_on(theme::weekday_colour(weekday), {background});
        }
        case Qt::FontRole: {
            QFont font;
            font.setBold(true);
            return font;
        }
        default:
            return {};
    }
}

QVariant AgendaModel::_event_data(const AgendaDay& day, const database::EventRecord& event, int role) const {
    switch (role) {
        case Qt::DisplayRole:
            return event_row_text(event);
        case Qt::AccessibleTextRole:
            return spoken_event(day, event);
        case Qt::ToolTipRole:
            return event.rule_error.empty() ? QVariant() : QVariant(qt_text(event.rule_error));
        case Qt::ForegroundRole: {
            const QColor colour = QColor::fromString(qt_text(event.color));
            // With a colour that cannot be read, the empty QVariant leaves the row in the view's
            // usual text colour.
            return colour.isValid() ? QVariant(theme::list_text_colour(colour)) : QVariant();
        }
        default:
            return {};
    }
}

}  // namespace harnoly::ui
