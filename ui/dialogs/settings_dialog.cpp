// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/dialogs/settings_dialog.hpp"

#include "core/calendar/denom_copy.hpp"
#include "core/calendar/lectionary.hpp"
#include "core/calendar/liturgical.hpp"
#include "core/records/events.hpp"
#include "text/church_name.hpp"
#include "text/lang.hpp"
#include "text/lang_terms.hpp"
#include "text/qt_text.hpp"
#include "text/readings_availability.hpp"
#include "ui/dialogs/shared_calendar_page.hpp"
#include "ui/parts/file_chooser.hpp"
#include "ui/parts/preferences.hpp"
#include "ui/parts/sheets.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>
#include <optional>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace harnoly::ui {
namespace {

// Shows the settings and holds the user's choices in the widgets and in _denom_file and
// _lectionary_file until OK is pressed. The constructor builds the pages from the values in force;
// the choose buttons change the remembered paths, and edits to the table of Sundays set
// _sundays_edited. accept() first settles the shared calendar's account and password, then
// _apply() puts the data files in force and stores the preferences, and the dialog closes if
// nothing was refused. The seven columns keep one order throughout: these headings, the rows
// filled in and the rows read back.
constexpr std::array<const char*, 7> kColumnKeys{
    "settings_col_key", "settings_col_name_ko", "settings_col_name_en", "settings_col_month",
    "settings_col_nth", "settings_col_type",    "settings_col_colour",
};

QString path_text(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

// Plain text keeps a path or message with angle brackets from being read as markup, and wrapping
// keeps long paths from widening the dialog.
QLabel* plain(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

QPushButton* button(const QString& name, const QString& key, QWidget* parent) {
    auto* b = new QPushButton(lang::t(key), parent);
    b->setObjectName(name);
    // QDialog makes its push buttons automatic defaults, so without this Enter could press
    // whichever one has the focus; OK is made the default by hand.
    b->setAutoDefault(false);
    return b;
}

QIcon swatch(const QString& hex) {
    QPixmap pixmap(14, 14);
    pixmap.fill(QColor::fromString(hex));
    return QIcon(pixmap);
}

// Reads a cell without surrounding spaces. A table cell that was never given an item has a null
// pointer and counts as empty text.
std::string cell(const QTableWidget& table, int row, int column) {
    const QTableWidgetItem* item = table.item(row, column);
    return item ? item->text().trimmed().toStdString() : std::string();
}

}  // namespace

// Both paths start as the files in force, so pressing OK without choosing others keeps them.
SettingsDialog::SettingsDialog(bool lunar_shown, QWidget* parent)
    : QDialog(parent), _denom_file(denom::current_file()), _lectionary_file(lectionary::file()) {
    setObjectName(u"settings_dialog"_s);
    setWindowTitle(lang::t(u"settings_title"_s));
    setStyleSheet(theme::sheets::dialog());
    setMinimumWidth(720);
    auto* outer = new QVBoxLayout(this);
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(u"settings_tabs"_s);
    auto* general = new QWidget(tabs);
    general->setObjectName(u"settings_general"_s);
    auto* layout = new QVBoxLayout(general);
    _build_church(layout);
    _build_denom(layout);
    _build_lectionary(layout);
    _build_rest(layout);
    tabs->addTab(general, lang::t(u"settings_general"_s));
    _shared = new SharedCalendarPage(tabs);
    tabs->addTab(_shared, lang::t(u"sync_page"_s));
    outer->addWidget(tabs);
    _build_buttons(outer);
    // The check box is created by _build_rest(), so it can be set no earlier than that.
    _lunar->setChecked(lunar_shown);
}

// The dialog does not store this choice itself; the caller reads it from here.
bool SettingsDialog::lunar_shown() const { return _lunar->isChecked(); }

void SettingsDialog::_build_church(QVBoxLayout* layout) {
    layout->addWidget(plain(u"settings_church_lbl"_s, lang::t(u"settings_church"_s), this));
    _church = new QLineEdit(lang::church_name(), this);
    _church->setObjectName(u"settings_church"_s);
    _church->setMaxLength(static_cast<int>(lang::kChurchNameMax));
    layout->addWidget(_church);
}

void SettingsDialog::_build_denom(QVBoxLayout* layout) {
    _denom_path = plain(u"settings_denom_path"_s, {}, this);
    layout->addWidget(_denom_path);
    QPushButton* choose = button(u"settings_choose_denom"_s, u"settings_choose_denom"_s, this);
    layout->addWidget(choose, 0, Qt::AlignLeft);
    layout->addWidget(plain(
        u"settings_sundays_lbl"_s,
        lang::t(u"settings_sundays"_s, {{u"path"_s, path_text(preferences::user_denom_copy())}}), this));
    // The table starts without rows; _fill_sundays() adds them once the path label and the table
    // both exist.
    _sundays = new QTableWidget(0, static_cast<int>(kColumnKeys.size()), this);
    _sundays->setObjectName(u"settings_sundays"_s);
    QStringList headings;
    for (const char* key : kColumnKeys)
        headings << lang::t(QString::fromLatin1(key));
    _sundays->setHorizontalHeaderLabels(headings);
    _sundays->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    _sundays->setMinimumHeight(160);
    layout->addWidget(_sundays);
    auto* row = new QHBoxLayout;
    QPushButton* add = button(u"settings_add"_s, u"settings_add"_s, this);
    QPushButton* remove = button(u"settings_remove"_s, u"settings_remove"_s, this);
    row->addWidget(add);
    row->addWidget(remove);
    row->addStretch();
    layout->addLayout(row);
    _fill_sundays();
    connect(choose, &QPushButton::clicked, this, &SettingsDialog::_choose_denom);
    connect(add, &QPushButton::clicked, this, &SettingsDialog::_add_sunday);
    connect(remove, &QPushButton::clicked, this, &SettingsDialog::_remove_sunday);
    // Connected after the first filling. The flag decides in _apply() whether the user's own copy
    // of the file is written, so it must stand for changes by the user and not for rows loaded
    // from a file.
    connect(_sundays, &QTableWidget::itemChanged, this, [this] { _sundays_edited = true; });
}

void SettingsDialog::_build_lectionary(QVBoxLayout* layout) {
    // The label shows the path the dialog holds, which may differ from the file in force once
    // another is chosen.
    _lectionary_path =
        plain(u"settings_lectionary_path"_s,
              lang::t(u"settings_lectionary"_s, {{u"path"_s, path_text(_lectionary_file)}}), this);
    layout->addWidget(_lectionary_path);
    QPushButton* choose = button(u"settings_choose_lectionary"_s, u"settings_choose_lectionary"_s, this);
    layout->addWidget(choose, 0, Qt::AlignLeft);
    connect(choose, &QPushButton::clicked, this, &SettingsDialog::_choose_lectionary);
}

void SettingsDialog::_build_rest(QVBoxLayout* layout) {
    _lunar = new QCheckBox(lang::t(u"show_lunar"_s), this);
    _lunar->setObjectName(u"settings_lunar"_s);
    layout->addWidget(_lunar);
    layout->addWidget(plain(u"settings_colour_lbl"_s, lang::t(u"settings_colour"_s), this));
    _colour = new QComboBox(this);
    _colour->setObjectName(u"settings_colour"_s);
    // Each entry carries its hex value as data; _apply() stores that value and not the translated
    // label.
    const QString records_default = qt_text(database::kDefaultEventColor);
    _colour->addItem(swatch(records_default), records_default, records_default);
    for (const liturgical::LiturgicalColor& colour : liturgical::COLORS)
        _colour->addItem(swatch(qt_text(colour.hex)), lang::color_text(colour), qt_text(colour.hex));
    const QString chosen = preferences::default_event_colour();
    // A stored colour outside the list gets an entry of its own, with the hex value as its label.
    // Without it findData() would give -1, no entry would be selected and OK would store an empty
    // colour.
    if (_colour->findData(chosen) < 0)
        _colour->addItem(swatch(chosen), chosen, chosen);
    _colour->setCurrentIndex(_colour->findData(chosen));
    layout->addWidget(_colour, 0, Qt::AlignLeft);
}

void SettingsDialog::_build_buttons(QVBoxLayout* layout) {
    _error = plain(u"settings_error"_s, {}, this);
    _error->setStyleSheet(theme::sheets::text(theme::sheets::Text::holiday));
    // Hidden until _show_error() has something to say, so it takes no room in the layout.
    _error->hide();
    layout->addWidget(_error);
    auto* row = new QHBoxLayout;
    row->addStretch();
    QPushButton* ok = button(u"settings_ok"_s, u"settings_ok"_s, this);
    ok->setDefault(true);
    QPushButton* cancel = button(u"settings_cancel"_s, u"dlg_cancel"_s, this);
    row->addWidget(ok);
    row->addWidget(cancel);
    layout->addLayout(row);
    // Goes to the dialog's own accept(), which can refuse and leave the dialog open; cancel closes
    // it without applying anything.
    connect(ok, &QPushButton::clicked, this, &SettingsDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The special Sundays of the file in force, or of the one just chosen.
void SettingsDialog::_fill_sundays() {
    // The path comes from _denom_file but the rows come from denom::current(), so a caller showing
    // another file must have loaded it before calling.
    _denom_path->setText(lang::t(u"settings_denom"_s, {{u"path"_s, path_text(_denom_file)}}));
    // Filling the table would otherwise signal itemChanged for the new items and mark the table as
    // edited. The blocker ends with the function.
    const QSignalBlocker quiet(_sundays);
    _sundays->setRowCount(0);
    for (const denom::EditedSunday& sunday : denom::edited_sundays(denom::current())) {
        const int row = _sundays->rowCount();
        _sundays->insertRow(row);
        // This order must match the headings and the columns _apply() reads: column 3 is the
        // month, column 4 the nth, column 6 the colour key.
        const std::array<const std::string*, 7> texts{&sunday.key,      &sunday.name_ko, &sunday.name_en,
                                                      &sunday.month,    &sunday.nth,     &sunday.type,
                                                      &sunday.color_key};
        for (int column = 0; column < static_cast<int>(texts.size()); ++column)
            _sundays->setItem(row, column, new QTableWidgetItem(qt_text(*texts[column])));
    }
}

void SettingsDialog::_add_sunday() {
    const int row = _sundays->rowCount();
    _sundays->insertRow(row);
    // Key and names are left for the user to type; the other columns get a starting value to edit.
    const std::array<QString, 7> start{QString(), QString(), QString(), u"1"_s, u"1"_s, u"nth"_s, u"green"_s};
    // insertRow() creates no items, so each cell needs one before editItem() can open the first.
    for (int column = 0; column < static_cast<int>(start.size()); ++column)
        _sundays->setItem(row, column, new QTableWidgetItem(start[column]));
    _sundays_edited = true;
    _sundays->setCurrentCell(row, 0);
    _sundays->editItem(_sundays->item(row, 0));
}

void SettingsDialog::_remove_sunday() {
    const int row = _sundays->currentRow();
    // No current cell gives -1, and there is no row to remove.
    if (row < 0)
        return;
    _sundays->removeRow(row);
    // Removing a row does not signal itemChanged, so the flag is set here; otherwise the removal
    // would be lost on OK.
    _sundays_edited = true;
}

// A chosen file is read by the loader at once, its special Sundays shown; the
// configuration in force stays until the dialog is applied.
void SettingsDialog::_choose_denom() {
    const QString name = choose_file(this, FileChoice::open, lang::t(u"settings_choose_denom"_s),
                                     path_text(_denom_file), lang::t(u"settings_json_filter"_s));
    // An empty name counts as no choice and leaves everything as it was.
    if (name.isEmpty())
        return;
    // Remembered because the load below replaces the configuration that the whole program uses.
    const std::filesystem::path in_force = denom::current_file();
    try {
        denom::load(name.toStdString());  // on a refusal the configuration in force stays
        // Reached after the loader has accepted the file, so a refused one leaves the earlier
        // choice and table in place.
        _denom_file = name.toStdString();
        // The table is about to be replaced by the chosen file's rows, so earlier edits no longer
        // count.
        _sundays_edited = false;
        _fill_sundays();
        // The rows are in the table by now, so the earlier file can go back in force; loading it
        // before _fill_sundays() would show the wrong Sundays.
        denom::load(in_force);
        _error->hide();
    } catch (const std::exception& e) {
        _show_error(lang::t(u"settings_refused"_s, {{u"cause"_s, QString::fromUtf8(e.what())}}));
    }
}

void SettingsDialog::_choose_lectionary() {
    const QString name = choose_file(this, FileChoice::open, lang::t(u"settings_choose_lectionary"_s),
                                     path_text(_lectionary_file), lang::t(u"settings_json_filter"_s));
    if (name.isEmpty())
        return;
    // Just remembered here; unlike the denomination file it is not read until _apply(), so an
    // unreadable one is reported after OK.
    _lectionary_file = name.toStdString();
    _lectionary_path->setText(lang::t(u"settings_lectionary"_s, {{u"path"_s, name}}));
}

void SettingsDialog::_show_error(const QString& text) {
    _error->setText(text);
    _error->show();
}

// The shared calendar's addresses are checked (and plain http confirmed) and
// its password kept before anything is applied: a refusal changes nothing.
void SettingsDialog::accept() {
    try {
        const std::optional<sync::SyncAccount> account = _shared->checked_account();
        // Without an account the dialog stays open and nothing has been applied.
        if (!account)
            return;
        // A text that is not empty says why the password was not kept; it is shown and the
        // settings stay unapplied.
        if (const QString not_kept = _shared->keep_password(*account); !not_kept.isEmpty()) {
            _show_error(not_kept);
            return;
        }
        // A throw from here skips save(), so the shared calendar's settings are not stored when
        // the data files are refused.
        _apply();
        _shared->save(*account);
    } catch (const std::exception& e) {
        _show_error(lang::t(u"settings_refused"_s, {{u"cause"_s, QString::fromUtf8(e.what())}}));
        return;
    }
    // The base class closes the dialog with the accepted result; the refusals above return before
    // it.
    QDialog::accept();
}

// The lectionary first, as it can be put back; then the denomination file,
// whose loader leaves the configuration in force when it refuses.
void SettingsDialog::_apply() {
    const std::filesystem::path lectionary_before = lectionary::file();
    lectionary::set_file(_lectionary_file);
    try {
        // The result is dropped: the call makes the lectionary be read from the new file now, so
        // that a failure surfaces while the old path can still be restored.
        lectionary::get_all_years();
        // Edited rows are saved to the user's own copy, based on the chosen file. Without edits
        // the chosen file is loaded if it differs from the one in force; with neither, the
        // denomination data is left alone.
        if (_sundays_edited) {
            std::vector<denom::EditedSunday> rows;
            for (int row = 0; row < _sundays->rowCount(); ++row) {
                rows.push_back({cell(*_sundays, row, 0), cell(*_sundays, row, 1), cell(*_sundays, row, 2),
                                cell(*_sundays, row, 3), cell(*_sundays, row, 4), cell(*_sundays, row, 5),
                                cell(*_sundays, row, 6)});
            }
            denom::save_copy(_denom_file, preferences::user_denom_copy(), rows);
        } else if (_denom_file != denom::current_file()) {
            denom::load(_denom_file);
        }
    } catch (...) {
        // Whatever failed, the earlier lectionary path returns, and the exception goes on to
        // accept(), which shows its cause.
        lectionary::set_file(lectionary_before);
        throw;
    }
    // From here on both files have been accepted, so the stored preferences cannot name a refused
    // one.
    set_readings_unavailable(false);
    // Asks for the files in force instead of using _denom_file, as saving edits involves the
    // user's copy and not just the chosen file.
    preferences::store_data_files(denom::current_file(), lectionary::file());
    lang::store_church_name(_church->text());
    preferences::store_default_event_colour(_colour->currentData().toString());
}

}  // namespace harnoly::ui
