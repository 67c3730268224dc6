// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The one main window: tool bar with the title and the two switches, the
// month grid beside the day panel, and a status line for the current date.
#pragma once

#include "core/calendar/date.hpp"
#include "core/records/events.hpp"
#include "text/switch.hpp"

#include <QMainWindow>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QSplitter;
class QStackedWidget;
class QToolBar;

namespace harnoly::ui {

class AlertScheduler;
class AgendaView;
class CalendarWidget;
class ChurchYearView;
class DetailPanel;
class EventDrag;
class FileMenu;
class PreachingMapDialog;
class HelpMenu;
class SearchDialog;
class ViewSwitch;
class WeekView;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Over records already opened (database::init_db); throws when the first
    // month or day cannot be drawn. Takes the stored language,
    // theme, geometry and split (see preferences.hpp) and stores them again
    // as they change and when the window closes.
    MainWindow();
    ~MainWindow() override;

    // Today's copy of the records into backups/ beside them, at most one a
    // day, older copies rotated; a failure is reported and changes nothing.
    // Called once the window is on screen.
    void make_daily_backup();
    // The search window (Ctrl+F), made on first use and kept.
    void open_search();
    // The church-year overview on the year of the current date, made on
    // first use and kept.
    void open_church_year();
    // View -> Preaching History, on the years up to the current date's,
    // made on first use and kept.
    void open_preaching_map();
    // Preferences (Ctrl+,), modal; once applied, everything shows the new settings.
    void open_settings();
    // Shows the records again in the grid, the panel and the open finders,
    // after the records file was replaced. Throws on failure.
    void reload_records();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void _build_ui();
    void _build_toolbar();
    void _build_menus();
    void _build_central();
    // The month and the week in one stacked area, the View menu's entries choosing.
    void _build_views(QWidget* parent);
    void _connect_views();
    // The chosen view shows the current date, read again.
    void _on_view_switched(const QString& key);
    // An event changed in the agenda (which shows it already): the panel reads its day again.
    void _on_agenda_changed();
    void _build_status_bar();
    void _connect();
    void _toggle_theme();
    void _toggle_lang();
    // One entry per switch: every widget takes the new texts or colours once.
    void _relabel();
    void _restyle();
    void _restyle_own();
    void _on_date_selected(Date d);
    // Shows `d` in the grid and the panel, as a click on its cell would.
    void _go_to(Date d);
    void _on_records_changed();
    // Reminders: shown while the window lives; opening one shows its day.
    void _start_alerts();
    // An event line dropped on another day of the grid, and Ctrl+Z: the
    // grid and the panel show the records again.
    void _move_dropped(const database::EventRecord& event, Date from, Date to);
    void _undo_event_change();
    void _show_changed_events();
    // An event dropped in the week: on another day, or at another time in the hours.
    void _move_dropped_in_week(const database::EventRecord& event, Date from, Date to, const QString& start);
    // A double click in the week: the event dialog for a new event there.
    void _add_event_at(Date d, const QString& start_time);
    void _update_status(Date d);

    // The one selected date: the grid and the panel show it.
    Date _current_date;
    ui::Subscription _lang_subscription;
    ui::Subscription _theme_subscription;
    CalendarWidget* calendar = nullptr;
    WeekView* week = nullptr;
    AgendaView* agenda = nullptr;
    QStackedWidget* views = nullptr;
    ViewSwitch* view_switch = nullptr;
    DetailPanel* detail = nullptr;
    QToolBar* toolbar = nullptr;
    QSplitter* splitter = nullptr;
    QLabel* title_lbl = nullptr;
    QPushButton* lang_btn = nullptr;
    QPushButton* theme_btn = nullptr;
    QMenu* view_menu = nullptr;
    QAction* lunar_action = nullptr;
    QAction* find_action = nullptr;
    QAction* overview_action = nullptr;
    QAction* preaching_map_action = nullptr;
    QAction* settings_action = nullptr;
    SearchDialog* search_dialog = nullptr;
    ChurchYearView* church_year_view = nullptr;
    PreachingMapDialog* preaching_map_dialog = nullptr;
    FileMenu* file_menu = nullptr;
    HelpMenu* help_menu = nullptr;
    QLabel* status_label = nullptr;
    EventDrag* event_drag = nullptr;
    AlertScheduler* alert_scheduler = nullptr;
    // A close whose save failed keeps the window open once, so the text can
    // be copied; the next close goes through.
};

}  // namespace harnoly::ui
