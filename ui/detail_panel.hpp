// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The day panel beside the month grid.
#pragma once

#include "core/database.hpp"
#include "text/day_summary.hpp"

#include "text/day_summary.hpp"
#include "ui/section_title.hpp"

#include <QDate>
#include <QLabel>
#include <QWidget>

#include <array>
#include <optional>
#include <vector>

class QCloseEvent;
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
    // Also removes both listeners: a panel destroyed without a close event
    // must not stay registered.
    ~DetailPanel() override;

    // Shows `d`. Before switching to another date, typed text not yet saved
    // is saved for the date it belongs to; reloading the same date keeps what
    // is typed. Throws on failure, leaving the panel as it was.
    void load_date(const QDate& d);
    // Saves the note (and, without the RCL, the sermon text) edited since it
    // was loaded or saved, for the date it belongs to; nothing otherwise.
    // Throws on failure; the text stays in its box.
    void save_pending_edits();
    std::optional<QDate> current_date() const;
    // What the save button does: stores both boxes and marks them saved; a
    // failure is reported and the text stays.
    void save_note();

signals:
    // An event of `d` was added or deleted.
    void events_changed(const QDate& d);
    // The note or sermon text of `d` was saved by the user.
    void texts_saved(const QDate& d);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void _build();
    SectionTitle* _section(const QString& key);
    QLabel* _reading_row(const QString& key, QWidget* box);
    void _update_rcl_visibility();
    void _connect();
    std::array<QLabel*, 4> _reading_values() const;
    void _refresh_reading_labels();
    void _show_readings(const DaySummary& summary);
    void _apply_theme_styles();
    void _on_theme_changed(const QString& mode);
    void _on_lang_changed(const QString& lang);
    void _refresh_dynamic_labels();
    void _show_color_and_special(const DaySummary& summary);
    void _show_events(const std::vector<database::EventRecord>& events);
    // The list as tall as its rows (within limits); the note box takes the rest.
    void _fit_event_list();
    void _refresh_events();
    void _add_event();
    void _delete_event();
    void _write_boxes(bool edited_only);
    void _remove_listeners();

    std::optional<QDate> _current_date;
    bool _use_rcl = true;  // fixed when the panel is built, like the widgets it shows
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
    QTextEdit* sermon_edit = nullptr;
    QListWidget* event_list = nullptr;
    QPushButton* add_event_btn = nullptr;
    QPushButton* del_event_btn = nullptr;
    QTextEdit* note_edit = nullptr;
    QPushButton* save_btn = nullptr;
    QLabel* save_status = nullptr;
};

}  // namespace harnoly::ui
