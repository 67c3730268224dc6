// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The day panel beside the month grid.
#pragma once

#include "core/calendar/date.hpp"
#include "core/records/database.hpp"
#include "text/day_summary.hpp"
#include "text/failed_action.hpp"
#include "ui/parts/autosave.hpp"
#include "ui/parts/section_title.hpp"

#include <QLabel>
#include <QWidget>

#include <array>
#include <optional>
#include <string>
#include <vector>

class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;

namespace harnoly::ui {

// Everything about one date: heading, liturgical lines, readings or sermon
// text, events and the pastoral note.
class DetailPanel : public QWidget {
    Q_OBJECT
public:
    explicit DetailPanel(QWidget* parent = nullptr);

    // Shows `d`. Before switching to another date, typed text not yet saved
    // is saved for the date it belongs to; reloading the same date keeps what
    // is typed. Throws on failure, leaving the panel as it was.
    void load_date(Date d);
    // Takes the texts of the current language: the day is shown again, its
    // typed text kept. Throws as load_date.
    void relabel();
    // Takes the colours of the current theme; reads nothing.
    void restyle();
    // Saves the note and the sermon (title and text) edited since they were
    // loaded or saved, for the date they belong to; nothing otherwise. Each
    // is written only over the text it was loaded with: one saved elsewhere
    // meanwhile is shown beside this one and the user chooses. True when
    // something was written. Throws on failure or when the user leaves such a
    // choice open; the text stays in its box.
    bool save_pending_edits();
    std::optional<Date> current_date() const { return _current_date; }
    // What the save button does: stores what was edited and marks it saved;
    // a failure is reported and the text stays.
    void save_note();

signals:
    // An event of `d` was added or deleted.
    void events_changed(harnoly::Date d);
    // The note or sermon text of `d` was saved by the user.
    void texts_saved(harnoly::Date d);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _build();
    SectionTitle* _section(const QString& key);
    QLabel* _reading_row(const QString& key, QWidget* box);
    void _update_rcl_visibility();
    void _connect();
    std::array<QLabel*, 4> _reading_values() const;
    void _refresh_reading_labels();
    void _show_readings(const DaySummary& summary);
    void _show_color_and_special(const DaySummary& summary);
    void _show_events(const std::vector<database::EventRecord>& events);
    // The list as tall as its rows (within limits); the note box takes the rest.
    void _fit_event_list();
    void _refresh_events();
    // The event chosen in the list; none without a choice.
    const database::EventRecord* _chosen_event() const;
    void _add_event();
    void _edit_event();
    void _delete_event();
    void _after_event_change(FailedAction action);
    // The autosave's turn: a failure shows in the mark, not in a message box,
    // and the text waits for the next typing, save or close.
    void _autosave();
    // The mark beside the save button: "saving", "saved" or "not_saved".
    void _show_mark(const QString& key, const QString& detail = {});

    std::optional<Date> _current_date;
    // The stored texts the boxes were loaded with (or last saved), byte for
    // byte: a save writes only over these.
    std::string _loaded_note;
    database::Sermon _loaded_sermon;
    bool _saving = false;  // a conflict question may be open
    QString _mark_key;     // what the save mark says
    Autosave* _autosave_timing = nullptr;
    std::optional<DaySummary> _summary;          // of the current date, for a restyle
    std::vector<database::EventRecord> _events;  // the list's rows, in order
    bool _use_rcl = true;                        // fixed when the panel is built, like the widgets it shows
    QString _first_reading_key = QStringLiteral("ot");  // or "first_reading" outside the Old Testament
    std::vector<SectionTitle*> _section_titles;
    SectionTitle* _lect_section_title = nullptr;
    SectionTitle* _sermon_section_title = nullptr;

    QLabel* date_label = nullptr;
    QLabel* season_label = nullptr;
    QLabel* color_label = nullptr;
    QLabel* special_label = nullptr;
    QLabel* lunar_label = nullptr;
    QLabel* holiday_label = nullptr;  // hidden on a day without a public holiday
    QLabel* year_letter_label = nullptr;
    QLabel* lect_title = nullptr;
    QWidget* lect_box = nullptr;
    QLabel* ot_label = nullptr;
    QLabel* psalm_label = nullptr;
    QLabel* epistle_label = nullptr;
    QLabel* gospel_label = nullptr;
    QLineEdit* sermon_title_edit = nullptr;
    QTextEdit* sermon_edit = nullptr;
    QListWidget* event_list = nullptr;
    QPushButton* add_event_btn = nullptr;
    QPushButton* edit_event_btn = nullptr;
    QPushButton* del_event_btn = nullptr;
    QTextEdit* note_edit = nullptr;
    QPushButton* save_btn = nullptr;
    QLabel* save_status = nullptr;
};

}  // namespace harnoly::ui
