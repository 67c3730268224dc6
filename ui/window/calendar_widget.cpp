// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/window/calendar_widget.hpp"

#include "core/calendar/easter.hpp"
#include "core/calendar/liturgical.hpp"
#include "core/korean/holidays.hpp"
#include "core/korean/korean_day_text.hpp"
#include "core/korean/lunar.hpp"
#include "core/records/conflict_count.hpp"
#include "core/records/database.hpp"
#include "text/lang.hpp"
#include "text/lang_terms.hpp"
#include "text/qt_text.hpp"
#include "text/today.hpp"
#include "ui/parts/error_report.hpp"
#include "ui/parts/labels.hpp"
#include "ui/parts/restyle.hpp"
#include "ui/parts/sheets.hpp"
#include "ui/window/day_cell.hpp"
#include "ui/window/day_keys.hpp"
#include "ui/window/nav_button.hpp"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

using namespace Qt::StringLiterals;

namespace harnoly::ui {
namespace {

// Draws one month as a grid of day cells and moves the selection by click, key, wheel and button.
// Clicks on a day, keys and the today button go through _choose(), paging through _navigate();
// both call _show(), which sets the month and selection and then calls refresh(). refresh() has
// gather_month() read the whole month into DayFill values before it changes the widgets. The
// displayed month and the selected date are separate state: paging moves the first and leaves the
// second.
constexpr int kCells = 42;

// The month's days with a conflict copy. Copies are seldom: the month's
// events are read whole only while there are some.
std::set<std::string> conflict_days(int year, int month) {
    std::set<std::string> days;
    if (database::conflict_copy_count() == 0)
        return days;
    for (const database::EventRecord& event : database::get_events_between(
             date::make(year, static_cast<unsigned>(month), 1), date::last_day_of_month(year, month))) {
        if (!event.conflict_of.empty())
            days.insert(event.date_key);
    }
    return days;
}

// Everything the month shows, gathered before any widget is touched so that a
// failing redraw leaves the grid as it was.
std::vector<DayFill> gather_month(int year, int month) {
    // Worked out once for the displayed year and passed to each day below; this suits them all, as
    // days of other months are skipped before it is used.
    const easter::YearDates year_dates = easter::get_year_dates(year);
    const auto year_holidays = holidays::of_year(year);
    const Date today_date = today();
    // Keyed by date key. A day's entry has the events to show and a separate count, so a cell can
    // tell how many there are beyond those it lists.
    auto events = database::get_day_events(date::make(year, static_cast<unsigned>(month), 1),
                                           date::last_day_of_month(year, month), DayCell::kShownEvents);
    const std::set<std::string> written = database::get_written_days(year, month);
    const std::set<std::string> conflicts = conflict_days(year, month);

    std::vector<DayFill> fills(kCells);
    // The grid's first cell. A month of 31 days that begins on a Saturday has six days before it
    // and needs 37 cells, so five rows would not do and six always do.
    const Date first = date::sunday_on_or_before(date::make(year, static_cast<unsigned>(month), 1));
    for (int i = 0; i < kCells; ++i) {
        DayFill& fill = fills[static_cast<std::size_t>(i)];
        fill.date = date::add_days(first, i);
        // Comparing the month without the year is enough: 42 days in a row cannot reach the same
        // month of another year.
        fill.in_month = date::month_of(fill.date) == month;
        fill.is_today = fill.date == today_date;
        // Days of the neighbouring months keep their date and the today mark; their other fields
        // stay at their defaults.
        if (!fill.in_month)
            continue;
        const liturgical::LiturgicalDay day = liturgical::get_liturgical_day(fill.date, year_dates);
        fill.liturgical = QColor::fromString(qt_text(day.liturgical_color().hex));
        // Special Sundays kept on a feast show under its name.
        const QString name = lang::day_name(day);
        QStringList names = lang::observance_texts(day);
        if (!name.isEmpty())
            names.prepend(name);
        if (!names.isEmpty())
            fill.special = names.join(u'\n');
        fill.has_text = written.contains(date::date_key(fill.date));
        fill.has_conflict = conflicts.contains(date::date_key(fill.date));
        fill.holidays = qt_text(
            korean_day::holiday_names(year_holidays->on(fill.date), lang::is_en(), "\n", name.toStdString()));
        // A date with no lunar counterpart leaves the text empty.
        if (const auto lunar_date = lunar::from_solar(fill.date)) {
            fill.lunar = qt_text(korean_day::lunar_cell_text(*lunar_date, lang::is_en()));
        }
        if (auto found = events.find(date::date_key(fill.date)); found != events.end()) {
            // Moved, not copied: each date comes up once in the grid, so the entry is not needed
            // again.
            fill.events = std::move(found->second.first);
            fill.event_count = found->second.count;
        }
    }
    return fills;
}

}  // namespace

CalendarWidget::CalendarWidget(QWidget* parent) : QWidget(parent) {
    const Date now = today();
    // Set before relabel() below, whose refresh() reads them.
    _current_year = date::year_of(now);
    _current_month = date::month_of(now);
    _selected_date = now;

    setAttribute(Qt::WA_StyledBackground);
    setFocusPolicy(Qt::StrongFocus);
    // The grid's own sheet before its children exist: set later, it would
    // repolish every cell.
    set_style(this, theme::sheets::grid());
    // The cells, labels and buttons must exist before the calls that follow, which use them
    // without a null check.
    _build();
    _connect();
    // Draws the month for the first time, so a failure to read the records leaves the constructor
    // as an exception.
    relabel();
    restyle();
}

void CalendarWidget::_build() {
    auto* root = new QVBoxLayout(this);
    root->setSpacing(6);
    root->setContentsMargins(8, 8, 8, 8);

    auto* nav = new QHBoxLayout();
    prev_year_btn = nav_button(u"prev_year_btn"_s, u"◀◀"_s, this);
    prev_btn = nav_button(u"prev_btn"_s, u"◀"_s, this);
    next_btn = nav_button(u"next_btn"_s, u"▶"_s, this);
    next_year_btn = nav_button(u"next_year_btn"_s, u"▶▶"_s, this);
    today_btn = nav_button(u"today_btn"_s, QString(), this);
    month_label = new QLabel(this);
    month_label->setObjectName(u"month_label"_s);
    month_label->setAlignment(Qt::AlignCenter);
    month_label->setFont(point_font(18, true));
    nav->addWidget(prev_year_btn);
    nav->addWidget(prev_btn);
    nav->addStretch();
    nav->addWidget(month_label);
    nav->addStretch();
    nav->addWidget(next_btn);
    nav->addWidget(next_year_btn);
    nav->addWidget(today_btn);
    root->addLayout(nav);

    auto* legend_layout = new QHBoxLayout();
    legend_layout->setObjectName(u"legend_layout"_s);
    legend_layout->setSpacing(16);
    // Taken by reference, because the address kept in the legend entry must point into COLORS and
    // not to a copy that ends with the loop.
    for (const liturgical::LiturgicalColor& colour : liturgical::COLORS) {
        const QString name_ko = qt_text(colour.name);
        const QColor hex = QColor::fromString(qt_text(colour.hex));
        auto* label = new QLabel(u"● "_s + name_ko, this);
        label->setObjectName(u"legend_"_s + qt_text(colour.key));
        legend_layout->addWidget(label);
        _legend_dots.push_back({label, hex, &colour});
    }
    legend_layout->addStretch();
    root->addLayout(legend_layout);

    auto* grid = new QGridLayout();
    grid->setObjectName(u"grid"_s);
    grid->setSpacing(3);
    for (int column = 0; column < 7; ++column) {
        auto* label = new QLabel(this);  // texts and colours come with each redraw
        label->setObjectName(u"header_label_%1"_s.arg(column));
        label->setAlignment(Qt::AlignCenter);
        grid->addWidget(label, 0, column);
        header_labels.emplace_back(label, column);
    }
    for (int i = 0; i < kCells; ++i) {
        auto* cell = new DayCell(this);
        cell->setObjectName(u"DayCell_%1"_s.arg(i));
        // Row 0 holds the weekday headings, so cell 0 is at row 1, column 0, and cell 8 at row 2,
        // column 1.
        grid->addWidget(cell, 1 + i / 7, i % 7);
        _cells[static_cast<std::size_t>(i)] = cell;
    }
    root->addLayout(grid);
}

void CalendarWidget::_connect() {
    connect(prev_year_btn, &QPushButton::clicked, this, [this] { _navigate(0, -1); });
    connect(prev_btn, &QPushButton::clicked, this, [this] { _navigate(-1, 0); });
    connect(next_btn, &QPushButton::clicked, this, [this] { _navigate(1, 0); });
    connect(next_year_btn, &QPushButton::clicked, this, [this] { _navigate(0, 1); });
    connect(today_btn, &QPushButton::clicked, this, [this] { _choose(today()); });
    for (DayCell* cell : _cells)
        connect(cell, &DayCell::clicked, this, &CalendarWidget::_choose);
}

void CalendarWidget::refresh() {
    const int y = _current_year;
    const int m = _current_month;
    // Everything that can fail comes first; the widgets change only after.
    const QString month_text = lang::fmt_month_label(y, m);
    const std::vector<DayFill> fills = gather_month(y, m);

    set_text(month_label, month_text);
    _update_nav_buttons();
    for (std::size_t i = 0; i < fills.size(); ++i) {
        const DayFill& fill = fills[i];
        // The selection is marked only in its own month. After paging from March to April with 31
        // March selected, that day may still stand in the first row, but unmarked.
        _cells[i]->set_day(fill, fill.in_month && fill.date == _selected_date);
    }
    _show_legend_for(fills);
}

// The five colours of the year always; Lent's and Good Friday's darker ones
// when a day of the month wears them.
void CalendarWidget::_show_legend_for(const std::vector<DayFill>& fills) {
    for (const LegendDot& dot : _legend_dots) {
        const bool rare = dot.name->key == "dark_purple" || dot.name->key == "dark_red";
        // Both colours are made from a hex text by QColor::fromString, so they compare equal when
        // the hex is the same. The in_month test keeps out the neighbouring days, which were given
        // no colour.
        const bool used = std::ranges::any_of(
            fills, [&dot](const DayFill& fill) { return fill.in_month && fill.liturgical == dot.colour; });
        dot.label->setVisible(!rare || used);
    }
}

void CalendarWidget::set_lunar_shown(bool shown) {
    for (DayCell* cell : _cells)
        cell->set_lunar_shown(shown);
}

void CalendarWidget::restyle() {
    namespace sheets = theme::sheets;
    set_style(this, sheets::grid());
    set_style(month_label, sheets::text(sheets::Text::month));
    for (const auto& [label, column] : header_labels)
        set_style(label, sheets::weekday_heading(column));
    for (const LegendDot& dot : _legend_dots)
        set_style(dot.label, sheets::legend_entry(dot.colour));
    for (DayCell* cell : _cells)
        cell->restyle();
}

void CalendarWidget::_relabel_buttons() {
    today_btn->setText(lang::t(u"today_btn"_s));
    today_btn->setToolTip(lang::t(u"tip_today"_s));
    prev_year_btn->setToolTip(lang::t(u"tip_prev_year"_s));
    prev_btn->setToolTip(lang::t(u"tip_prev_month"_s));
    next_btn->setToolTip(lang::t(u"tip_next_month"_s));
    next_year_btn->setToolTip(lang::t(u"tip_next_year"_s));
}

void CalendarWidget::relabel() {
    refresh();  // the special names change with the language; a failure leaves the old labels
    _relabel_buttons();
    const QStringList names = lang::weekdays();
    // The language's list must have seven names, Sunday first, to match columns 0 to 6.
    for (const auto& [label, column] : header_labels)
        set_text(label, names.at(column));
    for (const LegendDot& dot : _legend_dots)
        set_text(dot.label, u"● "_s + lang::color_text(*dot.name));
}

void CalendarWidget::select_date(Date d) {
    // Checked before any state changes, so a refused date leaves the grid alone.
    date::require_supported_year(date::year_of(d), "select_date");
    _show(date::year_of(d), date::month_of(d), d);
}

// The new values go in first because refresh() reads the month and selection from the fields. If
// it throws while gathering, the widgets are still untouched, and putting the three fields back is
// enough to make state and screen agree again.
void CalendarWidget::_show(int year, int month, Date selected) {
    const int old_year = std::exchange(_current_year, year);
    const int old_month = std::exchange(_current_month, month);
    const Date old_selected = std::exchange(_selected_date, selected);
    try {
        refresh();
    } catch (...) {
        _current_year = old_year;
        _current_month = old_month;
        _selected_date = old_selected;
        throw;
    }
}

void CalendarWidget::_navigate(int month_delta, int year_delta) {
    // A step past either end of the year carries over: December and +1 give 13, which becomes
    // January of the next year; January and -1 give 0, which becomes December of the year before.
    int month = _current_month + month_delta;
    int year = _current_year;
    if (month > 12) {
        month = 1;
        ++year;
    } else if (month < 1) {
        month = 12;
        --year;
    }
    year += year_delta;
    // The buttons that would leave the range are disabled; this guards a stray call.
    if (!date::year_supported(year))
        return;
    // The selected date is passed on unchanged and no date_selected is emitted: paging looks at
    // another month without choosing a day.
    report_failure(this, FailedAction::show_month, [&] { _show(year, month, _selected_date); });
}

void CalendarWidget::_choose(Date d) {
    // The grid can hold such a date: January of the first supported year may begin with days of
    // the year before.
    if (!date::year_supported(date::year_of(d)))
        return;
    // The signal goes out only after the redraw succeeded, so listeners do not move to a date the
    // grid failed to show.
    if (report_failure(this, FailedAction::show_month,
                       [&] { _show(date::year_of(d), date::month_of(d), d); })) {
        emit date_selected(d);
    }
}

void CalendarWidget::keyPressEvent(QKeyEvent* event) {
    // Counted from the selected date, not the displayed month: after paging away, an arrow key
    // brings the grid back to the month of the day it lands on.
    const std::optional<Date> target = date_for_key(*event, _selected_date, Paging::by_month);
    if (!target) {
        // Keys with no meaning here go to the base class, which lets the parent widget have them.
        QWidget::keyPressEvent(event);
        return;
    }
    _choose(*target);
    event->accept();
}

void CalendarWidget::wheelEvent(QWheelEvent* event) {
    // The wheel object decides when enough turning has added up to a step; its result is used as
    // the month delta, so a positive one goes to a later month.
    _wheel.turn(event->angleDelta().y(), [this](int later) { _navigate(later, 0); });
    event->accept();
}

void CalendarWidget::_update_nav_buttons() {
    // The month buttons stop at the very ends of the range, the year buttons a whole year earlier:
    // in April of the first year, the previous month can be reached but the previous year cannot.
    const bool first_month = _current_year == date::kMinYear && _current_month == 1;
    const bool last_month = _current_year == date::kMaxYear && _current_month == 12;
    prev_year_btn->setEnabled(date::year_supported(_current_year - 1));
    prev_btn->setEnabled(!first_month);
    next_btn->setEnabled(!last_month);
    next_year_btn->setEnabled(date::year_supported(_current_year + 1));
}

}  // namespace harnoly::ui
