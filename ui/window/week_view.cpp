// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/window/week_view.hpp"

#include "text/lang.hpp"
#include "text/today.hpp"
#include "ui/parts/error_report.hpp"
#include "ui/parts/labels.hpp"
#include "ui/parts/restyle.hpp"
#include "ui/parts/sheets.hpp"
#include "ui/window/day_keys.hpp"
#include "ui/window/nav_button.hpp"
#include "ui/window/week_all_day_row.hpp"
#include "ui/window/week_drag.hpp"
#include "ui/window/week_fill.hpp"
#include "ui/window/week_header.hpp"
#include "ui/window/week_hours.hpp"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <optional>

using namespace Qt::StringLiterals;

namespace harnoly::ui {
namespace {

// Runs the week screen: it builds the navigation row, heading, all-day row and scrolled hours, and
// keeps them on one week and one selected day. Clicks, keys, the wheel and the buttons go through
// _choose, which calls select_date; that moves the mark within the shown week or loads another
// through _show. _show reads before it changes anything, then _apply hands the result to the three
// parts. The constructor relies on its order, since _connect and _relabel_buttons use widgets made
// by _build.
constexpr int kMorning = 8 * 60;  // the hours first show the day from here

bool supported(Date d) { return date::year_supported(date::year_of(d)); }

}  // namespace

WeekView::WeekView(QWidget* parent) : QWidget(parent) {
    _selected = today();
    // The shown week and the selected day are set here, but no events are read: _filled stays
    // false until the first _show succeeds.
    _sunday = date::sunday_on_or_before(_selected);
    setAttribute(Qt::WA_StyledBackground);
    setFocusPolicy(Qt::StrongFocus);
    set_style(this, theme::sheets::grid());
    _build();
    _connect();
    _relabel_buttons();
}

WeekView::~WeekView() = default;

void WeekView::_build_nav() {
    auto* nav = new QHBoxLayout();
    prev_week_btn = nav_button(u"prev_week_btn"_s, u"◀"_s, this);
    next_week_btn = nav_button(u"next_week_btn"_s, u"▶"_s, this);
    today_btn = nav_button(u"week_today_btn"_s, QString(), this);
    week_label = new QLabel(this);
    week_label->setObjectName(u"week_label"_s);
    week_label->setTextFormat(Qt::PlainText);
    week_label->setAlignment(Qt::AlignCenter);
    week_label->setFont(point_font(16, true));
    nav->addWidget(prev_week_btn);
    nav->addStretch();
    nav->addWidget(week_label);
    nav->addStretch();
    nav->addWidget(next_week_btn);
    nav->addWidget(today_btn);
    // layout() is the QVBoxLayout that _build has already set on this widget, so _build_nav must
    // run after that layout is made.
    static_cast<QVBoxLayout*>(layout())->addLayout(nav);
}

void WeekView::_build() {
    auto* root = new QVBoxLayout(this);
    root->setSpacing(4);
    root->setContentsMargins(8, 8, 8, 8);
    _build_nav();
    auto* top = new QVBoxLayout();
    _top = top;
    top->setSpacing(2);
    _header = new WeekHeader(this);
    _header->setObjectName(u"week_header"_s);
    _all_day = new WeekAllDayRow(this);
    _all_day->setObjectName(u"week_all_day"_s);
    top->addWidget(_header);
    top->addWidget(_all_day);
    root->addLayout(top);
    _scroll = new QScrollArea(this);
    _scroll->setObjectName(u"week_scroll"_s);
    _scroll->setFrameShape(QFrame::NoFrame);
    // The hours take the width of the viewport, so their columns stretch with the window while
    // their fixed height scrolls.
    _scroll->setWidgetResizable(true);
    // Without focus the scroll area cannot take the arrow and page keys for scrolling; they reach
    // keyPressEvent here and move the date.
    _scroll->setFocusPolicy(Qt::NoFocus);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A bar that is always there keeps the columns from changing width when the view's height
    // changes.
    _scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    _hours = new WeekHours(_scroll);
    _hours->setObjectName(u"week_hours"_s);
    _scroll->setWidget(_hours);
    root->addWidget(_scroll, 1);
    _scroll->viewport()->installEventFilter(this);
    // Takes both event areas, so it is made after them.
    _drag = new WeekDrag(_all_day, _hours);
}

void WeekView::_connect() {
    // Paging counts from the selected day, not from the Sunday, so the weekday stays the same.
    connect(prev_week_btn, &QPushButton::clicked, this,
            [this] { _choose(date::add_days(_selected, -week::kDays)); });
    connect(next_week_btn, &QPushButton::clicked, this,
            [this] { _choose(date::add_days(_selected, week::kDays)); });
    connect(today_btn, &QPushButton::clicked, this, [this] { _choose(today()); });
    connect(_header, &WeekHeader::clicked, this, &WeekView::_choose);
    // The casts give both pointers the common type that the braced list needs.
    for (WeekEventArea* area : {static_cast<WeekEventArea*>(_all_day), static_cast<WeekEventArea*>(_hours)})
        connect(area, &WeekEventArea::clicked, this, &WeekView::_choose);
    connect(_all_day, &WeekEventArea::double_clicked, this,
            [this](Date d, QPoint) { emit add_requested(d, QString()); });
    // The height of the click becomes the start time: y = 410 is minute 559, rounded down to 555,
    // so "09:15" is sent.
    connect(_hours, &WeekEventArea::double_clicked, this, [this](Date d, QPoint pos) {
        emit add_requested(d, QString::fromStdString(week::hh_mm(WeekHours::minute_at(pos.y()))));
    });
    connect(_drag, &WeekDrag::dropped, this, &WeekView::event_dropped);
}

// Goes straight to _show, since select_date would skip the reading for a week already shown. A
// failure passes on to the caller.
void WeekView::refresh() { _show(_sunday, _selected); }

void WeekView::select_date(Date d) {
    // Throws before any member changes, so a refused date leaves the view as it was.
    date::require_supported_year(date::year_of(d), "select_date");
    const Date sunday = date::sunday_on_or_before(d);
    // _filled makes the first call read the records even when the date lies in the week set by the
    // constructor.
    if (_filled && sunday == _sunday) {
        _selected = d;
        _mark_selected();
        return;
    }
    _show(sunday, d);
}

void WeekView::_show(Date sunday, Date selected) {
    // Everything that can fail comes first; the widgets change only after.
    const week::Fill fill = week::gather(sunday);
    const QString label = lang::t(u"week_range"_s, {{u"from"_s, lang::fmt_date(sunday)},
                                                    {u"to"_s, lang::fmt_date(date::add_days(sunday, 6))}});
    _sunday = sunday;
    _selected = selected;
    // Set only after the reading has succeeded, so a failed first load is tried again by the next
    // select_date.
    _filled = true;
    set_text(week_label, label);
    _apply(fill, selected);
    _update_nav();
}

void WeekView::_apply(const week::Fill& fill, Date selected) {
    _header->set_days(fill.days);
    // The all-day row wants the counts of hidden events as an array of their own, so they are
    // copied out of the days.
    std::array<std::size_t, week::kDays> hidden{};
    for (std::size_t i = 0; i < hidden.size(); ++i)
        hidden[i] = fill.days[i].hidden;
    _all_day->set_events(fill.sunday, fill.whole_days, hidden);
    _hours->set_events(fill.sunday, fill.timed);
    _selected = selected;
    _mark_selected();
}

void WeekView::_mark_selected() {
    _header->set_selected(_selected);
    _all_day->set_selected(_selected);
    _hours->set_selected(_selected);
}

void WeekView::_choose(Date d) {
    if (!supported(d))
        return;
    // The signal goes out only when report_failure returns true. select_date itself does not emit
    // it, so code that sets the date directly gets no date_selected back.
    if (report_failure(this, FailedAction::show_month, [&] { select_date(d); }))
        emit date_selected(d);
}

void WeekView::_update_nav() {
    // The week before is offered when its Saturday lies in a supported year, the week after when
    // its Sunday does.
    prev_week_btn->setEnabled(supported(date::add_days(_sunday, -1)));
    next_week_btn->setEnabled(supported(date::add_days(_sunday, week::kDays)));
}

void WeekView::_relabel_buttons() {
    today_btn->setText(lang::t(u"today_btn"_s));
    today_btn->setToolTip(lang::t(u"tip_today"_s));
    prev_week_btn->setToolTip(lang::t(u"tip_prev_week"_s));
    next_week_btn->setToolTip(lang::t(u"tip_next_week"_s));
}

void WeekView::relabel() {
    refresh();  // the days' names change with the language; a failure leaves the old labels
    _relabel_buttons();
    _all_day->relabel();
}

void WeekView::restyle() {
    namespace sheets = theme::sheets;
    set_style(this, sheets::grid());
    set_style(week_label, sheets::text(sheets::Text::month));
    _header->restyle();
    _all_day->restyle();
    _hours->restyle();
}

void WeekView::keyPressEvent(QKeyEvent* event) {
    const std::optional<Date> target = date_for_key(*event, _selected, Paging::by_week);
    if (!target) {
        // Keys that stand for no date go to the base class, which leaves them to the parent
        // widget.
        QWidget::keyPressEvent(event);
        return;
    }
    _choose(*target);
    // Accepted even when _choose ignored the date, so a date key at the edge of the supported
    // years does not go on to the parent.
    event->accept();
}

void WeekView::wheelEvent(QWheelEvent* event) {
    // Accepted before the test below, so a turn that the hours did not use stops here too and
    // scrolls nothing further out.
    event->accept();
    // The hours scroll themselves; at their ends the wheel goes no further.
    if (_scroll->geometry().contains(event->position().toPoint()))
        return;
    // A delta of 240 is two notches and calls the function twice with -1. The first call has
    // already moved _selected, so the second starts from there and the view goes back 14 days.
    _wheel.turn(event->angleDelta().y(),
                [this](int later) { _choose(date::add_days(_selected, later * week::kDays)); });
}

// The rows above leave free the width of the hours' scroll bar (the style
// sheet gives it), so that their columns stand over the hours' columns.
bool WeekView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == _scroll->viewport() && event->type() == QEvent::Resize) {
        // The frame has no width, so the difference is the scroll bar's: 800 against a viewport of
        // 788 gives a right margin of 12.
        const int right = _scroll->width() - _scroll->viewport()->width();
        if (_top->contentsMargins().right() != right)
            _top->setContentsMargins(0, 0, right, 0);
    }
    // The event is only watched, not consumed, so the viewport still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

void WeekView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only the first showing scrolls to the morning; later ones keep the position the user left.
    if (_scrolled)
        return;
    _scrolled = true;
    // Once laid out, the morning stands at the top of the hours.
    QTimer::singleShot(0, this,
                       [this] { _scroll->verticalScrollBar()->setValue(WeekHours::y_of(kMorning)); });
}

}  // namespace harnoly::ui
