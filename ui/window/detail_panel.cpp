// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/window/detail_panel.hpp"

#include "core/calendar/denom.hpp"
#include "core/calendar/lectionary.hpp"
#include "core/korean/korean_day_text.hpp"
#include "text/code_points.hpp"
#include "text/day_summary.hpp"
#include "text/lang.hpp"
#include "text/qt_date.hpp"
#include "text/qt_text.hpp"
#include "text/reading_text.hpp"
#include "text/readings_availability.hpp"
#include "ui/dialogs/conflict_dialog.hpp"
#include "ui/dialogs/event/event_dialog.hpp"
#include "ui/parts/ask.hpp"
#include "ui/parts/error_report.hpp"
#include "ui/parts/labels.hpp"
#include "ui/parts/restyle.hpp"
#include "ui/parts/sheets.hpp"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <utility>

using namespace Qt::StringLiterals;

namespace harnoly::ui {
namespace {

const std::array<QString, 4> READING_KEYS{u"ot"_s, u"psalm"_s, u"epistle"_s, u"gospel"_s};

std::string utf8(const QString& text) { return text.toStdString(); }

void set_font(QWidget* w, int point_size, bool bold = false) {
    QFont font = w->font();
    font.setPointSize(point_size);
    font.setBold(bold);
    w->setFont(font);
}

// Not typing: the autosave does not hear of it.
void fill_box(QTextEdit* box, const QString& text) {
    const QSignalBlocker quiet(box);
    box->setPlainText(text);
    box->document()->setModified(false);
}

// What the box holds, as typed: no-break spaces and line separators stay
// (toPlainText would turn them into spaces and line breaks).
std::string box_text(const QTextEdit* box) {
    QString text = box->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return utf8(text);
}

const QString kKeptBothSeparator = u"\n\n"_s;

// Writes `mine` over `loaded` with `save`, a compare-and-save. While the
// stored value is another writer's, the two are put to the user. Returns
// what is stored in the end, or nothing when the user left the choice open.
template <class Value, class Save, class Show, class Merge>
std::optional<Value> save_settled(QWidget* parent, const QString& what, Value loaded, Value mine, Save save,
                                  Show show, Merge merge) {
    while (std::optional<Value> stored = save(loaded, mine)) {
        if (*stored == mine)
            return mine;  // the other writer stored this very text
        ConflictDialog dialog(what, show(*stored), show(mine), parent);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        if (dialog.choice() == ConflictDialog::Choice::stored)
            return stored;
        if (dialog.choice() == ConflictDialog::Choice::both)
            mine = merge(mine, *stored);
        loaded = *stored;
    }
    return mine;
}

QString shown_sermon(const database::Sermon& sermon) {
    return sermon.title.empty() ? qt_text(sermon.text)
                                : qt_text(sermon.title) + u"\n\n"_s + qt_text(sermon.text);
}

QString mark_sheet(const QString& mark_key) {
    using theme::sheets::Text;
    return theme::sheets::text(mark_key == u"not_saved"_s ? Text::unsaved : Text::saved);
}

std::runtime_error left_open(const QString& what) {
    return std::runtime_error(utf8(what) +
                              " was changed elsewhere; the choice was left open and the text stays unsaved");
}

// The name label beside a reading's value label, in the same row widget.
QLabel* reading_name_of(const QLabel* value, const QString& key) {
    return value->parentWidget()->findChild<QLabel*>(u"ReadingLabel_"_s + key, Qt::FindDirectChildrenOnly);
}

bool edited(const QTextEdit* box) { return box->document()->isModified(); }

// Long stored titles are cut before layout: a row needs no more than this.
constexpr qsizetype kShownTitle = 200;

// "10:00–11:30  구역 예배 · 본당"; an all-day event says so; a series whose
// rule was refused carries a mark.
QString event_row_text(const database::EventRecord& event) {
    QString time = lang::t(u"all_day"_s);
    if (!event.start_time.empty()) {
        time = qt_text(event.start_time);
        if (!event.end_time.empty())
            time += u"–"_s + qt_text(event.end_time);
    }
    QString row = time + u"  "_s + isolated(left_code_points(qt_text(event.title), kShownTitle));
    if (!event.place.empty())
        row += u" · "_s + isolated(left_code_points(qt_text(event.place), kShownTitle));
    if (!event.rule.empty())
        row += u" ↻"_s;
    if (!event.rule_error.empty())
        row.prepend(u"⚠ "_s);
    return row;
}

}  // namespace

DetailPanel::DetailPanel(QWidget* parent) : QWidget(parent), _use_rcl(denom::current().use_rcl) {
    _build();
    restyle();
    _connect();
}

SectionTitle* DetailPanel::_section(const QString& key) {
    auto* title = new SectionTitle(key, this);
    _section_titles.push_back(title);
    return title;
}

QLabel* DetailPanel::_reading_row(const QString& key, QWidget* box) {
    auto* row = new QWidget(box);
    set_style(row, u"background: transparent;"_s);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);

    auto* name = plain_label(u"ReadingLabel_"_s + key, row);
    name->setText(lang::t(key));
    name->setFixedWidth(92);  // room for "First Reading"
    name->setAlignment(Qt::AlignTop);
    name->setProperty("lang_key", key);

    auto* value = plain_label(u"ReadingValue"_s, row);
    value->setWordWrap(true);

    layout->addWidget(name);
    layout->addWidget(value, 1);
    box->layout()->addWidget(row);
    return value;
}

void DetailPanel::_build() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(5);

    date_label = plain_label(u"date_label"_s, this);
    date_label->setText(lang::t(u"select_date"_s));
    date_label->setAlignment(Qt::AlignCenter);
    set_font(date_label, 18, true);
    date_label->setFixedHeight(42);
    layout->addWidget(date_label);

    layout->addWidget(_section(u"sec_liturgical"_s));
    season_label = plain_label(u"season_label"_s, this);
    season_label->setWordWrap(true);
    season_label->setFixedHeight(24);
    layout->addWidget(season_label);

    // The only rich-text line: a dot in the liturgical colour before its name.
    color_label = new QLabel(this);
    color_label->setObjectName(u"color_label"_s);
    color_label->setTextFormat(Qt::RichText);
    color_label->setWordWrap(true);
    color_label->setFixedHeight(28);
    layout->addWidget(color_label);

    special_label = plain_label(u"special_label"_s, this);
    special_label->setWordWrap(true);
    special_label->setFixedHeight(26);
    layout->addWidget(special_label);

    lunar_label = plain_label(u"lunar_label"_s, this);
    layout->addWidget(lunar_label);
    holiday_label = plain_label(u"holiday_label"_s, this);
    holiday_label->setWordWrap(true);
    layout->addWidget(holiday_label);

    _lect_section_title = _section(u"sec_lectionary"_s);
    layout->addWidget(_lect_section_title);
    year_letter_label = plain_label(u"year_letter_label"_s, this);
    year_letter_label->setFixedHeight(20);
    layout->addWidget(year_letter_label);
    lect_title = plain_label(u"lect_title"_s, this);
    lect_title->setWordWrap(true);
    lect_title->setFixedHeight(22);
    layout->addWidget(lect_title);

    lect_box = new QWidget(this);
    lect_box->setObjectName(u"LectBox"_s);
    lect_box->setAttribute(
        Qt::WA_StyledBackground);  // a plain QWidget paints its style-sheet background only so
    auto* box_layout = new QVBoxLayout(lect_box);
    box_layout->setSpacing(4);
    box_layout->setContentsMargins(8, 6, 8, 6);
    ot_label = _reading_row(READING_KEYS[0], lect_box);
    psalm_label = _reading_row(READING_KEYS[1], lect_box);
    epistle_label = _reading_row(READING_KEYS[2], lect_box);
    gospel_label = _reading_row(READING_KEYS[3], lect_box);
    layout->addWidget(lect_box);

    _sermon_section_title = _section(u"sec_sermon"_s);
    layout->addWidget(_sermon_section_title);
    sermon_title_edit = new QLineEdit(this);
    sermon_title_edit->setObjectName(u"sermon_title_edit"_s);
    sermon_title_edit->setPlaceholderText(lang::t(u"sermon_title_ph"_s));
    layout->addWidget(sermon_title_edit);
    sermon_edit = new QTextEdit(this);
    sermon_edit->setObjectName(u"sermon_edit"_s);
    sermon_edit->setAcceptRichText(false);
    sermon_edit->setPlaceholderText(lang::t(u"sermon_placeholder"_s));
    sermon_edit->setFixedHeight(80);
    set_font(sermon_edit, 12);
    layout->addWidget(sermon_edit);
    _update_rcl_visibility();

    layout->addWidget(_section(u"sec_events"_s));
    event_list = new QListWidget(this);
    event_list->setObjectName(u"event_list"_s);
    event_list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    set_font(event_list, 12);
    layout->addWidget(event_list);
    _fit_event_list();

    auto* event_buttons = new QHBoxLayout;
    event_buttons->setSpacing(6);
    add_event_btn = new QPushButton(lang::t(u"add_event"_s), this);
    add_event_btn->setObjectName(u"add_event_btn"_s);
    edit_event_btn = new QPushButton(lang::t(u"edit_event"_s), this);
    edit_event_btn->setObjectName(u"edit_event_btn"_s);
    del_event_btn = new QPushButton(lang::t(u"delete"_s), this);
    del_event_btn->setObjectName(u"del_event_btn"_s);
    event_buttons->addWidget(add_event_btn);
    event_buttons->addWidget(edit_event_btn);
    event_buttons->addWidget(del_event_btn);
    event_buttons->addStretch();
    layout->addLayout(event_buttons);

    layout->addWidget(_section(u"sec_notes"_s));
    note_edit = new QTextEdit(this);
    note_edit->setObjectName(u"note_edit"_s);
    note_edit->setAcceptRichText(false);
    note_edit->setPlaceholderText(lang::t(u"note_placeholder"_s));
    note_edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    note_edit->setMinimumHeight(80);
    set_font(note_edit, 12);
    layout->addWidget(note_edit, 1);

    auto* save_row = new QHBoxLayout;
    save_row->setSpacing(8);
    save_btn = new QPushButton(lang::t(u"save_note"_s), this);
    save_btn->setObjectName(u"save_btn"_s);
    save_btn->setFixedHeight(36);
    save_status = plain_label(u"save_status"_s, this);
    save_row->addWidget(save_btn);
    save_row->addWidget(save_status);
    save_row->addStretch();
    layout->addLayout(save_row);
}

void DetailPanel::_update_rcl_visibility() {
    for (QWidget* w : {static_cast<QWidget*>(_lect_section_title), static_cast<QWidget*>(year_letter_label),
                       static_cast<QWidget*>(lect_title), lect_box}) {
        w->setVisible(_use_rcl);
    }
}

void DetailPanel::_connect() {
    connect(add_event_btn, &QPushButton::clicked, this, &DetailPanel::_add_event);
    connect(edit_event_btn, &QPushButton::clicked, this, &DetailPanel::_edit_event);
    connect(event_list, &QListWidget::itemDoubleClicked, this, &DetailPanel::_edit_event);
    connect(del_event_btn, &QPushButton::clicked, this, &DetailPanel::_delete_event);
    event_list->installEventFilter(this);
    connect(save_btn, &QPushButton::clicked, this, &DetailPanel::save_note);
    _autosave_timing = new Autosave(this);
    _autosave_timing->watch(note_edit);
    _autosave_timing->watch(sermon_edit);
    _autosave_timing->watch(sermon_title_edit);
    connect(_autosave_timing, &Autosave::typed, this, [this] { _show_mark(u"saving"_s); });
    connect(_autosave_timing, &Autosave::due, this, &DetailPanel::_autosave);
}

void DetailPanel::load_date(Date d) {
    const bool same_date = _current_date == d;

    // Everything that can fail comes first, so a failure leaves the panel as it was.
    const DaySummary summary = summarize_day(d, _use_rcl);
    const QString lunar = qt_text(korean_day::lunar_text_of(d, lang::is_en()));
    const QString holidays = qt_text(korean_day::holiday_names_of(d, lang::is_en()));
    const std::vector<database::EventRecord> events = database::get_events(d);
    // Reloading the same date (after a switch of theme or language) keeps what is being typed.
    std::optional<std::string> note;
    if (!(same_date && edited(note_edit)))
        note = database::load_note(d);
    // The sermon's title and text load together: either may be being typed.
    std::optional<database::Sermon> sermon;
    if (!(same_date && (edited(sermon_edit) || sermon_title_edit->isModified())))
        sermon = database::load_sermon(d);
    if (!same_date)
        save_pending_edits();

    _current_date = d;
    date_label->setText(summary.heading);
    season_label->setText(lang::t(u"season_prefix"_s) + summary.season);
    _show_color_and_special(summary);
    lunar_label->setText(lunar);
    holiday_label->setText(holidays);
    holiday_label->setVisible(!holidays.isEmpty());
    if (_use_rcl) {
        year_letter_label->setText(lang::t(u"lect_year"_s, {{u"y"_s, summary.year_letter}}));
        lect_title->setText(summary.lect_title);
        _show_readings(summary);
    }
    _show_events(events);
    if (note) {
        fill_box(note_edit, qt_text(*note));
        _loaded_note = std::move(*note);
    }
    if (sermon) {
        fill_box(sermon_edit, qt_text(sermon->text));
        sermon_title_edit->setText(qt_text(sermon->title));
        sermon_title_edit->setModified(false);
        _loaded_sermon = std::move(*sermon);
    }
    if (!same_date)
        _show_mark({});
    _summary = summary;
}

// A box that was not edited is never written: its stored text stays byte for byte.
bool DetailPanel::save_pending_edits() {
    if (!_current_date || _saving)
        return false;
    const QScopedValueRollback saving(_saving, true);
    const Date d = *_current_date;
    bool wrote = false;
    if (edited(note_edit)) {
        const QString what = lang::t(u"conflict_note"_s, {{u"date"_s, lang::fmt_date(d)}});
        const std::optional<std::string> kept = save_settled(
            this, what, _loaded_note, box_text(note_edit),
            [d](const std::string& loaded, const std::string& mine) {
                return database::save_note_if_unchanged(d, loaded, mine);
            },
            [](const std::string& text) { return qt_text(text); },
            [](const std::string& mine, const std::string& stored) {
                return utf8(kept_both(qt_text(mine), qt_text(stored), kKeptBothSeparator));
            });
        if (!kept)
            throw left_open(what);
        if (*kept != box_text(note_edit))
            fill_box(note_edit, qt_text(*kept));
        note_edit->document()->setModified(false);
        _loaded_note = *kept;
        wrote = true;
    }
    if (edited(sermon_edit) || sermon_title_edit->isModified()) {
        const QString what = lang::t(u"conflict_sermon"_s, {{u"date"_s, lang::fmt_date(d)}});
        const database::Sermon typed{utf8(sermon_title_edit->text()), box_text(sermon_edit)};
        const std::optional<database::Sermon> kept = save_settled(
            this, what, _loaded_sermon, typed,
            [d](const database::Sermon& loaded, const database::Sermon& mine) {
                return database::save_sermon_if_unchanged(d, loaded, mine);
            },
            shown_sermon,
            [](const database::Sermon& mine, const database::Sermon& stored) {
                return database::Sermon{
                    utf8(kept_both(qt_text(mine.title), qt_text(stored.title), u" / "_s)),
                    utf8(kept_both(qt_text(mine.text), qt_text(stored.text), kKeptBothSeparator))};
            });
        if (!kept)
            throw left_open(what);
        if (!(*kept == typed)) {
            fill_box(sermon_edit, qt_text(kept->text));
            sermon_title_edit->setText(qt_text(kept->title));
        }
        sermon_edit->document()->setModified(false);
        sermon_title_edit->setModified(false);
        _loaded_sermon = *kept;
        wrote = true;
    }
    _autosave_timing->cancel();
    return wrote;
}

void DetailPanel::_autosave() {
    if (!_current_date || _saving)
        return;
    const Date day = *_current_date;
    try {
        if (save_pending_edits())
            emit texts_saved(day);
        _show_mark(u"saved"_s);
    } catch (const std::exception& e) {
        _show_mark(u"not_saved"_s, qt_text(e.what()));
    }
}

void DetailPanel::_show_mark(const QString& key, const QString& detail) {
    _mark_key = key;
    save_status->setText(key.isEmpty() ? QString() : lang::t(key));
    save_status->setToolTip(detail);
    set_style(save_status, mark_sheet(key));
}

void DetailPanel::_show_color_and_special(const DaySummary& summary) {
    const QColor liturgical = QColor::fromString(summary.color_hex);
    const QString mark = theme::mark_colour(liturgical).name();
    color_label->setText(u"<span style='color:"_s + mark + u"; font-size:15pt;'>●</span> "_s +
                         summary.color_name.toHtmlEscaped());
    // The day's own name first, then the special Sundays kept on it.
    QStringList names = summary.observances;
    if (!summary.special.isEmpty())
        names.prepend(summary.special);
    if (names.isEmpty()) {
        special_label->clear();
        return;
    }
    special_label->setText(u"✦ "_s + names.join(u"  ·  ✦ "_s));
    set_style(special_label, theme::sheets::special_line(liturgical));
}

void DetailPanel::_show_events(const std::vector<database::EventRecord>& events) {
    event_list->clear();
    _events = events;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const database::EventRecord& event = events[i];
        auto* item = new QListWidgetItem(event_row_text(event), event_list);
        item->setData(Qt::UserRole, QVariant::fromValue(static_cast<qulonglong>(i)));
        if (!event.rule_error.empty())
            item->setToolTip(qt_text(event.rule_error));
        // A colour that does not parse keeps the list's own text colour.
        const QColor colour = QColor::fromString(qt_text(event.color));
        if (colour.isValid())
            item->setForeground(theme::list_text_colour(colour));
    }
    _fit_event_list();
}

const database::EventRecord* DetailPanel::_chosen_event() const {
    const QListWidgetItem* item = event_list->currentItem();
    if (item == nullptr || !_current_date)
        return nullptr;
    const auto index = static_cast<std::size_t>(item->data(Qt::UserRole).toULongLong());
    return index < _events.size() ? &_events[index] : nullptr;
}

void DetailPanel::_fit_event_list() {
    constexpr int kMinRows = 2;
    constexpr int kMaxRows = 8;  // beyond, the list scrolls
    const int rows = std::clamp(event_list->count(), kMinRows, kMaxRows);
    const int row_height =
        event_list->count() > 0 ? event_list->sizeHintForRow(0) : event_list->fontMetrics().height() + 4;
    event_list->setFixedHeight(rows * row_height + 2 * event_list->frameWidth() + 6);
}

// The Delete key on the event list deletes as the button does (asking first).
bool DetailPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == event_list && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Delete)) {
        _delete_event();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void DetailPanel::_refresh_events() { _show_events(database::get_events(*_current_date)); }

void DetailPanel::_add_event() {
    if (!_current_date)
        return;
    const Date day = *_current_date;
    EventDialog dialog(day, this);
    dialog.set_store([day](const database::EventFields& fields) { database::add_event(day, fields); });
    if (dialog.exec() != QDialog::Accepted)
        return;
    _after_event_change(FailedAction::add_event);
}

// An occurrence of a series asks first whether the change is for it alone
// (it becomes a single event of its own) or for the whole series.
void DetailPanel::_edit_event() {
    const database::EventRecord* chosen = _chosen_event();
    if (chosen == nullptr)
        return;
    const database::EventRecord event = *chosen;
    const Date day = *_current_date;
    const bool in_series = !event.rule.empty();
    bool whole_series = false;
    if (in_series) {
        const int answer =
            ask(this, lang::t(u"ask_scope_edit"_s, {{u"title"_s, qt_text(event.title)}}),
                {lang::t(u"scope_this"_s), lang::t(u"scope_series"_s), lang::t(u"dlg_cancel"_s)});
        if (answer != 0 && answer != 1)
            return;
        whole_series = answer == 1;
    }
    std::optional<database::EventRecord> stored;
    if (whole_series &&
        !report_failure(this, FailedAction::edit_event, [&] { stored = database::get_event(event.id); })) {
        return;
    }
    if (whole_series && !stored)
        return;  // deleted meanwhile by another writer
    const database::EventRecord& shown = whole_series ? *stored : event;
    const Date shown_day = whole_series ? date::parse_date_key(stored->date_key).value_or(day) : day;
    EventDialog dialog(shown_day, shown, whole_series || !in_series, this);
    dialog.set_store([&](const database::EventFields& fields) {
        if (!in_series) {
            database::update_event(event.id, day, fields);
        } else if (whole_series) {
            database::update_event(event.id, shown_day, fields);
        } else {
            database::change_occurrence(event.series_id, day, day, fields);
        }
    });
    if (dialog.exec() != QDialog::Accepted)
        return;
    _after_event_change(FailedAction::edit_event);
}

void DetailPanel::_delete_event() {
    const database::EventRecord* chosen = _chosen_event();
    if (chosen == nullptr)
        return;
    const database::EventRecord event = *chosen;
    const Date day = *_current_date;
    const QString title = qt_text(event.title);
    const bool in_series = !event.rule.empty();
    const int answer =
        in_series ? ask(this, lang::t(u"ask_scope_delete"_s, {{u"title"_s, title}}),
                        {lang::t(u"scope_this"_s), lang::t(u"scope_series"_s), lang::t(u"dlg_cancel"_s)})
                  : ask(this, lang::t(u"ask_delete"_s, {{u"title"_s, title}}),
                        {lang::t(u"delete"_s), lang::t(u"dlg_cancel"_s)});
    if (answer != 0 && !(in_series && answer == 1))
        return;
    const bool done = report_failure(this, FailedAction::delete_event, [&] {
        if (in_series && answer == 0) {
            database::skip_occurrence(event.series_id, day);
        } else {
            database::delete_event(event.id);
        }
    });
    if (done)
        _after_event_change(FailedAction::delete_event);
}

// The list shows the stored events again and the grid hears of the change.
void DetailPanel::_after_event_change(FailedAction action) {
    const Date day = *_current_date;
    report_failure(this, action, [this] { _refresh_events(); });
    emit events_changed(day);
}

void DetailPanel::save_note() {
    if (!_current_date)
        return;
    const Date day = *_current_date;
    const bool saved = report_failure(this, FailedAction::save_note, [&] {
        save_pending_edits();
        _show_mark(u"saved"_s);
    });
    if (!saved)
        _show_mark(u"not_saved"_s);
    if (saved)
        emit texts_saved(day);
}

// The summary's readings, alternatives joined with "or", and the first
// reading named by what it is: the Old Testament or not.
void DetailPanel::_show_readings(const DaySummary& summary) {
    const lectionary::ReadingSet* entry =
        available_readings(utf8(summary.lectionary_key), utf8(summary.year_letter));
    const auto korean = [entry](const std::optional<std::string> lectionary::ReadingSet::*member) {
        return entry && (entry->*member) ? qt_text(*(entry->*member)) : QString();
    };
    const QString or_word = lang::t(u"or"_s);
    const QString ot = korean(&lectionary::ReadingSet::ot);
    ot_label->setText(join_alternatives(ot, summary.ot, or_word));
    psalm_label->setText(join_alternatives(korean(&lectionary::ReadingSet::psalm), summary.psalm, or_word));
    epistle_label->setText(
        join_alternatives(korean(&lectionary::ReadingSet::epistle), summary.epistle, or_word));
    gospel_label->setText(
        join_alternatives(korean(&lectionary::ReadingSet::gospel), summary.gospel, or_word));
    _first_reading_key = ot.isEmpty() || opens_with_old_testament(ot) ? READING_KEYS[0] : u"first_reading"_s;
    _refresh_reading_labels();
}

std::array<QLabel*, 4> DetailPanel::_reading_values() const {
    return {ot_label, psalm_label, epistle_label, gospel_label};
}

void DetailPanel::_refresh_reading_labels() {
    const std::array<QLabel*, 4> values = _reading_values();
    for (std::size_t i = 0; i < READING_KEYS.size(); ++i) {
        const QString& key = i == 0 ? _first_reading_key : READING_KEYS[i];
        if (QLabel* name = reading_name_of(values[i], READING_KEYS[i]))
            name->setText(lang::t(key));
    }
}

void DetailPanel::restyle() {
    namespace sheets = theme::sheets;
    using sheets::Text;
    for (SectionTitle* title : _section_titles)
        title->restyle();
    set_style(date_label, sheets::text(Text::heading));
    set_style(season_label, sheets::text(Text::body));
    set_style(year_letter_label, sheets::text(Text::faint));
    set_style(lunar_label, sheets::text(Text::lunar));
    set_style(holiday_label, sheets::text(Text::holiday));
    set_style(lect_title, sheets::text(Text::lect_title));
    set_style(save_status, mark_sheet(_mark_key));
    set_style(lect_box, sheets::lectionary_box());
    const std::array<QLabel*, 4> values = _reading_values();
    for (std::size_t i = 0; i < READING_KEYS.size(); ++i) {
        if (QLabel* name = reading_name_of(values[i], READING_KEYS[i]))
            set_style(name, sheets::text(Text::reading_name));
        set_style(values[i], sheets::text(Text::reading_value));
    }
    set_style(add_event_btn, sheets::button(sheets::Button::accent));
    set_style(edit_event_btn, sheets::button(sheets::Button::accent));
    set_style(del_event_btn, sheets::button(sheets::Button::danger));
    set_style(save_btn, sheets::button(sheets::Button::success));
    set_style(sermon_edit, sheets::sermon_box());
    if (_summary)
        _show_color_and_special(*_summary);
}

void DetailPanel::relabel() {
    add_event_btn->setText(lang::t(u"add_event"_s));
    del_event_btn->setText(lang::t(u"delete"_s));
    save_btn->setText(lang::t(u"save_note"_s));
    note_edit->setPlaceholderText(lang::t(u"note_placeholder"_s));
    sermon_edit->setPlaceholderText(lang::t(u"sermon_placeholder"_s));
    sermon_title_edit->setPlaceholderText(lang::t(u"sermon_title_ph"_s));
    edit_event_btn->setText(lang::t(u"edit_event"_s));
    for (SectionTitle* title : _section_titles)
        title->relabel();
    _refresh_reading_labels();
    _show_mark(_mark_key, save_status->toolTip());
    if (_current_date) {
        load_date(*_current_date);
    } else {
        date_label->setText(lang::t(u"select_date"_s));
    }
}

}  // namespace harnoly::ui
