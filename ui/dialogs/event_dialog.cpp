// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/dialogs/event_dialog.hpp"

#include "core/calendar/liturgical.hpp"
#include "core/records/database.hpp"
#include "core/records/event_checks.hpp"
#include "text/code_points.hpp"
#include "text/failed_action.hpp"
#include "text/lang.hpp"
#include "text/lang_terms.hpp"
#include "text/qt_text.hpp"
#include "ui/dialogs/repeat_chooser.hpp"
#include "ui/parts/sheets.hpp"

#include <QCheckBox>
#include <QColorDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace harnoly::ui {
namespace {

// Offered beside the seven liturgical colours.
constexpr std::array<const char*, 5> kMoreSwatches{"#1565C0", "#00838F", "#EF6C00", "#6D4C41", "#546E7A"};

// Holds the one chooser shared by all dialogs, created on first use. While it is empty,
// _pick_color falls back to QColorDialog.
EventDialog::ColorChooser& color_chooser() {
    static EventDialog::ColorChooser chooser;
    return chooser;
}

// Plain text matters because the error label shows exception messages, whose angle brackets would
// otherwise be taken for markup.
QLabel* make_label(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(theme::sheets::text(theme::sheets::Text::dialog_label));
    return label;
}

constexpr int kMaxTitle = 200;  // code points
// Used both to parse stored times and to write them, so a time survives editing unchanged: "09:05"
// is read and written as "09:05".
const QString kTimeFormat = QStringLiteral("HH:mm");

}  // namespace

// The colour is set before _build runs, since _build paints the colour button from it.
EventDialog::EventDialog(Date day, QWidget* parent)
    : QDialog(parent), _day(day), _color(qt_text(database::kDefaultEventColor)) {
    _build(false, true);
}

// Builds the widgets with their defaults first, then overwrites them from the record.
EventDialog::EventDialog(Date day, const database::EventRecord& event, bool with_repeat, QWidget* parent)
    : QDialog(parent), _day(day), _color(qt_text(event.color)) {
    _build(true, with_repeat);
    _title_edit->setText(qt_text(event.title));
    // An empty start time is what marks a stored event as all day; the edit then keeps its default
    // of 10:00.
    const bool timed = !event.start_time.empty();
    _all_day->setChecked(!timed);
    if (timed)
        _start->setTime(QTime::fromString(qt_text(event.start_time), kTimeFormat));
    _has_end->setChecked(!event.end_time.empty());
    if (!event.end_time.empty())
        _end->setTime(QTime::fromString(qt_text(event.end_time), kTimeFormat));
    _place->setText(qt_text(event.place));
    _details->setPlainText(qt_text(event.details));
    // Null when the dialog was built without the repeat row.
    if (_repeat != nullptr)
        _repeat->set_rule(event.rule, timed);
    _set_color(_color);
    _update_times();
}

// Creates the widgets from top to bottom, then brings the colour button and time fields into step,
// and connects signals last. `editing` changes only wording: the window title, the day line and
// the confirm button.
void EventDialog::_build(bool editing, bool with_repeat) {
    setWindowTitle(lang::t(editing ? u"dlg_edit_title"_s : u"dlg_title"_s));
    setMinimumWidth(380);
    setStyleSheet(theme::sheets::dialog());

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(8);
    const QString day_key = editing ? u"dlg_edits_on"_s : u"dlg_adds_to"_s;
    auto* day_label = make_label(lang::t(day_key, {{u"date"_s, lang::fmt_date(_day)}}), this);
    day_label->setObjectName(u"day_lbl"_s);
    layout->addWidget(day_label);
    layout->addWidget(make_label(lang::t(u"dlg_event_lbl"_s), this));

    _title_edit = new QLineEdit(this);
    _title_edit->setObjectName(u"title_edit"_s);
    _title_edit->setPlaceholderText(lang::t(u"dlg_event_ph"_s));
    _title_edit->setFixedHeight(34);
    _title_edit->setStyleSheet(theme::sheets::text(theme::sheets::Text::dialog_label));
    layout->addWidget(_title_edit);

    layout->addWidget(make_label(lang::t(u"dlg_color_lbl"_s), this));
    auto* swatch_row = new QHBoxLayout;
    swatch_row->setSpacing(4);
    _add_swatches(swatch_row);
    swatch_row->addStretch();
    layout->addLayout(swatch_row);

    auto* color_row = new QHBoxLayout;
    _color_btn = new QPushButton(lang::t(u"dlg_color_btn"_s), this);
    _color_btn->setObjectName(u"color_btn"_s);
    _color_btn->setFixedHeight(32);
    _color_btn->setAutoDefault(false);  // Enter in the title field confirms rather than opening the chooser
    color_row->addWidget(_color_btn);
    color_row->addStretch();
    layout->addLayout(color_row);

    layout->addWidget(make_label(lang::t(u"dlg_time"_s), this));
    auto* time_row = new QHBoxLayout;
    _all_day = new QCheckBox(lang::t(u"all_day"_s), this);
    _all_day->setObjectName(u"all_day_box"_s);
    _all_day->setChecked(true);
    _start = new QTimeEdit(QTime(10, 0), this);
    _start->setObjectName(u"start_edit"_s);
    _start->setDisplayFormat(kTimeFormat);
    _has_end = new QCheckBox(lang::t(u"dlg_until_time"_s), this);
    _has_end->setObjectName(u"end_box"_s);
    _end = new QTimeEdit(QTime(11, 0), this);
    _end->setObjectName(u"end_edit"_s);
    _end->setDisplayFormat(kTimeFormat);
    time_row->addWidget(_all_day);
    time_row->addWidget(_start);
    time_row->addWidget(_has_end);
    time_row->addWidget(_end);
    time_row->addStretch();
    layout->addLayout(time_row);

    layout->addWidget(make_label(lang::t(u"dlg_place"_s), this));
    _place = new QLineEdit(this);
    _place->setObjectName(u"place_edit"_s);
    layout->addWidget(_place);

    layout->addWidget(make_label(lang::t(u"dlg_details"_s), this));
    _details = new QPlainTextEdit(this);
    _details->setObjectName(u"details_edit"_s);
    _details->setFixedHeight(70);
    layout->addWidget(_details);

    // Without this row _repeat stays null, which the constructor and fields() test before using
    // it.
    if (with_repeat) {
        layout->addWidget(make_label(lang::t(u"dlg_repeat"_s), this));
        _repeat = new RepeatChooser(_day, this);
        _repeat->setObjectName(u"repeat_chooser"_s);
        layout->addWidget(_repeat);
    }

    // Starts empty and hidden, so it takes no room until _confirm has a problem to show.
    _error = make_label(QString(), this);
    _error->setObjectName(u"error_lbl"_s);
    _error->setWordWrap(true);
    _error->setStyleSheet(theme::sheets::text(theme::sheets::Text::holiday));
    _error->hide();
    layout->addWidget(_error);

    auto* button_row = new QHBoxLayout;
    button_row->addStretch();
    auto* add_btn = new QPushButton(lang::t(editing ? u"dlg_save"_s : u"dlg_add"_s), this);
    add_btn->setObjectName(u"add_btn"_s);
    add_btn->setFixedHeight(34);
    // Enter presses this button. The other push buttons turn autoDefault off, because in a dialog
    // a focused auto-default button would take Enter for itself.
    add_btn->setDefault(true);
    add_btn->setStyleSheet(theme::sheets::button(theme::sheets::Button::accent));
    auto* cancel_btn = new QPushButton(lang::t(u"dlg_cancel"_s), this);
    cancel_btn->setObjectName(u"cancel_btn"_s);
    cancel_btn->setFixedHeight(34);
    cancel_btn->setAutoDefault(false);
    cancel_btn->setStyleSheet(theme::sheets::text(theme::sheets::Text::dialog_label));
    button_row->addWidget(add_btn);
    button_row->addWidget(cancel_btn);
    layout->addLayout(button_row);

    // Both calls need the colour button and the time widgets to exist already. The all-day box was
    // ticked before its signal was connected, so nothing else has disabled the time fields yet.
    _set_color(_color);
    _update_times();

    connect(_color_btn, &QPushButton::clicked, this, &EventDialog::_pick_color);
    connect(_all_day, &QCheckBox::toggled, this, &EventDialog::_update_times);
    connect(_has_end, &QCheckBox::toggled, this, &EventDialog::_update_times);
    connect(add_btn, &QPushButton::clicked, this, &EventDialog::_confirm);
    connect(cancel_btn, &QPushButton::clicked, this, &QDialog::reject);
}

// The end edit needs both a timed event and a ticked end box. Disabling keeps the values, so
// unticking all day brings back the earlier times.
void EventDialog::_update_times() {
    const bool timed = !_all_day->isChecked();
    _start->setEnabled(timed);
    _has_end->setEnabled(timed);
    _end->setEnabled(timed && _has_end->isChecked());
}

void EventDialog::set_store(Store store) { _store = std::move(store); }

// Reads the widgets afresh on each call and can throw, because RepeatChooser::rule throws for
// choices that make no rule.
database::EventFields EventDialog::fields() const {
    database::EventFields f;
    f.title = title().toStdString();
    f.color = _color.toStdString();
    const bool timed = !_all_day->isChecked();
    // For an all-day event both times stay unset, even if the end box is still ticked underneath.
    if (timed) {
        f.start_time = _start->time().toString(kTimeFormat).toStdString();
        if (_has_end->isChecked())
            f.end_time = _end->time().toString(kTimeFormat).toStdString();
    }
    f.place = _place->text().trimmed().toStdString();
    // Unlike title and place, the details are kept exactly as typed, including blank lines at
    // either end.
    f.details = _details->toPlainText().toStdString();
    if (_repeat != nullptr)
        f.rule = _repeat->rule(timed);
    return f;
}

// Reports only the first problem found. Title and times come before the general check so that they
// get their own messages; whatever check_fields or the repeat throws is shown under the repeat
// message.
QString EventDialog::_problem() const {
    if (title().isEmpty())
        return lang::t(u"err_blank_title"_s);
    // Counts code points rather than UTF-16 units, so an emoji stored as a surrogate pair counts
    // once. A title of exactly 200 passes and 201 is refused.
    if (code_point_count(title()) > kMaxTitle)
        return lang::t(u"err_long_title"_s, {{u"max"_s, kMaxTitle}});
    // Equal times are accepted: 10:00 to 10:00 passes, 10:00 to 09:30 does not. Times are ignored
    // when all day or without an end.
    if (!_all_day->isChecked() && _has_end->isChecked() && _end->time() < _start->time()) {
        return lang::t(u"err_end_before_start"_s);
    }
    // fields() is called inside the try because building the repeat rule may itself throw.
    try {
        database::check_fields(fields(), _day, "event");
    } catch (const std::exception& e) {
        return lang::t(u"err_repeat"_s, {{u"why"_s, QString::fromUtf8(e.what())}});
    }
    return {};
}

void EventDialog::_confirm() {
    QString problem = _problem();
    // The store runs only once the checks pass. With no store set, valid fields simply close the
    // dialog as accepted, and the caller can still read them through fields().
    if (problem.isEmpty() && _store) {
        try {
            _store(fields());
        } catch (const std::exception& e) {
            problem = failed_action_text(FailedAction::add_event) + u"\n"_s + QString::fromUtf8(e.what());
        }
    }
    // Failed checks and failed stores end up here alike: the dialog stays open with everything
    // typed intact, so the user can correct it and confirm again.
    if (!problem.isEmpty()) {
        _error->setText(problem);
        _error->show();
        return;
    }
    accept();
}

// One small button per colour: the liturgical ones named, the others by their code.
void EventDialog::_add_swatches(QLayout* row) {
    const auto add = [this, row](const QString& hex, const QString& name) {
        auto* swatch = new QPushButton(this);
        // Drops the "#" and lowers the case, so "#1565C0" gives the object name "swatch_1565c0".
        swatch->setObjectName(QStringLiteral("swatch_") + hex.mid(1).toLower());
        swatch->setFixedSize(26, 26);
        swatch->setAutoDefault(false);
        swatch->setToolTip(name);
        swatch->setStyleSheet(theme::sheets::colour_swatch(hex));
        // hex is captured by value because the click comes long after the string passed to add is
        // gone.
        connect(swatch, &QPushButton::clicked, this, [this, hex] { _set_color(hex); });
        row->addWidget(swatch);
    };
    for (const liturgical::LiturgicalColor& colour : liturgical::COLORS) {
        add(qt_text(colour.hex), lang::color_text(colour));
    }
    for (const char* hex : kMoreSwatches)
        add(QString::fromLatin1(hex), QString::fromLatin1(hex));
}

QString EventDialog::title() const { return _title_edit->text().trimmed(); }

QString EventDialog::color() const { return _color; }

// Applies to every dialog, including those already open, since the chooser is read at each pick.
// Returning the old one lets a caller put it back afterwards.
EventDialog::ColorChooser EventDialog::set_color_chooser(ColorChooser chooser) {
    return std::exchange(color_chooser(), std::move(chooser));
}

void EventDialog::_pick_color() {
    const QColor initial = QColor::fromString(_color);
    const QColor picked =
        color_chooser() ? color_chooser()(this, initial) : QColorDialog::getColor(initial, this);
    // A cancelled choice comes back as an invalid colour and leaves the current one alone. name()
    // writes lower-case "#rrggbb", so picking the default again turns "#1565C0" into "#1565c0".
    if (picked.isValid())
        _set_color(picked.name());
}

// The chooser button wears the chosen colour, its text readable on it.
void EventDialog::_set_color(const QString& hex) {
    // _color is the value that fields() stores; the button only displays it, so both change
    // together here.
    _color = hex;
    _color_btn->setStyleSheet(theme::sheets::chosen_colour(_color));
}

}  // namespace harnoly::ui
