// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/window/main_window.hpp"

#include "core/calendar/easter.hpp"
#include "core/calendar/liturgical.hpp"
#include "core/records/backup.hpp"
#include "core/records/database.hpp"
#include "core/records/event_snapshot.hpp"
#include "print/church_year_rows.hpp"
#include "text/church_name.hpp"
#include "text/lang.hpp"
#include "text/lang_terms.hpp"
#include "text/qt_text.hpp"
#include "text/today.hpp"
#include "ui/dialogs/church_year_view.hpp"
#include "ui/dialogs/preaching_map_dialog.hpp"
#include "ui/dialogs/search_dialog.hpp"
#include "ui/dialogs/settings_dialog.hpp"
#include "ui/parts/app_style.hpp"
#include "ui/parts/ask.hpp"
#include "ui/parts/error_report.hpp"
#include "ui/parts/preferences.hpp"
#include "ui/parts/qt_translations.hpp"
#include "ui/parts/quit_request.hpp"
#include "ui/parts/restyle.hpp"
#include "ui/parts/sheets.hpp"
#include "ui/window/agenda_view.hpp"
#include "ui/window/alert_scheduler.hpp"
#include "ui/window/calendar_widget.hpp"
#include "ui/window/desktop_notifier.hpp"
#include "ui/window/detail_panel.hpp"
#include "ui/window/event_add.hpp"
#include "ui/window/event_drag.hpp"
#include "ui/window/event_move.hpp"
#include "ui/window/event_undo.hpp"
#include "ui/window/file_menu.hpp"
#include "ui/window/focus_return.hpp"
#include "ui/window/help_menu.hpp"
#include "ui/window/quit_drafts.hpp"
#include "ui/window/view_switch.hpp"
#include "ui/window/week_view.hpp"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>

#include <initializer_list>
#include <utility>

namespace harnoly::ui {
namespace {

// Builds the main window and keeps its parts on the same day: a stack of date views, the day panel
// beside it, and the menus, dialogs and alerts that lead to other days. Each choice of a day ends
// in _on_date_selected(), which saves typed text, loads the panel and only then moves
// _current_date, the day the other commands start from. Edits in the panel, drops and undo refresh
// the visible view and the alerts through _on_records_changed(). Language and theme changes come
// in through subscriptions, which closeEvent() drops once the window really closes.
constexpr int kPanelMinWidth = 420;
constexpr int kPanelMaxWidth = 560;
// Wanted at first start; a smaller screen gets most of its free area instead.
constexpr QSize kPreferredSize(1680, 1000);
constexpr double kScreenShare = 0.9;
// How long a command's "done" line stays in the status bar.
constexpr int kMessageMs = 20000;

QString padded_title() { return QStringLiteral("  ") + lang::app_title() + QStringLiteral("  "); }

// The smaller value wins for each side separately: a free area of 1920 x 1080 gives 1728 x 972 at
// nine tenths, so the window becomes 1680 x 972. With 1366 x 768 free it becomes 1229 x 691.
QSize preferred_size(const QScreen* screen) {
    if (screen == nullptr)
        return kPreferredSize;
    const QSize free = screen->availableGeometry().size() * kScreenShare;
    return kPreferredSize.boundedTo(free);
}

// Names the theme a click leads to, not the one in force.
QString theme_btn_text() {
    return lang::t(theme::is_dark() ? QStringLiteral("light_mode") : QStringLiteral("dark_mode"));
}

}  // namespace

// The stored switches are applied before any widget exists, because building reads the current
// language and theme. Signals are connected last, so showing the stored view or setting a check
// mark during the build neither runs a handler nor writes a preference back.
MainWindow::MainWindow() {
    preferences::apply_switches();
    use_qt_translations(lang::current());
    setWindowTitle(lang::window_title());
    _current_date = today();
    _build_ui();
    // False when the stored geometry cannot be used, as on a first start; only then does the
    // computed size apply.
    if (!restoreGeometry(preferences::window_geometry()))
        resize(preferred_size(screen()));
    // Replaces the sizes given in _build_central(). Those stay in force when the stored state
    // cannot be read.
    splitter->restoreState(preferences::splitter_state());
    _restyle_own();  // the grid and the panel styled themselves when built
    if (view_switch->current() != calendar)
        view_switch->current()->select_date(_current_date);
    detail->load_date(_current_date);
    _update_status(_current_date);
    _connect();
}

MainWindow::~MainWindow() = default;

// The menus must come before the central part: _build_views() reads lunar_action and hands
// view_menu to the view switch. The focus can be set only once the views exist.
void MainWindow::_build_ui() {
    _build_toolbar();
    _build_menus();
    _build_central();
    _build_status_bar();
    // The grid takes the keys from the start; the switches are for the mouse.
    lang_btn->setFocusPolicy(Qt::NoFocus);
    theme_btn->setFocusPolicy(Qt::NoFocus);
    views->setFocus();
    // Owned by the window as its QObject parent, so no member has to hold it.
    new FocusReturn(this, views);
}

// The title at the left, the language and theme switches at the right.
void MainWindow::_build_toolbar() {
    toolbar = new QToolBar(QStringLiteral("메인 툴바"), this);
    toolbar->setObjectName(QStringLiteral("main_toolbar"));
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    set_style(toolbar, theme::sheets::toolbar());  // before its children: no repolish of them
    addToolBar(Qt::TopToolBarArea, toolbar);

    title_lbl = new QLabel(padded_title(), toolbar);
    title_lbl->setObjectName(QStringLiteral("title_lbl"));
    // A label left on its default setting would render a text that looks like HTML as markup.
    title_lbl->setTextFormat(Qt::PlainText);
    QFont title_font = title_lbl->font();
    title_font.setPointSize(15);
    title_font.setBold(true);
    title_lbl->setFont(title_font);
    toolbar->addWidget(title_lbl);

    auto* spacer = new QWidget(toolbar);
    spacer->setObjectName(QStringLiteral("toolbar_spacer"));
    // The application-wide sheet paints plain widgets; the spacer must not show.
    spacer->setStyleSheet(QStringLiteral("background: transparent;"));
    // Takes all the spare width of the toolbar, which pushes the two switches to the right edge.
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    toolbar->addWidget(spacer);

    lang_btn = new QPushButton(lang::t(QStringLiteral("lang_btn")), toolbar);
    lang_btn->setObjectName(QStringLiteral("lang_btn"));
    lang_btn->setFixedSize(90, 32);
    toolbar->addWidget(lang_btn);
    toolbar->addSeparator();

    theme_btn = new QPushButton(theme_btn_text(), toolbar);
    theme_btn->setObjectName(QStringLiteral("theme_btn"));
    theme_btn->setCheckable(true);
    theme_btn->setChecked(theme::is_dark());
    theme_btn->setFixedSize(140, 32);
    toolbar->addWidget(theme_btn);
    toolbar->addSeparator();
}

// File, View and Help.
void MainWindow::_build_menus() {
    // The callbacks use view_switch, calendar and detail, none of which exists yet at this point.
    // FileMenu may store them here but must not call them before _build_central() has run.
    file_menu = new FileMenu(
        this, {.current_date = [this] { return _current_date; },
               .shown_month =
                   [this] {
                       // The month grid can be turned to a month other than that of the selected
                       // day, so it is asked for its own. In the other views the selected day
                       // decides: 17 May 2026 gives 1 May 2026.
                       if (view_switch->current() != calendar)
                           return date::make(date::year_of(_current_date), date::month_of(_current_date), 1);
                       return date::make(calendar->displayed_year(),
                                         static_cast<unsigned>(calendar->displayed_month()), 1);
                   },
               .save_edits = [this] { detail->save_pending_edits(); },
               .reload = [this] { reload_records(); },
               .tell = [this](const QString& message) { statusBar()->showMessage(message, kMessageMs); }});
    menuBar()->addMenu(file_menu);
    view_menu = menuBar()->addMenu(lang::t(QStringLiteral("menu_view")));
    view_menu->setObjectName(QStringLiteral("view_menu"));
    lunar_action = view_menu->addAction(lang::t(QStringLiteral("show_lunar")));
    lunar_action->setObjectName(QStringLiteral("lunar_action"));
    lunar_action->setCheckable(true);
    // This check mark is where the window keeps the lunar setting: _build_views() and the settings
    // dialog both read it from here.
    lunar_action->setChecked(preferences::lunar_shown());
    find_action = view_menu->addAction(lang::t(QStringLiteral("search_title")));
    find_action->setObjectName(QStringLiteral("find_action"));
    find_action->setShortcut(QKeySequence::Find);
    overview_action = view_menu->addAction(lang::t(QStringLiteral("act_overview")));
    overview_action->setObjectName(QStringLiteral("overview_action"));
    preaching_map_action = view_menu->addAction(lang::t(QStringLiteral("act_preaching_map")));
    preaching_map_action->setObjectName(QStringLiteral("preaching_map_action"));
    view_menu->addSeparator();
    settings_action = view_menu->addAction(lang::t(QStringLiteral("act_settings")));
    settings_action->setObjectName(QStringLiteral("settings_action"));
    settings_action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    // On macOS this role moves the entry into the application menu.
    settings_action->setMenuRole(QAction::PreferencesRole);
    help_menu = new HelpMenu(this);
    menuBar()->addMenu(help_menu);
}

// The month grid beside the day panel, split so the user can move the border.
void MainWindow::_build_central() {
    // Every widget is created inside its final parent: moving a styled tree
    // under a new parent repolishes all of it.
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("central"));
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    splitter = new QSplitter(Qt::Horizontal, central);
    splitter->setObjectName(QStringLiteral("splitter"));
    // A splitter lines up its children in the order they are created inside it, so the views must
    // be built before the scroll area to stand at its left.
    _build_views(splitter);
    // The panel scrolls when the window is too short for all of it.
    auto* panel_scroll = new QScrollArea(splitter);
    panel_scroll->setObjectName(QStringLiteral("panel_scroll"));
    // The panel takes the width of the scroll area. Sideways scrolling is off, so its contents
    // have to fit any width between the minimum and the maximum set below.
    panel_scroll->setWidgetResizable(true);
    panel_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    panel_scroll->setFrameShape(QFrame::NoFrame);
    panel_scroll->setMinimumWidth(kPanelMinWidth);
    panel_scroll->setMaximumWidth(kPanelMaxWidth);
    detail = new DetailPanel(panel_scroll);
    detail->setObjectName(QStringLiteral("detail"));
    panel_scroll->setWidget(detail);
    // Dragging the border stops at a side's minimum width instead of folding that side away.
    splitter->setChildrenCollapsible(false);
    // Taken as a proportion when the real width is not 1640: the views get about 71 percent and
    // the panel 29, within the panel's width limits.
    splitter->setSizes({1160, 480});
    layout->addWidget(splitter);
    setCentralWidget(central);
}

void MainWindow::_build_views(QWidget* parent) {
    views = new QStackedWidget(parent);
    views->setObjectName(QStringLiteral("views"));
    calendar = new CalendarWidget(views);
    calendar->setObjectName(QStringLiteral("calendar"));
    calendar->set_lunar_shown(lunar_action->isChecked());
    week = new WeekView(views);
    week->setObjectName(QStringLiteral("week"));
    view_switch = new ViewSwitch(views, view_menu);
    view_switch->add(QStringLiteral("month"), QStringLiteral("view_month"),
                     QKeySequence(Qt::CTRL | Qt::Key_1), calendar, calendar);
    view_switch->add(QStringLiteral("week"), QStringLiteral("view_week"), QKeySequence(Qt::CTRL | Qt::Key_2),
                     week, week);
    agenda = new AgendaView(views);
    agenda->setObjectName(QStringLiteral("agenda"));
    view_switch->add(QStringLiteral("agenda"), QStringLiteral("view_agenda"),
                     QKeySequence(Qt::CTRL | Qt::Key_3), agenda, agenda);
    // Comes after all three views are added, since the stored key may name any of them.
    view_switch->show_view(preferences::chosen_view());
}

void MainWindow::_connect_views() {
    connect(view_switch, &ViewSwitch::switched, this, &MainWindow::_on_view_switched);
    connect(calendar, &CalendarWidget::date_selected, this, &MainWindow::_on_date_selected);
    connect(week, &WeekView::date_selected, this, &MainWindow::_on_date_selected);
    connect(week, &WeekView::add_requested, this, &MainWindow::_add_event_at);
    connect(week, &WeekView::event_dropped, this, &MainWindow::_move_dropped_in_week);
    connect(agenda, &AgendaView::date_selected, this, &MainWindow::_on_date_selected);
    connect(agenda, &AgendaView::events_changed, this, &MainWindow::_on_agenda_changed);
}

void MainWindow::_on_view_switched(const QString& key) {
    // Stored before the view is drawn, so the choice is kept even when the drawing fails and is
    // reported.
    preferences::store_chosen_view(key);
    report_failure(this, FailedAction::show_month, [this] {
        // A hidden view heard of no change of records or language.
        DateView* view = view_switch->current();
        // The agenda lists from the selected day each time it is chosen.
        if (view == agenda)
            agenda->show_from(_current_date);
        view->select_date(_current_date);
        view->relabel();
    });
}

void MainWindow::_on_agenda_changed() {
    // An event changed in the agenda may lie on the day the panel shows, so that day is loaded
    // again.
    report_failure(this, FailedAction::load_day, [this] { detail->load_date(_current_date); });
}

void MainWindow::_build_status_bar() {
    status_label = new QLabel(statusBar());
    status_label->setObjectName(QStringLiteral("status_label"));
    status_label->setTextFormat(Qt::PlainText);
    statusBar()->addWidget(status_label);
}

void MainWindow::_connect() {
    auto* save_shortcut = new QShortcut(QKeySequence::Save, this);
    connect(save_shortcut, &QShortcut::activated, detail, &DetailPanel::save_note);
    // A text box takes Ctrl+Z for its own text first.
    auto* undo_shortcut = new QShortcut(QKeySequence::Undo, this);
    connect(undo_shortcut, &QShortcut::activated, this, &MainWindow::_undo_event_change);
    event_drag = new EventDrag(calendar);
    connect(event_drag, &EventDrag::dropped, this, &MainWindow::_move_dropped);
    // The subscription is held in a member so that closeEvent() can end it. The switches are
    // stored before the texts are redrawn: a widget that throws does not cost the user the new
    // choice. The theme subscription below keeps the same order.
    _lang_subscription = lang::subscribe([this](const QString&) {
        preferences::store_switches();
        _relabel();
    });
    _theme_subscription = theme::subscribe([this](const QString&) {
        preferences::store_switches();
        _restyle();
    });
    connect(find_action, &QAction::triggered, this, &MainWindow::open_search);
    connect(overview_action, &QAction::triggered, this, &MainWindow::open_church_year);
    connect(preaching_map_action, &QAction::triggered, this, &MainWindow::open_preaching_map);
    connect(settings_action, &QAction::triggered, this, &MainWindow::open_settings);
    // toggled is also sent when open_settings() sets the check mark, so the dialog's choice is
    // drawn and stored on the same path as a click in the menu. An unchanged value sends nothing.
    connect(lunar_action, &QAction::toggled, this, [this](bool shown) {
        calendar->set_lunar_shown(shown);
        preferences::store_lunar_shown(shown);
    });
    connect(lang_btn, &QPushButton::clicked, this, &MainWindow::_toggle_lang);
    // clicked is sent for the user's click but not for setChecked(), so putting the button in step
    // with the theme does not switch the theme again.
    connect(theme_btn, &QPushButton::clicked, this, &MainWindow::_toggle_theme);
    _connect_views();
    connect(detail, &DetailPanel::events_changed, this, &MainWindow::_on_records_changed);
    connect(detail, &DetailPanel::texts_saved, this, &MainWindow::_on_records_changed);
    // Goes through _go_to() and not straight to _on_date_selected(): the day was picked outside
    // the views, so the current one has to be moved there first.
    connect(detail, &DetailPanel::date_chosen, this, &MainWindow::_go_to);
    connect(detail, &DetailPanel::reading_chosen, this, [this](const QString& reading, Date d) {
        // Has to come first: it creates the dialog when there is none, as before the first search
        // or after a change of language.
        open_search();
        search_dialog->find_reading(reading, d);
    });
    _start_alerts();
}

void MainWindow::_start_alerts() {
    alert_scheduler = new AlertScheduler(new DesktopNotifier(this), this);
    alert_scheduler->setObjectName(QStringLiteral("alert_scheduler"));
    connect(alert_scheduler, &AlertScheduler::day_opened, this, [this](Date d) {
        // Clears only the minimized bit, so a window that was maximized before comes back
        // maximized.
        if (isMinimized())
            setWindowState(windowState() & ~Qt::WindowMinimized);
        raise();
        activateWindow();
        _go_to(d);
    });
    // Started after the connection above, so that a day opened from the very first alert is not
    // missed.
    alert_scheduler->start();
}

void MainWindow::_restyle() {
    _restyle_own();
    // Hidden views are restyled too, because _on_view_switched() brings only the day, the records
    // and the texts up to date, not the style.
    for (DateView* view : view_switch->views())
        view->restyle();
    detail->restyle();
    // Open dialogs take the new theme with the window.
    for (QDialog* dialog :
         std::initializer_list<QDialog*>{church_year_view, search_dialog, preaching_map_dialog}) {
        if (dialog != nullptr)
            dialog->setStyleSheet(theme::sheets::dialog());
    }
}

void MainWindow::_restyle_own() {
    apply_app_style();
    set_style(toolbar, theme::sheets::toolbar());
    set_style(theme_btn, theme::sheets::button(theme::sheets::Button::toggle));
    set_style(lang_btn, theme::sheets::button(theme::sheets::Button::plain));
    theme_btn->setChecked(theme::is_dark());
    theme_btn->setText(theme_btn_text());
}

// The switch itself stands even when a widget fails to follow; the failure
// is reported and the button is put back in step with the theme.
void MainWindow::_toggle_theme() {
    report_failure(this, FailedAction::switch_theme, [] { theme::toggle(); });
    // A click flips a checkable button by itself, before this handler runs, so the mark can be
    // wrong when the restyling stopped halfway.
    theme_btn->setChecked(theme::is_dark());
}

void MainWindow::_toggle_lang() {
    report_failure(this, FailedAction::switch_lang, [] { lang::toggle(); });
}

// Runs on a change of language and also after the settings dialog, where the language may be the
// same but names shown in the texts may not. It therefore has to work when called twice in a row.
void MainWindow::_relabel() {
    use_qt_translations(lang::current());
    setWindowTitle(lang::window_title());
    title_lbl->setText(padded_title());
    lang_btn->setText(lang::t(QStringLiteral("lang_btn")));
    theme_btn->setText(theme_btn_text());
    view_menu->setTitle(lang::t(QStringLiteral("menu_view")));
    lunar_action->setText(lang::t(QStringLiteral("show_lunar")));
    find_action->setText(lang::t(QStringLiteral("search_title")));
    overview_action->setText(lang::t(QStringLiteral("act_overview")));
    preaching_map_action->setText(lang::t(QStringLiteral("act_preaching_map")));
    settings_action->setText(lang::t(QStringLiteral("act_settings")));
    file_menu->relabel();
    // Made again in the new language when next opened.
    delete std::exchange(search_dialog, nullptr);
    // The pointer is cleared along with the delete, so the next open call finds null and builds a
    // new dialog. One that is on screen at this moment disappears.
    delete std::exchange(preaching_map_dialog, nullptr);
    if (church_year_view != nullptr)
        church_year_view->relabel();
    help_menu->relabel();
    _update_status(_current_date);
    view_switch->relabel();
    // Only the visible view. The others get their texts in _on_view_switched() when they are
    // chosen.
    view_switch->current()->relabel();
    detail->relabel();
}

// When the panel cannot take the new date (its typed text could not be
// saved, say), the panel, the status line and the current date stay, and the
// grid goes back to the current date so that all three agree. The typed text
// is saved first, so a failed save is reported as one.
void MainWindow::_on_date_selected(Date d) {
    // The second step runs only if the first succeeded, so text that could not be saved is never
    // replaced by another day's.
    const bool shown =
        report_failure(this, FailedAction::save_note, [this] { detail->save_pending_edits(); }) &&
        report_failure(this, FailedAction::load_day, [&] {
            // Loading comes first because it can throw. If 3 May is open, 10 May is clicked and
            // the load fails, _current_date and the status line still say 3 May, and the view is
            // sent back to it below.
            detail->load_date(d);
            _current_date = d;
            _update_status(d);
        });
    if (shown)
        return;
    try {
        view_switch->current()->select_date(_current_date);
    } catch (const std::exception&) {
        // The grid keeps its last drawing; the failure was just reported.
    }
}

void MainWindow::_on_records_changed() {
    report_failure(this, FailedAction::show_month, [this] { view_switch->current()->refresh(); });
    // Stands outside the reported call, so the alerts follow the changed records even when the
    // view could not be redrawn.
    alert_scheduler->replan();
}

void MainWindow::_move_dropped(const database::EventRecord& event, Date from, Date to) {
    if (report_failure(this, FailedAction::edit_event, [&] { move_event(this, event, from, to); }))
        _show_changed_events();
}

void MainWindow::_move_dropped_in_week(const database::EventRecord& event, Date from, Date to,
                                       const QString& start) {
    // Stays unset when the drop gave no start time, and move_event() is then told of the new day
    // only.
    std::optional<NewStart> new_start;
    if (!start.isEmpty())
        new_start = NewStart{start.toStdString()};
    if (report_failure(this, FailedAction::edit_event, [&] { move_event(this, event, from, to, new_start); }))
        _show_changed_events();
}

void MainWindow::_add_event_at(Date d, const QString& start_time) {
    // Two answers are kept apart here: report_failure() says whether the dialog ran without an
    // exception, and this flag whether an event was added. Only a true flag leads to a redraw.
    bool added = false;
    if (!report_failure(this, FailedAction::add_event,
                        [&] { added = add_event_dialog(this, d, start_time); }))
        return;
    if (added)
        _show_changed_events();
}

void MainWindow::_undo_event_change() {
    if (event_undo().empty()) {
        statusBar()->showMessage(lang::t(QStringLiteral("undo_nothing")), kMessageMs);
        return;
    }
    // Not done with report_failure(), because records changed since the edit get an explanation of
    // their own in the user's language. That handler has to stay above the general one.
    try {
        event_undo().undo();
        statusBar()->showMessage(lang::t(QStringLiteral("undo_done")), kMessageMs);
    } catch (const database::EventsChangedSince&) {
        report_error(this, failed_action_text(FailedAction::edit_event),
                     std::runtime_error(lang::t(QStringLiteral("undo_changed_since")).toStdString()));
    } catch (const std::exception& e) {
        report_error(this, failed_action_text(FailedAction::edit_event), e);
    }
    // Reached after a failed undo as well, so that the panel and the view show the records as they
    // now stand.
    _show_changed_events();
}

// The panel's day again (its typed text kept) and the month.
void MainWindow::_show_changed_events() {
    // The panel and the view report their failures separately: one that cannot be drawn does not
    // keep the other from being refreshed.
    report_failure(this, FailedAction::load_day, [this] { detail->load_date(_current_date); });
    _on_records_changed();
}

// The dialog is made on first use and shown again by later calls, until _relabel() deletes it.
// Raising and activating bring it forward when it is already open behind the window.
void MainWindow::open_search() {
    if (search_dialog == nullptr) {
        search_dialog = new SearchDialog(this);
        search_dialog->setObjectName(QStringLiteral("search_dialog"));
        connect(search_dialog, &SearchDialog::date_chosen, this, &MainWindow::_go_to);
    }
    search_dialog->show();
    search_dialog->raise();
    search_dialog->activateWindow();
    search_dialog->focus_query();
}

void MainWindow::open_church_year() {
    if (church_year_view == nullptr) {
        int year = 0;
        // A church year turns at Advent and not on 1 January, so the year of the date would be
        // wrong for the last weeks of December. If it cannot be worked out, no view is created and
        // the next call tries again.
        if (!report_failure(this, FailedAction::show_church_year,
                            [&] { year = print::church_year_of(_current_date); }))
            return;
        church_year_view = new ChurchYearView(year, this);
        church_year_view->setObjectName(QStringLiteral("church_year_view"));
        connect(church_year_view, &ChurchYearView::date_chosen, this, &MainWindow::_go_to);
    }
    church_year_view->show();
    church_year_view->raise();
    church_year_view->activateWindow();
}

void MainWindow::open_settings() {
    SettingsDialog dialog(lunar_action->isChecked(), this);
    // Anything but acceptance leaves the window untouched.
    if (dialog.exec() != QDialog::Accepted)
        return;
    lunar_action->setChecked(dialog.lunar_shown());
    // Names, special Sundays and readings may all have changed.
    _relabel();
    report_failure(this, FailedAction::load_day, [this] { detail->load_date(_current_date); });
    // The search and the preaching map need nothing here, since _relabel() has just deleted them.
    if (church_year_view != nullptr)
        church_year_view->show_rows();
}

// The way in for days chosen outside the views. The view moves first, and if it cannot show the
// day the panel is left alone. If the panel then refuses the day, _on_date_selected() sends the
// view back.
void MainWindow::_go_to(Date d) {
    if (report_failure(this, FailedAction::show_month, [&] { view_switch->current()->select_date(d); }))
        _on_date_selected(d);
}

void MainWindow::open_preaching_map() {
    if (preaching_map_dialog == nullptr) {
        // The current day decides the year only when the dialog is created; a later call shows the
        // existing dialog as it is.
        preaching_map_dialog = new PreachingMapDialog(date::year_of(_current_date), this);
        preaching_map_dialog->setObjectName(QStringLiteral("preaching_map_dialog"));
        connect(preaching_map_dialog, &PreachingMapDialog::date_chosen, this, &MainWindow::_go_to);
    }
    preaching_map_dialog->show();
    preaching_map_dialog->raise();
    preaching_map_dialog->activateWindow();
}

// Reports nothing itself: an exception from any step passes to the caller, here the file menu's
// reload callback, and the steps after it are skipped.
void MainWindow::reload_records() {
    // The kept steps describe events of the old records and must not be applied to the new ones.
    // Cleared first, so they are gone even if a later step throws.
    event_undo().clear();
    // Typed text was saved before the records were replaced, so the panel
    // takes the day as the new records hold it.
    detail->load_date(_current_date);
    view_switch->current()->refresh();
    alert_scheduler->replan();
    // The search is run again only while it is on screen; the other two dialogs are redrawn
    // whenever they exist.
    if (search_dialog != nullptr && search_dialog->isVisible())
        search_dialog->run_search();
    if (church_year_view != nullptr)
        church_year_view->show_rows();
    if (preaching_map_dialog != nullptr)
        preaching_map_dialog->show_map();
}

void MainWindow::make_daily_backup() {
    // A failed copy is reported and the window carries on, since nothing here depends on the
    // result.
    report_failure(this, FailedAction::daily_backup,
                   [] { backup::make_daily_copy(database::db_path(), today()); });
}

void MainWindow::_update_status(Date d) {
    // The calendar year, not the church year: on 6 December 2026 the line names Easter of 2026
    // although the season is already Advent. The year's dates are worked out once and shared with
    // the lookup of the day.
    const int year = date::year_of(d);
    const easter::YearDates year_dates = easter::get_year_dates(year);
    const auto day = liturgical::get_liturgical_day(d, year_dates);
    const Date easter_day = year_dates.key.easter;
    const QStringList parts{
        lang::t(QStringLiteral("status_easter"), {{QStringLiteral("year"), year},
                                                  {QStringLiteral("month"), date::month_of(easter_day)},
                                                  {QStringLiteral("day"), date::day_of(easter_day)}}),
        lang::t(QStringLiteral("status_season"), {{QStringLiteral("season"), lang::season_text(day)}}),
        lang::t(QStringLiteral("status_lect"),
                {{QStringLiteral("y"), QString(QChar::fromLatin1(day.year_letter))}}),
        lang::t(QStringLiteral("status_color"),
                {{QStringLiteral("color"), lang::color_text(day.liturgical_color())}}),
    };
    status_label->setText(parts.join(QStringLiteral("  |  ")));
}

// Every save that fails at close keeps the window open, unless the user,
// told why, chooses to lose the text. At a quit signal nobody is there to
// ask: the text goes into the drafts file.
void MainWindow::closeEvent(QCloseEvent* event) {
    try {
        detail->save_pending_edits();
    } catch (const std::exception& e) {
        if (quit::requested()) {
            keep_as_drafts(detail->unsaved_texts(), e);
        } else {
            const QString question = failed_action_text(FailedAction::close_window) + QStringLiteral("\n") +
                                     qt_text(e.what()) + QStringLiteral("\n\n") +
                                     lang::t(QStringLiteral("close_unsaved"));
            const QStringList answers{lang::t(QStringLiteral("close_anyway")),
                                      lang::t(QStringLiteral("keep_open"))};
            // Only the first answer, closing anyway, has index 0. Any other result keeps the
            // window open, and the return comes before the layout is stored or a subscription
            // ended, so the window goes on working as before.
            if (ask(this, question, answers) != 0) {
                event->ignore();
                return;
            }
        }
    }
    preferences::store_layout(saveGeometry(), splitter->saveState());
    // Ended only now that closing is certain. From here on a change of language or theme no longer
    // reaches the widgets of this window.
    _lang_subscription.reset();
    _theme_subscription.reset();
    QMainWindow::closeEvent(event);
}

}  // namespace harnoly::ui
