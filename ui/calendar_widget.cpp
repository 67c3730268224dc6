// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/calendar_widget.hpp"

#include "core/easter.hpp"
#include "core/liturgical.hpp"
#include "ui/elide.hpp"
#include "ui/error_report.hpp"
#include "text/failed_action.hpp"
#include "text/lang.hpp"
#include "text/lang_terms.hpp"
#include "text/qt_date.hpp"
#include "ui/restyle.hpp"
#include "ui/theme.hpp"
#include "text/today.hpp"

#include <QColor>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QStringList>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <set>
#include <string>
#include <stdexcept>
#include <string_view>
#include <utility>

using namespace Qt::StringLiterals;

namespace harnoly::ui {
namespace {

// Draws one month as a grid of day cells and turns clicks, keys, the wheel and the buttons into a
// new month or a new selected date. Such moves go through _navigate, which keeps the selection, or
// _choose, which changes it; both end in _show, which swaps in the new state, calls refresh and
// puts the old state back if that throws. refresh first collects plain data with gather_month,
// then hands one fill to each cell. A cell keeps its flags and uncut texts, so it can restyle or
// cut again without new data. The widgets must be built before they are connected, labelled or
// refreshed.
constexpr int kCells = 42;
constexpr int kShownEvents = 2;
// Used for the cell's layout margins and again in _fit_texts to work out the room for text; the
// two must agree or lines are cut at the wrong width.
constexpr int kCellMargin = 6;
constexpr int kCellMinWidth = 60;
constexpr int kCellMinHeight = 56;

// The length is passed along because a string_view need not end in a null character.
QString text_of(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QFont point_font(int points, bool bold = false) {
    QFont font;
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

// Plain text keeps an event title such as "<b>x</b>" as typed; a label left to detect the format
// would render it. The parent owns the label.
QLabel* plain_label(const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Two events give two lines; five give the first two titles and "+3". No events give an empty
// list.
QStringList event_lines(const std::vector<database::EventRecord>& events) {
    QStringList lines;
    const auto shown = std::min<std::size_t>(events.size(), kShownEvents);
    for (std::size_t i = 0; i < shown; ++i) lines << u"• "_s + text_of(events[i].title);
    if (events.size() > kShownEvents) lines << u"+%1"_s.arg(events.size() - kShownEvents);
    return lines;
}

// Qt style sheets name a class inside a namespace with "--" for "::".
const QString kCellSelector = u"harnoly--ui--DayCell"_s;
// Renaming the class or its namespace must be followed here, or the rule matches nothing and the
// background is lost without an error.
const QString kGridSelector = u"harnoly--ui--CalendarWidget"_s;

// The selector keeps the frame on the cell itself; without it the border and background would also
// reach the labels inside. arg fills only the literal after the selector, since the call binds
// tighter than the plus.
QString cell_frame_style(const theme::CellColours& c, theme::CellState state) {
    const int border_px = state == theme::CellState::selected || state == theme::CellState::today ? 2 : 1;
    return kCellSelector + u" { background: %1; border: %2px solid %3; border-radius: 4px; }"_s.arg(
                               c.background.name(), QString::number(border_px), c.border.name());
}

// Only today's number gets a badge, whose padding and round corners are drawn by the label itself.
QString day_number_style(const theme::CellColours& c, theme::CellState state) {
    if (state == theme::CellState::off) return u"color: %1;"_s.arg(c.day_number.name());
    if (state == theme::CellState::today) {
        return u"color: %1; font-weight: bold; background: %2; border-radius: 14px; padding: 2px 7px;"_s.arg(
            c.day_number.name(), c.badge.name());
    }
    return u"color: %1; font-weight: normal; background: transparent;"_s.arg(c.day_number.name());
}

// What one cell shows, gathered before any widget is touched so that a
// failing redraw leaves the grid as it was.
struct CellFill {
    Date date;
    // Stays white for days outside the month, which skip the liturgical lookup.
    QString colour = u"#FFFFFF"_s;
    // One name per line, joined by line feeds; without a value when the day has no name.
    std::optional<QString> special;
    bool in_month = false;
    bool is_today = false;
    bool has_text = false;
    std::vector<database::EventRecord> events;
};

// Works on data alone and may throw at any step. The Easter dates are fetched once, for the
// displayed year, which is enough because only days inside the month are looked up: a January grid
// can begin in December of the year before.
std::vector<CellFill> gather_month(int year, int month) {
    const easter::YearDates year_dates = easter::get_year_dates(year);
    const Date today_date = today();
    // Not const, because the event lists are moved out of it below.
    auto events = database::get_events_for_month(year, month);
    const std::set<std::string> written = database::get_written_days(year, month);

    std::vector<CellFill> fills(kCells);
    // The 1st falls in cell 0 when it is a Sunday and in cell 6 when it is a Saturday. In that
    // last case a 31-day month ends in cell 36, beyond five rows of seven, which is why the grid
    // has six.
    const Date first = date::sunday_on_or_before(date::make(year, static_cast<unsigned>(month), 1));
    for (int i = 0; i < kCells; ++i) {
        CellFill& fill = fills[static_cast<std::size_t>(i)];
        fill.date = date::add_days(first, i);
        fill.in_month = date::month_of(fill.date) == month;
        fill.is_today = fill.date == today_date;
        // A day of a neighbouring month keeps just its date and the today flag. The date still
        // matters, as a press on such a cell opens that month.
        if (!fill.in_month) continue;
        const liturgical::LiturgicalDay day = liturgical::get_liturgical_day(fill.date, year_dates);
        fill.colour = text_of(day.liturgical_color().hex);
        // Special Sundays kept on a feast show under its name.
        QStringList names = lang::observance_texts(day);
        if (day.special) names.prepend(lang::name_text(day.special));
        // The line feed is also what DayCell::_fit_texts splits on, so the two must change
        // together.
        if (!names.isEmpty()) fill.special = names.join(u'\n');
        fill.has_text = written.contains(date::date_key(fill.date));
        // The lookup uses the same date key as the store's map. Moving the list out is fine
        // because each date occurs once in the grid.
        if (auto found = events.find(date::date_key(fill.date)); found != events.end()) {
            fill.events = std::move(found->second);
        }
    }
    return fills;
}

// The keyboard stays with the grid: the buttons are for the mouse.
QPushButton* nav_button(const QString& name, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setFixedSize(60, 34);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// `d` moved by `months`, its day kept or cut to the last of the new month.
Date shift_months(Date d, int months) {
    // Months are counted from zero across years. For 31 January 2026 and +1, the index is 2026 *
    // 12 + 1 - 1 + 1 = 24313, which divides into year 2026 and remainder 1, so February. Without
    // the -1, December would land in the next year.
    const int index = date::year_of(d) * 12 + date::month_of(d) - 1 + months;
    const int year = static_cast<int>(date::floor_div(index, 12));
    const int month = static_cast<int>(date::floor_mod(index, 12)) + 1;
    // 31 January moves to 28 February in 2026. The cut day is the new day: one more month gives 28
    // March, not the 31st.
    const int day = std::min(date::day_of(d), date::day_of(date::last_day_of_month(year, month)));
    return date::make(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
}

// The date a key moves `from` to; none for a key the grid does not take.
std::optional<Date> date_for_key(const QKeyEvent& event, Date from) {
    // Ctrl changes only the page keys. The result may lie outside the supported years; _choose
    // checks that.
    const bool ctrl = event.modifiers().testFlag(Qt::ControlModifier);
    switch (event.key()) {
    case Qt::Key_Left: return date::add_days(from, -1);
    case Qt::Key_Right: return date::add_days(from, 1);
    case Qt::Key_Up: return date::add_days(from, -7);
    case Qt::Key_Down: return date::add_days(from, 7);
    case Qt::Key_PageUp: return shift_months(from, ctrl ? -12 : -1);
    case Qt::Key_PageDown: return shift_months(from, ctrl ? 12 : 1);
    case Qt::Key_Home: return today();
    default: return std::nullopt;
    }
}

constexpr int kWheelStep = 120;  // one notch of a common wheel

}  // namespace

// ---- DayCell ----

DayCell::DayCell(QWidget* parent) : QWidget(parent) {
    // A plain QWidget subclass paints its style-sheet background only with this.
    setAttribute(Qt::WA_StyledBackground);
    // Small enough for six weeks beside the panel on a 1366x768 screen; the
    // cells grow with the window.
    setMinimumSize(kCellMinWidth, kCellMinHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setCursor(Qt::PointingHandCursor);

    day_label = plain_label(u"day_label"_s, this);
    day_label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    day_label->setFont(point_font(15));

    text_mark = plain_label(u"text_mark"_s, this);
    text_mark->setText(u"✎"_s);
    text_mark->setFont(point_font(10));
    // Hidden until set_day learns that the day has text.
    text_mark->hide();

    // Single lines cut to the width: a label must not ask for more than the cell has.
    special_label = plain_label(u"special_label"_s, this);
    special_label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    special_label->setFont(point_font(10));
    special_label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    event_label = plain_label(u"event_label"_s, this);
    event_label->setAlignment(Qt::AlignBottom | Qt::AlignLeft);
    event_label->setFont(point_font(10));
    event_label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kCellMargin, kCellMargin, kCellMargin, kCellMargin);
    layout->setSpacing(2);
    // Kept at its own width so that today's badge hugs the number.
    auto* top_row = new QHBoxLayout;
    top_row->addWidget(day_label, 0, Qt::AlignTop | Qt::AlignLeft);
    top_row->addStretch();
    top_row->addWidget(text_mark, 0, Qt::AlignTop | Qt::AlignRight);
    layout->addLayout(top_row);
    layout->addWidget(special_label);
    // This stretch takes up the spare height, keeping the names under the number and the events at
    // the bottom edge.
    layout->addStretch();
    layout->addWidget(event_label);

    // No date is set yet, so this gives the cell the "off" look until the first set_day.
    _update_style();
}

void DayCell::set_day(Date d, const QString& liturgical_color, const std::optional<QString>& special_name,
                      bool is_current_month, bool is_today, const std::vector<database::EventRecord>& events,
                      bool has_text) {
    // The members are stored first because _fit_texts and _update_style read them, not the
    // arguments.
    _date = d;
    _liturgical_color = liturgical_color;
    _is_current_month = is_current_month;
    _is_today = is_today;
    _special = special_name.value_or(QString());
    _events = event_lines(events);

    set_text(day_label, QString::number(date::day_of(d)));
    // The "off" style does not recolour this mark, so it is hidden here for days outside the
    // month.
    text_mark->setVisible(has_text && is_current_month);
    _fit_texts();
    _update_style();
}

// The cut starts again from the whole texts, so a wider cell brings back what a narrow one had
// dropped.
void DayCell::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    _fit_texts();
}

void DayCell::_fit_texts() {
    // At the minimum width of 60 the room is 60 - 2 * 6 = 48. The lower bound of zero keeps a cell
    // narrower than its margins from giving a negative width.
    const int room = std::max(0, width() - 2 * kCellMargin);
    // A feast's name, then the special Sundays kept on it: each line cut on its own.
    QStringList names = _special.split(u'\n');
    for (QString& name : names) name = elide_to_width(name, special_label->fontMetrics(), room);
    set_text(special_label, names.join(u'\n'));
    QStringList lines;
    // The "+N" line is cut by the same rule as the titles.
    for (const QString& line : _events) lines << elide_to_width(line, event_label->fontMetrics(), room);
    set_text(event_label, lines.join(u'\n'));
}

// The flag is kept even where it does not show: on today's cell or outside the month,
// _update_style puts another state first.
void DayCell::set_selected(bool selected) {
    _is_selected = selected;
    _update_style();
}

// Any mouse button counts. A cell without a date, or an edge cell in an unsupported year, emits
// nothing. The press is accepted either way, so it does not pass on to the grid.
void DayCell::mousePressEvent(QMouseEvent* event) {
    if (_date && date::year_supported(date::year_of(*_date))) emit clicked(to_qdate(*_date));
    event->accept();
}

void DayCell::_update_style() {
    using theme::CellState;
    // The order of the tests sets the rank: outside the month beats today, and today beats
    // selected. A selected today therefore looks like today.
    CellState state = CellState::plain;
    if (!_date || !_is_current_month) state = CellState::off;
    else if (_is_today) state = CellState::today;
    else if (_is_selected) state = CellState::selected;

    // Without a date, column 0 stands in so that the colour lookup still gets a valid weekday.
    const int weekday = _date ? date::sunday_first_index(*_date) : 0;
    const theme::CellColours colours = theme::cell_colours(QColor(_liturgical_color), state, weekday);
    set_style(this, cell_frame_style(colours, state));
    set_style(day_label, day_number_style(colours, state));
    // Outside the month just the number stays readable; the other labels keep their place in the
    // layout but are drawn transparent.
    if (state == CellState::off) {
        set_style(special_label, u"color: transparent;"_s);
        set_style(event_label, u"color: transparent;"_s);
        return;
    }
    set_style(special_label, u"color: %1; font-weight: bold;"_s.arg(colours.special.name()));
    set_style(text_mark, u"color: %1;"_s.arg(colours.events.name()));
    set_style(event_label, u"color: %1;"_s.arg(colours.events.name()));
}

// ---- CalendarWidget ----

CalendarWidget::CalendarWidget(QWidget* parent) : QWidget(parent) {
    // Read once, so that year, month and selection agree even if midnight passes in between.
    const Date now = today();
    _current_year = date::year_of(now);
    _current_month = date::month_of(now);
    _selected_date = now;

    setAttribute(Qt::WA_StyledBackground);
    // Lets the grid take focus by click or Tab, without which keyPressEvent would get no keys.
    setFocusPolicy(Qt::StrongFocus);
    _build();
    _connect();
    _relabel_buttons();
    // Nothing older can be restored here: a failure leaves through the constructor.
    refresh();
}

// Each widget gets this one as its parent, which deletes it; the pointers kept in members do not
// own anything.
void CalendarWidget::_build() {
    auto* root = new QVBoxLayout(this);
    root->setSpacing(6);
    root->setContentsMargins(8, 8, 8, 8);

    auto* nav = new QHBoxLayout();
    prev_year_btn = nav_button(u"prev_year_btn"_s, u"◀◀"_s, this);
    prev_btn = nav_button(u"prev_btn"_s, u"◀"_s, this);
    next_btn = nav_button(u"next_btn"_s, u"▶"_s, this);
    next_year_btn = nav_button(u"next_year_btn"_s, u"▶▶"_s, this);
    // The text is empty because _relabel_buttons sets it in the current language.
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
    // Must loop by reference: the address of `colour` is kept in _legend_dots and has to point
    // into the table, not at a loop copy.
    for (const liturgical::LiturgicalColor& colour : liturgical::COLORS) {
        if (colour.key == "dark_purple" || colour.key == "dark_red") continue;
        const QString name_ko = text_of(colour.name);
        const QString hex = text_of(colour.hex);
        auto* label = new QLabel(u"● "_s + name_ko, this);
        label->setObjectName(u"legend_"_s + text_of(colour.key));
        legend_layout->addWidget(label);
        // The label is kept with its hex value for recolouring on each redraw and its table entry
        // for renaming on a language change.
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
        // The column is kept beside the label because it picks both the weekday name and its
        // colour later.
        header_labels.emplace_back(label, column);
    }
    for (int i = 0; i < kCells; ++i) {
        auto* cell = new DayCell(this);
        cell->setObjectName(u"DayCell_%1"_s.arg(i));
        // Row 0 holds the weekday names, so cells start at row 1: cell 10 goes to row 2, column 3.
        // The same index is used in _cells and for the fills of gather_month.
        grid->addWidget(cell, 1 + i / 7, i % 7);
        _cells[static_cast<std::size_t>(i)] = cell;
    }
    root->addLayout(grid);
}

// The four arrows only turn pages and announce nothing, while the today button selects a date and
// does. today() is called at each click, so a program left open past midnight goes to the right
// day.
void CalendarWidget::_connect() {
    connect(prev_year_btn, &QPushButton::clicked, this, [this] { _navigate(0, -1); });
    connect(prev_btn, &QPushButton::clicked, this, [this] { _navigate(-1, 0); });
    connect(next_btn, &QPushButton::clicked, this, [this] { _navigate(1, 0); });
    connect(next_year_btn, &QPushButton::clicked, this, [this] { _navigate(0, 1); });
    connect(today_btn, &QPushButton::clicked, this, [this] { _choose(today()); });
    for (DayCell* cell : _cells) connect(cell, &DayCell::clicked, this, &CalendarWidget::_on_cell_clicked);
}

void CalendarWidget::refresh() {
    const int y = _current_year;
    const int m = _current_month;
    // Everything that can fail comes first; the widgets change only after.
    const QString month_text = lang::fmt_month_label(y, m);
    // The last step expected to throw; until it returns, the old month is still on screen.
    std::vector<CellFill> fills = gather_month(y, m);

    set_text(month_label, month_text);
    _apply_header_colors();
    // The palette is read on each redraw, so a changed theme shows after the next refresh.
    set_style(this, kGridSelector + u" { background: %1; }"_s.arg(theme::palette().bg));
    _update_nav_buttons();

    for (std::size_t i = 0; i < fills.size(); ++i) {
        const CellFill& fill = fills[i];
        DayCell* cell = _cells[i];
        cell->set_day(fill.date, fill.colour, fill.special, fill.in_month, fill.is_today, fill.events, fill.has_text);
        // Called for each cell, since set_day leaves the old selection flag in place. The month
        // test keeps a selected 31 January unmarked when it appears as a leading day in February's
        // grid.
        cell->set_selected(fill.in_month && fill.date == _selected_date);
    }
}

void CalendarWidget::_relabel_buttons() {
    today_btn->setText(lang::t(u"today_btn"_s));
    today_btn->setToolTip(lang::t(u"tip_today"_s));
    prev_year_btn->setToolTip(lang::t(u"tip_prev_year"_s));
    prev_btn->setToolTip(lang::t(u"tip_prev_month"_s));
    next_btn->setToolTip(lang::t(u"tip_next_month"_s));
    next_year_btn->setToolTip(lang::t(u"tip_next_year"_s));
}

// The buttons and legend names are set here alone; weekday names, month title and feast names
// follow through refresh.
void CalendarWidget::refresh_lang() {
    _relabel_buttons();
    for (const LegendDot& dot : _legend_dots) dot.label->setText(u"● "_s + lang::color_text(*dot.colour));
    refresh();
}

void CalendarWidget::select_date(const QDate& d) {
    // Validity is tested first, because an invalid QDate has no meaningful year to check. Unlike
    // _choose, this throws to the caller and shows no report.
    if (!d.isValid()) throw std::invalid_argument("select_date: invalid date");
    date::require_supported_year(d.year(), "select_date");
    const Date chosen = from_qdate(d);
    _show(date::year_of(chosen), date::month_of(chosen), chosen);
}

QDate CalendarWidget::selected_date() const { return to_qdate(_selected_date); }

// The new state has to be in the members before the redraw, as refresh takes its month and
// selection from there. The old values are held back until it succeeds.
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

// Takes a month step of at most one either way, as the wrap is done once: December + 1 gives 13,
// which becomes January of the next year.
void CalendarWidget::_navigate(int month_delta, int year_delta) {
    int month = _current_month + month_delta;
    int year = _current_year;
    if (month > 12) {
        month = 1;
        ++year;
    } else if (month < 1) {
        month = 12;
        --year;
    }
    // Added after the wrap, so the range test that follows sees the final year. A wheel turn past
    // the first or last month is stopped by that test too.
    year += year_delta;
    // The buttons that would leave the range are disabled; this guards a stray call.
    if (!date::year_supported(year)) return;
    try {
        // The selected date is passed on unchanged, so a month without it shows no selected cell.
        _show(year, month, _selected_date);
    } catch (const std::exception& e) {
        _report_failure(e);
    }
}

void CalendarWidget::_choose(Date d) {
    if (!date::year_supported(date::year_of(d))) return;
    try {
        _show(date::year_of(d), date::month_of(d), d);
    } catch (const std::exception& e) {
        _report_failure(e);
        // A failed redraw has restored the old selection, so announcing the new date would put
        // listeners out of step with the grid.
        return;
    }
    // Sent after the redraw, so a listener that asks for selected_date gets `d`. Choosing the date
    // already selected sends it again.
    emit date_selected(to_qdate(d));
}

void CalendarWidget::_on_cell_clicked(const QDate& d) { _choose(from_qdate(d)); }

void CalendarWidget::keyPressEvent(QKeyEvent* event) {
    // Keys move from the selection, not from the month on show. With 10 January selected and March
    // displayed, Right goes back to January and selects the 11th.
    const std::optional<Date> target = date_for_key(*event, _selected_date);
    if (!target) {
        // The base class leaves an unknown key unaccepted, so a parent widget can still use it.
        QWidget::keyPressEvent(event);
        return;
    }
    _choose(*target);
    event->accept();
}

void CalendarWidget::wheelEvent(QWheelEvent* event) {
    // Small turns add up across events: four of 30 make one month. Turning back first cancels what
    // is left over.
    _wheel_rest += event->angleDelta().y();
    while (_wheel_rest >= kWheelStep) {
        // Taken off before the move, so the loop ends even when the redraw fails. A delta of 300
        // moves two months and leaves 60.
        _wheel_rest -= kWheelStep;
        _navigate(-1, 0);  // away from the user: back in time, like scrolling up a page
    }
    while (_wheel_rest <= -kWheelStep) {
        _wheel_rest += kWheelStep;
        _navigate(1, 0);
    }
    event->accept();
}

// Runs on every redraw because the names follow the language and the colours follow the theme.
void CalendarWidget::_apply_header_colors() {
    const theme::Palette& p = theme::palette();
    const QStringList names = lang::weekdays();
    for (const auto& [label, column] : header_labels) {
        // at() needs an entry for every column, so the list must hold seven names, Sunday first.
        set_text(label, names.at(column));
        set_style(label, u"font-weight: bold; font-size: 15px; background: transparent; color: %1;"_s.arg(
                             theme::weekday_colour(column).name()));
    }
    for (const LegendDot& dot : _legend_dots) {
        // The legend dot starts from the raw hex colour but is drawn in the theme's version of it.
        set_style(dot.label, u"color: %1; font-size: 13px; background: transparent;"_s.arg(
                                 theme::mark_colour(QColor(dot.hex)).name()));
    }
    set_style(month_label, u"color: %1;"_s.arg(p.text));
}

// The year arrows look only at the neighbouring year, the month arrows at the exact end. In March
// of the first year, the year-back arrow is off while the month-back arrow still works.
void CalendarWidget::_update_nav_buttons() {
    const bool first_month = _current_year == date::kMinYear && _current_month == 1;
    const bool last_month = _current_year == date::kMaxYear && _current_month == 12;
    prev_year_btn->setEnabled(date::year_supported(_current_year - 1));
    prev_btn->setEnabled(!first_month);
    next_btn->setEnabled(!last_month);
    next_year_btn->setEnabled(date::year_supported(_current_year + 1));
}

void CalendarWidget::_report_failure(const std::exception& e) {
    // Takes the grid as parent, and is called after _show has put the old month back.
    report_error(this, failed_action_text(FailedAction::show_month), e);
}

}  // namespace harnoly::ui
