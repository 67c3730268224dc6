// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/parts/preferences.hpp"

#include "core/records/database.hpp"
#include "core/records/events.hpp"
#include "palette/theme.hpp"
#include "text/lang.hpp"
#include "text/qt_text.hpp"

#include <QColor>
#include <QSettings>
#include <QString>

using namespace Qt::StringLiterals;

namespace harnoly::ui::preferences {
namespace {

// These keys name values already stored on users' machines: after a rename the old value is no
// longer found and the default takes its place.
const QString kLanguage = u"language"_s;
const QString kTheme = u"theme"_s;
const QString kGeometry = u"window/geometry"_s;
const QString kSplitter = u"window/splitter"_s;
const QString kLunarShown = u"grid/lunar_shown"_s;
const QString kChosenView = u"window/view"_s;
const QString kDenomFile = u"files/denom"_s;
const QString kLectionaryFile = u"files/lectionary"_s;
const QString kEventColour = u"events/default_colour"_s;

// A missing key and a stored empty text both come back as no path, so callers have one case to
// handle.
std::optional<std::filesystem::path> stored_path(const QString& key) {
    const QString path = QSettings().value(key).toString();
    if (path.isEmpty())
        return std::nullopt;
    return std::filesystem::path(path.toStdString());
}

}  // namespace

void apply_switches() {
    const QSettings settings;
    const QString language = settings.value(kLanguage).toString();
    // `toggle()` takes no target, so it runs only when the stored value is one of the two known
    // ones and differs from the current one. With "en" stored and "ko" current it runs once; a
    // stored "fr" must not flip anything.
    if ((language == u"ko"_s || language == u"en"_s) && language != lang::current())
        lang::toggle();
    const QString mode = settings.value(kTheme).toString();
    if ((mode == theme::LIGHT || mode == theme::DARK) && mode != theme::current())
        theme::toggle();
}

void store_switches() {
    QSettings settings;
    settings.setValue(kLanguage, lang::current());
    settings.setValue(kTheme, theme::current());
}

// Empty when nothing was stored yet, as on a first run; the same holds for the splitter state.
QByteArray window_geometry() { return QSettings().value(kGeometry).toByteArray(); }

QByteArray splitter_state() { return QSettings().value(kSplitter).toByteArray(); }

void store_layout(const QByteArray& geometry, const QByteArray& splitter) {
    QSettings settings;
    settings.setValue(kGeometry, geometry);
    settings.setValue(kSplitter, splitter);
}

// The default of true counts only while the key is missing; a stored false is kept.
bool lunar_shown() { return QSettings().value(kLunarShown, true).toBool(); }

void store_lunar_shown(bool shown) { QSettings().setValue(kLunarShown, shown); }

// The stored text is handed back without a check that it names a view.
QString chosen_view() { return QSettings().value(kChosenView, u"month"_s).toString(); }

void store_chosen_view(const QString& key) { QSettings().setValue(kChosenView, key); }

std::optional<std::filesystem::path> denom_file() { return stored_path(kDenomFile); }

std::optional<std::filesystem::path> lectionary_file() { return stored_path(kLectionaryFile); }

// An empty path is stored as empty text, which `stored_path` reads as none; that is how a chosen
// file is dropped again.
void store_data_files(const std::filesystem::path& denom, const std::filesystem::path& lectionary) {
    QSettings settings;
    settings.setValue(kDenomFile, QString::fromStdString(denom.string()));
    settings.setValue(kLectionaryFile, QString::fromStdString(lectionary.string()));
}

QString default_event_colour() {
    // Missing or unreadable text gives an invalid colour and so the records' default. A valid one
    // is brought to a single spelling: "#abc" becomes "#AABBCC".
    const QColor stored = QColor::fromString(QSettings().value(kEventColour).toString());
    return stored.isValid() ? stored.name().toUpper() : qt_text(database::kDefaultEventColor);
}

void store_default_event_colour(const QString& hex) { QSettings().setValue(kEventColour, hex); }

// Only builds the name, next to wherever the database lies now; nothing is created or checked.
std::filesystem::path user_denom_copy() { return database::db_path().parent_path() / "denom.user.json"; }

}  // namespace harnoly::ui::preferences
