// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/window/detail_panel.hpp"

#include "core/calendar/denom.hpp"
#include "core/korean/korean_day_text.hpp"
#include "text/day_summary.hpp"
#include "text/lang.hpp"
#include "text/qt_text.hpp"
#include "ui/parts/error_report.hpp"
#include "ui/window/announcements_section.hpp"
#include "ui/window/day_heading.hpp"
#include "ui/window/events_section.hpp"
#include "ui/window/history_section.hpp"
#include "ui/window/note_section.hpp"
#include "ui/window/panel_parts.hpp"
#include "ui/window/readings_section.hpp"
#include "ui/window/sermon_section.hpp"

#include <QVBoxLayout>

#include <exception>
#include <utility>

using namespace Qt::StringLiterals;

namespace harnoly::ui {

// The sections build their lines inside the panel, in their order down it,
// which is also the order the Tab key walks their boxes and buttons in.
DetailPanel::DetailPanel(QWidget* parent)
    : QWidget(parent),
      _use_rcl(denom::current().use_rcl),
      _heading(new DayHeading(this)),
      _readings(new ReadingsSection(_use_rcl, this)),
      _sermon(new SermonSection(this)),
      _history(new HistorySection(_use_rcl, this)),
      _events(new EventsSection(this)),
      _announcements(new AnnouncementsSection(this)),
      _note(new NoteSection(this)),
      _texts(this, _note, _sermon, _announcements) {
    _place();
    restyle();
    _connect();
}

// One column of the sections' columns; the note's takes the height the
// others leave. A Sunday's announcements and the sermons preached before
// come below the note, so a laptop's first screen keeps the day's events and
// the note in view.
void DetailPanel::_place() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(kPanelSpacing);
    layout->addLayout(_heading->column());
    layout->addLayout(_readings->column());
    layout->addLayout(_sermon->column());
    layout->addLayout(_events->column());
    layout->addLayout(_note->column(), 1);
    layout->addLayout(_announcements->column());
    layout->addLayout(_history->column());
}

void DetailPanel::_connect() {
    connect(_events, &EventsSection::events_changed, this, &DetailPanel::events_changed);
    connect(_history, &HistorySection::date_chosen, this, &DetailPanel::date_chosen);
    connect(_note, &NoteSection::save_asked, this, &DetailPanel::save_note);
    connect(_readings, &ReadingsSection::reading_chosen, this, [this](const QString& reading) {
        if (_current_date)
            emit reading_chosen(reading, *_current_date);
    });
    _autosave_timing = new Autosave(this);
    _note->watch_with(_autosave_timing);
    _sermon->watch_with(_autosave_timing);
    _announcements->watch_with(_autosave_timing);
    connect(_autosave_timing, &Autosave::typed, this, [this] { _note->show_mark(u"saving"_s); });
    connect(_autosave_timing, &Autosave::due, this, &DetailPanel::_autosave);
}

void DetailPanel::load_date(Date d) {
    const bool same_date = _current_date == d;

    // Everything that can fail comes first, so a failure leaves the panel as it was.
    const DaySummary summary = summarize_day(d, _use_rcl);
    const QString lunar = qt_text(korean_day::lunar_text_of(d, lang::is_en()));
    const QString holidays =
        qt_text(korean_day::holiday_names_of(d, lang::is_en(), summary.special.toStdString()));
    const std::vector<database::EventRecord> events = database::get_events(d);
    HistorySection::Found history = _history->read(d);
    // Reloading the same date (after a switch of theme or language) keeps what is being typed.
    DayTexts::Stored texts = _texts.read(d, same_date);
    if (!same_date)
        save_pending_edits();

    _current_date = d;
    _heading->show_day(summary, lunar, holidays);
    _readings->show_day(summary);
    _events->show_events(d, events);
    _history->show_day(std::move(history));
    _texts.show(std::move(texts));
    if (!same_date)
        _note->show_mark({});
}

// A box that was not edited is never written: its stored text stays byte for byte.
bool DetailPanel::save_pending_edits() {
    if (!_current_date || _texts.saving())
        return false;
    const bool wrote = _texts.save(*_current_date);
    _autosave_timing->cancel();
    return wrote;
}

std::vector<drafts::Draft> DetailPanel::unsaved_texts() const {
    return _current_date ? _texts.unsaved(*_current_date) : std::vector<drafts::Draft>{};
}

void DetailPanel::_autosave() {
    if (!_current_date || _texts.saving())
        return;
    const Date day = *_current_date;
    try {
        if (save_pending_edits())
            emit texts_saved(day);
        _note->show_mark(u"saved"_s);
    } catch (const std::exception& e) {
        _note->show_mark(u"not_saved"_s, qt_text(e.what()));
    }
}

void DetailPanel::save_note() {
    if (!_current_date)
        return;
    const Date day = *_current_date;
    const bool saved = report_failure(this, FailedAction::save_note, [&] {
        save_pending_edits();
        _note->show_mark(u"saved"_s);
    });
    if (!saved)
        _note->show_mark(u"not_saved"_s);
    if (saved)
        emit texts_saved(day);
}

void DetailPanel::restyle() {
    _heading->restyle();
    _readings->restyle();
    _sermon->restyle();
    _history->restyle();
    _events->restyle();
    _announcements->restyle();
    _note->restyle();
}

void DetailPanel::relabel() {
    _heading->relabel();
    _readings->relabel();
    _sermon->relabel();
    _history->relabel();
    _events->relabel();
    _announcements->relabel();
    _note->relabel();
    if (_current_date) {
        load_date(*_current_date);
    } else {
        _heading->show_prompt();
    }
}

}  // namespace harnoly::ui
