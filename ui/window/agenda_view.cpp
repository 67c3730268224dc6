// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/window/agenda_view.hpp"

#include "text/failed_action.hpp"
#include "text/lang.hpp"
#include "text/qt_date.hpp"
#include "text/today.hpp"
#include "ui/parts/error_report.hpp"
#include "ui/parts/restyle.hpp"
#include "ui/parts/sheets.hpp"
#include "ui/window/agenda_delegate.hpp"
#include "ui/window/agenda_model.hpp"
#include "ui/window/event_edit.hpp"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cstdint>
#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace harnoly::ui {

// Joins a date field, a "today" button and a list view over one AgendaModel. Choosing a date
// relists from it, and moving the current row emits date_selected, while Enter or a double click
// opens the event and, once it is edited, rereads the list and emits events_changed. Two guards
// keep the program's own changes from coming back as the user's: signals of the date field are
// blocked while it is corrected, and _quiet silences the current row. The widgets must be built
// before they are connected, since the connections use them and the list's selection model.
AgendaView::AgendaView(QWidget* parent) : QWidget(parent), _model(new AgendaModel(this)) {
    _build();
    _connect();
}

void AgendaView::_build() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    auto* top = new QHBoxLayout;
    from_lbl = new QLabel(lang::t(u"agenda_from"_s), this);
    from_lbl->setObjectName(u"agenda_from_lbl"_s);
    from_lbl->setTextFormat(Qt::PlainText);
    from_edit = new QDateEdit(this);
    from_edit->setObjectName(u"agenda_from"_s);
    from_edit->setCalendarPopup(true);
    from_edit->setDisplayFormat(u"yyyy-MM-dd"_s);
    from_edit->setDateRange(QDate(date::kMinYear, 1, 1), QDate(date::kMaxYear, 12, 31));
    // Set before _connect, so that filling the field does not start a reading.
    from_edit->setDate(to_qdate(_model->from()));
    from_lbl->setBuddy(from_edit);
    today_btn = new QPushButton(lang::t(u"today_btn"_s), this);
    today_btn->setObjectName(u"agenda_today_btn"_s);
    top->addWidget(from_lbl);
    top->addWidget(from_edit);
    top->addWidget(today_btn);
    top->addStretch();
    layout->addLayout(top);

    agenda_list = new QListView(this);
    agenda_list->setObjectName(u"agenda_list"_s);
    agenda_list->setAccessibleName(lang::t(u"agenda_list"_s));
    agenda_list->setModel(_model);
    agenda_list->setItemDelegate(new AgendaDelegate(agenda_list));
    agenda_list->setSelectionMode(QAbstractItemView::SingleSelection);
    agenda_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    agenda_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    agenda_list->setTextElideMode(Qt::ElideRight);
    // Lets the list measure one row and use its height for all, which holds because the delegate
    // adds the same room to every row.
    agenda_list->setUniformItemSizes(true);
    // The filter sees Enter before the list view does.
    agenda_list->installEventFilter(this);
    layout->addWidget(agenda_list, 1);
    setFocusProxy(agenda_list);
    // The list first, so that choosing the agenda gives it the keys; Tab
    // then reaches the date field and the button.
    setTabOrder(agenda_list, from_edit);
    setTabOrder(from_edit, today_btn);
}

void AgendaView::_connect() {
    connect(from_edit, &QDateEdit::dateChanged, this, [this](const QDate& chosen) {
        // When the listing fails, the field goes back to the date the rows still start from. Its
        // signals are blocked meanwhile, or the correction would start another reading.
        if (!report_failure(this, FailedAction::show_agenda, [&] { show_from(from_qdate(chosen)); })) {
            const QSignalBlocker quiet(from_edit);
            from_edit->setDate(to_qdate(_model->from()));
        }
    });
    // Goes through the field, so that its dateChanged handler does the listing and deals with a
    // failure.
    connect(today_btn, &QPushButton::clicked, this, [this] { from_edit->setDate(to_qdate(today())); });
    // Must follow setModel, which gives the list a new selection model.
    connect(agenda_list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { _on_current_changed(current); });
    connect(agenda_list, &QListView::doubleClicked, this, &AgendaView::_open);
    // Told after the scrolling that read on has ended, not inside it.
    connect(
        _model, &AgendaModel::load_failed, this,
        [this](const QString& why) {
            report_error(this, failed_action_text(FailedAction::show_agenda),
                         std::runtime_error(why.toStdString()));
        },
        Qt::QueuedConnection);
}

void AgendaView::show_from(Date d) {
    // First, because it may throw: _listed and the date field then keep their old state. The field
    // is blocked below, as its change would list the same days again.
    _model->show_from(d);
    _listed = true;
    const QSignalBlocker quiet(from_edit);
    from_edit->setDate(to_qdate(d));
}

void AgendaView::select_date(Date d) {
    // A listed day needs no reading, only a move to its heading.
    if (const std::optional<int> row = _model->heading_row(d)) {
        _set_current(*row);
        return;
    }
    // _listed matters because the model's two dates start out as today, though nothing has been
    // read. With 1 to 28 March read, a plain 10 March only clears the current row, while 5 April
    // falls through and starts a new list.
    if (_listed && d >= _model->from() && d <= _model->read_until()) {
        // A plain day within the list: nothing of it to show.
        const QScopedValueRollback quiet(_quiet, true);
        agenda_list->setCurrentIndex({});
        return;
    }
    show_from(d);
    // Row 0 is the heading of `d`, because show_from keeps its first day even when it is plain.
    _set_current(0);
}

void AgendaView::_set_current(int row) {
    // setCurrentIndex reports the change before it returns, so the flag must be up around it. The
    // rollback restores the earlier value on every way out.
    const QScopedValueRollback quiet(_quiet, true);
    const QModelIndex index = _model->index(row);
    agenda_list->setCurrentIndex(index);
    agenda_list->scrollTo(index);
}

void AgendaView::refresh() {
    // Without a current row this is -1, for which the model gives neither a date nor an event.
    const int current = agenda_list->currentIndex().row();
    const std::optional<Date> day = _model->date_at(current);
    const database::EventRecord* event = _model->event_at(current);
    // The id is copied because the event pointer does not outlive the reload. Zero stands for a
    // heading or no row.
    const std::int64_t event_id = event != nullptr ? event->id : 0;
    const int scrolled = agenda_list->verticalScrollBar()->value();
    _model->reload();
    if (!day)
        return;
    std::optional<int> row = _model->heading_row(*day);
    // Looks for the same event among the rows of its day, starting at the heading and stopping at
    // the next date. With the heading on row 12 and the event now on row 14, `row` ends as 14; if
    // the event is gone, it stays 12. If the day is no longer listed, the search starts past the
    // last row and does nothing.
    for (int r = row.value_or(_model->rowCount()); event_id != 0 && r < _model->rowCount(); ++r) {
        if (_model->date_at(r) != day)
            break;
        if (const database::EventRecord* same = _model->event_at(r);
            same != nullptr && same->id == event_id) {
            row = r;
            break;
        }
    }
    const QScopedValueRollback quiet(_quiet, true);
    if (row)
        agenda_list->setCurrentIndex(_model->index(*row));
    // The reset leaves the layout pending, so it is done now. Otherwise the scroll bar could still
    // have its old, shorter range and would clamp the value set next.
    agenda_list->doItemsLayout();
    agenda_list->verticalScrollBar()->setValue(scrolled);
}

void AgendaView::relabel() {
    from_lbl->setText(lang::t(u"agenda_from"_s));
    today_btn->setText(lang::t(u"today_btn"_s));
    agenda_list->setAccessibleName(lang::t(u"agenda_list"_s));
    // The rows name their days: read again only when read in another language.
    if (_model->language() != lang::current())
        refresh();
}

void AgendaView::restyle() {
    set_style(today_btn, theme::sheets::button(theme::sheets::Button::plain));
    agenda_list->viewport()->update();
}

Date AgendaView::from() const { return _model->from(); }

void AgendaView::_on_current_changed(const QModelIndex& current) {
    const std::optional<Date> day = _model->date_at(current.row());
    // Clearing the current row gives no date, so that emits nothing either.
    if (!_quiet && day)
        emit date_selected(*day);
}

void AgendaView::_open(const QModelIndex& index) {
    // The pointer serves only until the refresh below, which replaces the records. The day is held
    // by value, so it can still be emitted afterwards.
    const database::EventRecord* shown = _model->event_at(index.row());
    const std::optional<Date> day = _model->date_at(index.row());
    if (shown == nullptr || !day || !edit_shown_event(this, *shown, *day))
        return;
    // The result is not used: the event has been changed, so events_changed follows even when the
    // rereading fails.
    report_failure(this, FailedAction::show_agenda, [this] { refresh(); });
    emit events_changed(*day);
}

bool AgendaView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == agenda_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            _open(agenda_list->currentIndex());
            // Reported as handled, so the list view does not act on the same key, even on a
            // heading, where _open does nothing.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace harnoly::ui
