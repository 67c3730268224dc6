// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/detail_panel.hpp"

#include "core/denom.hpp"
#include "core/korean_day_text.hpp"
#include "core/lectionary.hpp"
#include "text/day_summary.hpp"
#include "text/lang.hpp"
#include "text/qt_date.hpp"
#include "text/reading_text.hpp"
#include "ui/error_report.hpp"
#include "ui/event_dialog.hpp"
#include "ui/restyle.hpp"
#include "ui/sheets.hpp"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

using namespace Qt::StringLiterals;

namespace harnoly::ui {
namespace {

// Each key serves twice: as the translation key of a reading's name and as the end of that label's
// object name. The order must match _reading_values(), because the loops below index both arrays
// with the same i.
const std::array<QString, 4> READING_KEYS{u"ot"_s, u"psalm"_s, u"epistle"_s, u"gospel"_s};

// Both helpers convert as UTF-8, which is what toStdString and fromStdString use, so Korean text
// survives the trip in either direction.
std::string utf8(const QString& text) { return text.toStdString(); }
QString text_of(const std::string& s) { return QString::fromStdString(s); }

// The format is fixed because a QLabel left at its default guesses whether a string is rich text,
// and a text holding tags would then be rendered instead of shown as written.
QLabel* plain_label(const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

void set_font(QWidget* w, int point_size, bool bold = false) {
    QFont font = w->font();
    font.setPointSize(point_size);
    font.setBold(bold);
    w->setFont(font);
}

// Clearing the modified flag after the fill makes edited() report only what changed since, so
// loaded text is not taken for typing and written back by save_pending_edits().
void fill_box(QTextEdit* box, const QString& text) {
    box->setPlainText(text);
    box->document()->setModified(false);
}

// The name label beside a reading's value label, in the same row widget.
QLabel* reading_name_of(const QLabel* value, const QString& key) {
    // Only the row's direct children are searched, by the name _reading_row() gave. The result is
    // null when nothing matches, so callers test it.
    return value->parentWidget()->findChild<QLabel*>(u"ReadingLabel_"_s + key, Qt::FindDirectChildrenOnly);
}

bool edited(const QTextEdit* box) { return box->document()->isModified(); }

}  // namespace

// _use_rcl is read before _build(), which shows or hides sections by it. restyle() and _connect()
// use the widgets that _build() creates, so they must follow it.
DetailPanel::DetailPanel(QWidget* parent) : QWidget(parent), _use_rcl(denom::current().use_rcl) {
    _build();
    restyle();
    _connect();
}

SectionTitle* DetailPanel::_section(const QString& key) {
    auto* title = new SectionTitle(key, this);
    // restyle() and relabel() reach the titles through this list; a title left out of it would
    // keep its old colours and language.
    _section_titles.push_back(title);
    return title;
}

// Returns the value label alone. The name label is found again through their shared parent, so
// both must stay direct children of the same row.
QLabel* DetailPanel::_reading_row(const QString& key, QWidget* box) {
    auto* row = new QWidget(box);
    set_style(row, u"background: transparent;"_s);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);

    auto* name = plain_label(u"ReadingLabel_"_s + key, row);
    name->setText(lang::t(key));
    name->setFixedWidth(92);  // room for "First Reading"
    // Keeps the name level with the first line of a value that wraps.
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
    set_font(date_label, 17, true);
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
    lect_box->setAttribute(Qt::WA_StyledBackground);  // a plain QWidget paints its style-sheet background only so
    // This layout has to exist before the first _reading_row() call, which adds its row through
    // box->layout().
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
    sermon_edit = new QTextEdit(this);
    sermon_edit->setObjectName(u"sermon_edit"_s);
    // Pasted text loses its formatting here, which fits the storage: _write_boxes() saves
    // toPlainText() alone.
    sermon_edit->setAcceptRichText(false);
    sermon_edit->setPlaceholderText(lang::t(u"sermon_placeholder"_s));
    sermon_edit->setFixedHeight(80);
    set_font(sermon_edit, 13);
    layout->addWidget(sermon_edit);
    // Can run only once the lectionary widgets and the sermon box exist, as it touches both
    // groups.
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
    del_event_btn = new QPushButton(lang::t(u"delete"_s), this);
    del_event_btn->setObjectName(u"del_event_btn"_s);
    event_buttons->addWidget(add_event_btn);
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
    set_font(note_edit, 13);
    // The stretch factor gives the note box the spare height when the panel grows.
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

// The two sections exclude each other: the readings show with _use_rcl, the sermon box without it.
// _build() creates both either way, so restyle() and relabel() can use their pointers without
// asking which is visible.
void DetailPanel::_update_rcl_visibility() {
    for (QWidget* w : {static_cast<QWidget*>(_lect_section_title), static_cast<QWidget*>(year_letter_label),
                       static_cast<QWidget*>(lect_title), lect_box}) {
        w->setVisible(_use_rcl);
    }
    _sermon_section_title->setVisible(!_use_rcl);
    sermon_edit->setVisible(!_use_rcl);
}

void DetailPanel::_connect() {
    connect(add_event_btn, &QPushButton::clicked, this, &DetailPanel::_add_event);
    connect(del_event_btn, &QPushButton::clicked, this, &DetailPanel::_delete_event);
    connect(save_btn, &QPushButton::clicked, this, &DetailPanel::save_note);
}

void DetailPanel::load_date(Date d) {
    // An unset _current_date equals no date, so the first load counts as a change of date and
    // reads the stored texts.
    const bool same_date = _current_date == d;

    // Everything that can fail comes first, so a failure leaves the panel as it was.
    const DaySummary summary = summarize_day(d, _use_rcl);
    const QString lunar = text_of(korean_day::lunar_text_of(d, lang::is_en()));
    const QString holidays = text_of(korean_day::holiday_names_of(d, lang::is_en()));
    const std::vector<database::EventRecord> events = database::get_events(d);
    // Reloading the same date (after a switch of theme or language) keeps what is being typed.
    std::optional<QString> note;
    if (!(same_date && edited(note_edit))) note = text_of(database::load_note(d));
    // An unset optional means "leave the box alone", while an empty string would clear it. With
    // _use_rcl the sermon text is not even read, since its box is hidden.
    std::optional<QString> sermon;
    if (!_use_rcl && !(same_date && edited(sermon_edit))) sermon = text_of(database::load_sermon_text(d));
    // Must run while _current_date and the boxes still belong to the old day: after the assignment
    // below, the old day's typing would be stored under the new date. If saving throws, the panel
    // still shows the old day with its edits.
    if (!same_date) save_pending_edits();

    _current_date = d;
    date_label->setText(summary.heading);
    season_label->setText(lang::t(u"season_prefix"_s) + summary.season);
    _show_color_and_special(summary);
    lunar_label->setText(lunar);
    holiday_label->setText(holidays);
    holiday_label->setVisible(!holidays.isEmpty());
    // Without the RCL these labels are hidden and the summary carries no readings, so they are
    // left untouched.
    if (_use_rcl) {
        year_letter_label->setText(lang::t(u"lect_year"_s, {{u"y"_s, summary.year_letter}}));
        lect_title->setText(summary.lect_title);
        _show_readings(summary);
    }
    _show_events(events);
    // A box that is skipped here also keeps its modified flag, so its typing is still saved on the
    // next change of date.
    if (note) fill_box(note_edit, *note);
    if (sermon) fill_box(sermon_edit, *sermon);
    save_status->clear();
    // Kept for restyle(), which has to redraw the coloured lines without loading the date again.
    _summary = summary;
}

void DetailPanel::save_pending_edits() {
    // Unlike save_note(), this neither catches a failure nor emits texts_saved; an exception goes
    // on to the caller, and load_date() relies on that to stop before it switches days.
    if (_current_date) _write_boxes(true);
}

// Stores the note and, without the RCL, the sermon text for the current date;
// with `edited_only`, just a box edited since it was loaded or saved.
void DetailPanel::_write_boxes(bool edited_only) {
    // The date must be set; save_pending_edits() and save_note() both check it before calling.
    const Date d = *_current_date;
    if (!edited_only || edited(note_edit)) {
        database::save_note(d, utf8(note_edit->toPlainText()));
        // Cleared only after the save has returned, and for each box by itself. If the note is
        // stored and the sermon text then fails, only the sermon box still counts as edited.
        note_edit->document()->setModified(false);
    }
    if (!_use_rcl && (!edited_only || edited(sermon_edit))) {
        database::save_sermon_text(d, utf8(sermon_edit->toPlainText()));
        sermon_edit->document()->setModified(false);
    }
}

void DetailPanel::_show_color_and_special(const DaySummary& summary) {
    const QColor liturgical = QColor::fromString(summary.color_hex);
    // The dot's colour is written into the label's HTML, so a change of theme needs this text
    // built again, not just a new style sheet. The colour name is escaped because this label does
    // render markup.
    const QString mark = theme::mark_colour(liturgical).name();
    color_label->setText(u"<span style='color:"_s + mark +
                          u"; font-size:18px;'>●</span> "_s + summary.color_name.toHtmlEscaped());
    // The day's own name first, then the special Sundays kept on it.
    QStringList names = summary.observances;
    if (!summary.special.isEmpty()) names.prepend(summary.special);
    // With no names the style is left as it is, as an empty line shows no colour; the next day
    // with a name sets its own.
    if (names.isEmpty()) {
        special_label->clear();
        return;
    }
    // The prefix marks the first name and the separator marks the others: names A and B become "✦
    // A  ·  ✦ B".
    special_label->setText(u"✦ "_s + names.join(u"  ·  ✦ "_s));
    set_style(special_label, theme::sheets::special_line(liturgical));
}

void DetailPanel::_show_events(const std::vector<database::EventRecord>& events) {
    event_list->clear();
    for (const database::EventRecord& event : events) {
        // Passing the list as parent both appends the item and hands it over; the clear() above
        // deletes the items of the previous call.
        auto* item = new QListWidgetItem(u"● "_s + text_of(event.title), event_list);
        // The row carries its event's id, which _delete_event() reads back to know what to delete.
        item->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(event.id));
        // A colour that does not parse keeps the list's own text colour.
        const QColor colour = QColor::fromString(text_of(event.color));
        if (colour.isValid()) item->setForeground(theme::list_text_colour(colour));
    }
    _fit_event_list();
}

void DetailPanel::_fit_event_list() {
    constexpr int kMinRows = 2;
    constexpr int kMaxRows = 8;  // beyond, the list scrolls
    // An empty list still takes two rows and twelve events take eight.
    const int rows = std::clamp(event_list->count(), kMinRows, kMaxRows);
    // The first row's height stands for all of them; an empty list has no row to measure, so the
    // font's height plus 4 is used. With rows of 20 pixels and a frame of 1, five events give 5 *
    // 20 + 2 + 6 = 108.
    const int row_height = event_list->count() > 0 ? event_list->sizeHintForRow(0) : event_list->fontMetrics().height() + 4;
    event_list->setFixedHeight(rows * row_height + 2 * event_list->frameWidth() + 6);
}

// Called only after an event of the current date was added or deleted.
void DetailPanel::_refresh_events() {
    _show_events(database::get_events(*_current_date));
}

void DetailPanel::_add_event() {
    if (!_current_date) return;
    // Copied before the dialog opens, because exec() runs its own event loop; the event and the
    // signal then refer to the same day whatever happens to _current_date meanwhile.
    const Date day = *_current_date;
    EventDialog dialog(to_qdate(day), this);
    if (dialog.exec() != QDialog::Accepted) return;
    // Set between the insert and the reload of the list, so it tells whether the event was stored
    // even if the reload then fails. Listeners must hear of a stored event in that case too, which
    // the outcome of the whole block would not tell.
    bool stored = false;
    report_failure(this, FailedAction::add_event, [&] {
        database::add_event(day, utf8(dialog.title()), utf8(dialog.color()));
        stored = true;
        _refresh_events();
    });
    if (stored) emit events_changed(day);
}

void DetailPanel::_delete_event() {
    const QListWidgetItem* item = event_list->currentItem();
    // Nothing is selected in an empty list, and currentItem() is then null.
    if (!item || !_current_date) return;
    const Date day = *_current_date;
    bool deleted = false;
    report_failure(this, FailedAction::delete_event, [&] {
        // The id has to be read before _refresh_events(), which clears the list and deletes
        // `item`; the pointer must not be used after that call.
        database::delete_event(item->data(Qt::UserRole).toLongLong());
        // Like `stored` in _add_event(), this keeps events_changed tied to the deletion itself and
        // not to the reload after it.
        deleted = true;
        _refresh_events();
    });
    if (deleted) emit events_changed(day);
}

void DetailPanel::save_note() {
    if (!_current_date) return;
    const Date day = *_current_date;
    const bool saved = report_failure(this, FailedAction::save_note, [&] {
        // Saving by the button writes the boxes whether edited or not, so an emptied or untouched
        // box is stored as it stands. The "saved" text is reached only if every write returned.
        _write_boxes(false);
        save_status->setText(lang::t(u"saved"_s));
    });
    if (saved) emit texts_saved(day);
}

// The summary's readings, alternatives joined with "or", and the first
// reading named by what it is: the Old Testament or not.
void DetailPanel::_show_readings(const DaySummary& summary) {
    // Looked up again because the summary holds only translated readings, while the first
    // reading's kind is judged from the stored text. The key and year letter are the untranslated
    // ones that summarize_day() kept.
    const lectionary::ReadingSet* entry =
        lectionary::get_readings(utf8(summary.lectionary_key), utf8(summary.year_letter));
    // The pointer to member picks which reading to fetch, so one lambda serves all four. A null
    // entry and a reading that is not set both give an empty string.
    const auto korean = [entry](const std::optional<std::string> lectionary::ReadingSet::* member) {
        return entry && (entry->*member) ? text_of(*(entry->*member)) : QString();
    };
    const QString or_word = lang::t(u"or"_s);
    const QString ot = korean(&lectionary::ReadingSet::ot);
    ot_label->setText(join_alternatives(ot, summary.ot, or_word));
    psalm_label->setText(join_alternatives(korean(&lectionary::ReadingSet::psalm), summary.psalm, or_word));
    epistle_label->setText(join_alternatives(korean(&lectionary::ReadingSet::epistle), summary.epistle, or_word));
    gospel_label->setText(join_alternatives(korean(&lectionary::ReadingSet::gospel), summary.gospel, or_word));
    // The whole `||` is the condition of the `?:`. A day without a first reading therefore keeps
    // the "ot" name, and only a text that opens with something other than the Old Testament gets
    // "first_reading".
    _first_reading_key = ot.isEmpty() || opens_with_old_testament(ot) ? READING_KEYS[0] : u"first_reading"_s;
    _refresh_reading_labels();
}

std::array<QLabel*, 4> DetailPanel::_reading_values() const {
    // Same order as READING_KEYS, on which the loops in _refresh_reading_labels() and restyle()
    // depend.
    return {ot_label, psalm_label, epistle_label, gospel_label};
}

void DetailPanel::_refresh_reading_labels() {
    const std::array<QLabel*, 4> values = _reading_values();
    for (std::size_t i = 0; i < READING_KEYS.size(); ++i) {
        // Only the first row's wording varies. The label is still looked up under READING_KEYS[i],
        // since its object name stays "ReadingLabel_ot" even while it reads as "first_reading".
        const QString& key = i == 0 ? _first_reading_key : READING_KEYS[i];
        if (QLabel* name = reading_name_of(values[i], READING_KEYS[i])) name->setText(lang::t(key));
    }
}

// Also runs from the constructor, before any date is loaded, so it can count on the widgets but
// not on _summary.
void DetailPanel::restyle() {
    namespace sheets = theme::sheets;
    using sheets::Text;
    for (SectionTitle* title : _section_titles) title->restyle();
    set_style(date_label, sheets::text(Text::heading));
    set_style(season_label, sheets::text(Text::body));
    set_style(year_letter_label, sheets::text(Text::faint));
    set_style(lunar_label, sheets::text(Text::lunar));
    set_style(holiday_label, sheets::text(Text::holiday));
    set_style(lect_title, sheets::text(Text::lect_title));
    set_style(save_status, sheets::text(Text::saved));
    set_style(lect_box, sheets::lectionary_box());
    const std::array<QLabel*, 4> values = _reading_values();
    for (std::size_t i = 0; i < READING_KEYS.size(); ++i) {
        if (QLabel* name = reading_name_of(values[i], READING_KEYS[i])) set_style(name, sheets::text(Text::reading_name));
        set_style(values[i], sheets::text(Text::reading_value));
    }
    set_style(add_event_btn, sheets::button(sheets::Button::accent));
    set_style(del_event_btn, sheets::button(sheets::Button::danger));
    set_style(save_btn, sheets::button(sheets::Button::success));
    set_style(sermon_edit, sheets::sermon_box());
    // The special line and the dot take their colours from the day as well as the theme, so they
    // are redone from the last summary, and skipped until there is one.
    if (_summary) _show_color_and_special(*_summary);
}

void DetailPanel::relabel() {
    add_event_btn->setText(lang::t(u"add_event"_s));
    del_event_btn->setText(lang::t(u"delete"_s));
    save_btn->setText(lang::t(u"save_note"_s));
    note_edit->setPlaceholderText(lang::t(u"note_placeholder"_s));
    sermon_edit->setPlaceholderText(lang::t(u"sermon_placeholder"_s));
    for (SectionTitle* title : _section_titles) title->relabel();
    // Needed here for a panel without a date, whose reading names load_date() would not reach.
    _refresh_reading_labels();
    if (_current_date) {
        // Loading the same date again fetches the heading, season and other day texts in the new
        // language, while boxes with unsaved typing are left alone.
        load_date(*_current_date);
    } else {
        date_label->setText(lang::t(u"select_date"_s));
    }
}

}  // namespace harnoly::ui
