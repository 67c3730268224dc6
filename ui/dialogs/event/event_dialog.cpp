// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/dialogs/event/event_dialog.hpp"

#include "core/records/database.hpp"
#include "core/records/event_checks.hpp"
#include "text/code_points.hpp"
#include "text/failed_action.hpp"
#include "text/lang.hpp"
#include "text/qt_text.hpp"
#include "ui/dialogs/event/event_alert_section.hpp"
#include "ui/dialogs/event/event_date_section.hpp"
#include "ui/dialogs/event/event_details_section.hpp"
#include "ui/dialogs/event/event_end_date_section.hpp"
#include "ui/dialogs/event/event_place_section.hpp"
#include "ui/dialogs/event/event_repeat_section.hpp"
#include "ui/dialogs/event/event_time_section.hpp"
#include "ui/dialogs/event/event_title_section.hpp"
#include "ui/parts/preferences.hpp"
#include "ui/parts/sheets.hpp"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <utility>

using namespace Qt::StringLiterals;

namespace harnoly::ui {
namespace {

// Builds the event form from its sections, fills it from a record when editing, and hands the
// result to the store callback. Both constructors run _build first, since it creates the sections
// that the rest of the class reads and writes. Confirming runs _problem and then _store, and the
// dialog closes only if neither objects. An error once shown is kept current by _recheck, which
// the fields' change signals call. The date section owns the date the user sees, and _move_to
// copies it to _day.
constexpr int kMaxTitle = 200;  // code points

}  // namespace

EventDialog::EventDialog(Date day, QWidget* parent) : QDialog(parent), _day(day) {
    _build(false, true, preferences::default_event_colour());
}

// The sections exist only after _build, so the record is filled in afterwards. Without with_repeat
// there is no repeat section and _repeat stays null, which each use of it has to check.
EventDialog::EventDialog(Date day, const database::EventRecord& event, bool with_repeat, QWidget* parent)
    : QDialog(parent), _day(day) {
    _build(true, with_repeat, qt_text(event.color));
    _title->set_title(qt_text(event.title));
    _time->show_times(qt_text(event.start_time), qt_text(event.end_time));
    _end_date->show_end_date(qt_text(event.end_date));
    _place->set_place(qt_text(event.place));
    _details->set_details(qt_text(event.details));
    _alerts->set_alerts(event.alerts);
    if (_repeat != nullptr)
        _repeat->set_rule(event.rule, !event.start_time.empty());
}

void EventDialog::_build(bool editing, bool with_repeat, const QString& colour) {
    setWindowTitle(lang::t(editing ? u"dlg_edit_title"_s : u"dlg_title"_s));
    setMinimumWidth(380);
    setStyleSheet(theme::sheets::dialog());

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(kEventDialogSpacing);
    // Kept as a member so that _move_to can word the label the same way for a new date.
    _day_key = editing ? u"dlg_edits_on"_s : u"dlg_adds_to"_s;
    _day_label = event_dialog_label(lang::t(_day_key, {{u"date"_s, lang::fmt_date(_day)}}), this);
    _day_label->setObjectName(u"day_lbl"_s);
    layout->addWidget(_day_label);
    _date = new EventDateSection(_day, this);
    layout->addWidget(_date);
    connect(_date, &EventDateSection::day_changed, this, &EventDialog::_move_to);

    _title = new EventTitleSection(this);
    layout->addWidget(_title);
    _colour = new EventColourSection(colour, this);
    layout->addWidget(_colour);
    _time = new EventTimeSection(this);
    layout->addWidget(_time);
    _end_date = new EventEndDateSection(_day, this);
    layout->addWidget(_end_date);
    _place = new EventPlaceSection(this);
    layout->addWidget(_place);
    _details = new EventDetailsSection(this);
    layout->addWidget(_details);
    _alerts = new EventAlertSection(this);
    layout->addWidget(_alerts);
    // The signal connected below reports later changes only, so the note's first state is set by
    // hand.
    _alerts->show_all_day_note(!_time->timed());
    connect(_time, &EventTimeSection::all_day_changed, _alerts, &EventAlertSection::show_all_day_note);
    if (with_repeat) {
        _repeat = new EventRepeatSection(_day, this);
        layout->addWidget(_repeat);
    }

    _error = event_dialog_label(QString(), this);
    _error->setObjectName(u"error_lbl"_s);
    _error->setWordWrap(true);
    _error->setStyleSheet(theme::sheets::text(theme::sheets::Text::holiday));
    _error->hide();
    layout->addWidget(_error);
    _add_buttons(layout, editing);
    _watch_fields();
}

// findChildren searches the sections too, but finds only widgets that already exist, so this has
// to run at the end of _build. A field created later would not be watched.
void EventDialog::_watch_fields() {
    // This also finds the line edits inside spin boxes and date fields, so one change can call
    // _recheck more than once, which just repeats the same check.
    for (auto* edit : findChildren<QLineEdit*>())
        connect(edit, &QLineEdit::textChanged, this, &EventDialog::_recheck);
    for (auto* edit : findChildren<QPlainTextEdit*>())
        connect(edit, &QPlainTextEdit::textChanged, this, &EventDialog::_recheck);
    for (auto* edit : findChildren<QDateTimeEdit*>())
        connect(edit, &QDateTimeEdit::dateTimeChanged, this, &EventDialog::_recheck);
    for (auto* box : findChildren<QSpinBox*>())
        connect(box, &QSpinBox::valueChanged, this, &EventDialog::_recheck);
    for (auto* box : findChildren<QComboBox*>())
        connect(box, &QComboBox::currentIndexChanged, this, &EventDialog::_recheck);
    for (auto* button : findChildren<QAbstractButton*>()) {
        if (button->isCheckable())
            connect(button, &QAbstractButton::toggled, this, &EventDialog::_recheck);
    }
}

// Does nothing until a confirm has failed, so the user is not told of a blank title before trying
// to store. A message from a failed store goes at the next change if the fields pass their checks.
void EventDialog::_recheck() {
    // isHidden looks at the label's own state; isVisible would also be false while the dialog
    // itself is not on screen.
    if (_error->isHidden())
        return;
    const QString problem = _problem();
    _error->setText(problem);
    _error->setVisible(!problem.isEmpty());
}

// Confirm, the default for Enter, and Cancel at the right.
void EventDialog::_add_buttons(QBoxLayout* layout, bool editing) {
    auto* button_row = new QHBoxLayout;
    button_row->addStretch();
    auto* add_btn = new QPushButton(lang::t(editing ? u"dlg_save"_s : u"dlg_add"_s), this);
    add_btn->setObjectName(u"add_btn"_s);
    add_btn->setFixedHeight(34);
    add_btn->setDefault(true);
    add_btn->setStyleSheet(theme::sheets::button(theme::sheets::Button::accent));
    auto* cancel_btn = new QPushButton(lang::t(u"dlg_cancel"_s), this);
    cancel_btn->setObjectName(u"cancel_btn"_s);
    cancel_btn->setFixedHeight(34);
    // Push buttons in a dialog are auto-default, so without this Cancel could take Enter from the
    // confirm button.
    cancel_btn->setAutoDefault(false);
    cancel_btn->setStyleSheet(theme::sheets::text(theme::sheets::Text::dialog_label));
    button_row->addWidget(add_btn);
    button_row->addWidget(cancel_btn);
    layout->addLayout(button_row);

    connect(add_btn, &QPushButton::clicked, this, &EventDialog::_confirm);
    connect(cancel_btn, &QPushButton::clicked, this, &QDialog::reject);
}

void EventDialog::set_store(Store store) { _store = std::move(store); }

// Goes through the field rather than setting _day, so that its signal updates _day, the label and
// the repeat choices together.
void EventDialog::set_day(Date day) { _date->set_day(day); }

void EventDialog::set_start_time(const QString& hh_mm) { _time->show_times(hh_mm, QString()); }

// The label names the new date and the repeat choices follow it.
void EventDialog::_move_to(Date day) {
    _day = day;
    _day_label->setText(lang::t(_day_key, {{u"date"_s, lang::fmt_date(_day)}}));
    if (_repeat != nullptr)
        _repeat->set_start(day);
}

database::EventFields EventDialog::fields() const {
    database::EventFields f;
    f.title = title().toStdString();
    f.color = color().toStdString();
    f.start_time = _time->start_time().toStdString();
    f.end_time = _time->end_time().toStdString();
    f.end_date = _end_date->end_date().toStdString();
    f.place = _place->place().toStdString();
    f.details = _details->details().toStdString();
    f.alerts = _alerts->alerts();
    // With no repeat section the rule stays as EventFields starts it.
    if (_repeat != nullptr)
        f.rule = _repeat->rule(_time->timed());
    return f;
}

// The checks with their own wording come first; check_fields then judges the whole record, and its
// message is passed on.
QString EventDialog::_problem() const {
    if (title().isEmpty())
        return lang::t(u"err_blank_title"_s);
    // Counts code points, not QString's UTF-16 units: 200 emoji of two units each have a size of
    // 400 and still pass.
    if (code_point_count(title()) > kMaxTitle)
        return lang::t(u"err_long_title"_s, {{u"max"_s, kMaxTitle}});
    // An end time earlier than the start is accepted once an end date is given, as with 22:00
    // until 06:00 the next day.
    if (_time->ends_before_start() && _end_date->end_date().isEmpty())
        return lang::t(u"err_end_before_start"_s);
    // fields() stands inside the try because a repeat that cannot be expressed throws while the
    // fields are being gathered.
    try {
        database::check_fields(fields(), _day, "event");
    } catch (const std::exception& e) {
        return lang::t(u"err_repeat"_s, {{u"why"_s, QString::fromUtf8(e.what())}});
    }
    return {};
}

// A throw from the store becomes the problem text, so it takes the same path as a failed check and
// the dialog stays open with its input. With no store set, valid fields simply accept the dialog.
void EventDialog::_confirm() {
    QString problem = _problem();
    if (problem.isEmpty() && _store) {
        try {
            _store(fields());
        } catch (const std::exception& e) {
            problem = failed_action_text(FailedAction::add_event) + u"\n"_s + QString::fromUtf8(e.what());
        }
    }
    if (!problem.isEmpty()) {
        _error->setText(problem);
        _error->show();
        return;
    }
    accept();
}

QString EventDialog::title() const { return _title->title(); }

QString EventDialog::color() const { return _colour->color(); }

// The chooser is held in one static variable, so replacing it affects every event dialog.
EventDialog::ColorChooser EventDialog::set_color_chooser(ColorChooser chooser) {
    return EventColourSection::set_chooser(std::move(chooser));
}

}  // namespace harnoly::ui
