// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/parts/preferences.hpp"

#include "palette/theme.hpp"
#include "text/lang.hpp"

#include <QSettings>
#include <QString>

using namespace Qt::StringLiterals;

namespace harnoly::ui::preferences {
namespace {

// Keeps the window's choices in QSettings, each under one of these fixed keys that its reader and
// writer share. Renaming a key makes the value already stored under the old name unreachable, so
// the reader falls back to its default.
const QString kLanguage = u"language"_s;
const QString kTheme = u"theme"_s;
const QString kGeometry = u"window/geometry"_s;
const QString kSplitter = u"window/splitter"_s;
const QString kLunarShown = u"grid/lunar_shown"_s;

}  // namespace

void apply_switches() {
    const QSettings settings;
    const QString language = settings.value(kLanguage).toString();
    // toggle() takes no target, so it may run only when the stored value is a known one and
    // differs: with "ko" stored and "ko" current, it would switch away.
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

// Empty when nothing was stored yet.
QByteArray window_geometry() { return QSettings().value(kGeometry).toByteArray(); }

QByteArray splitter_state() { return QSettings().value(kSplitter).toByteArray(); }

void store_layout(const QByteArray& geometry, const QByteArray& splitter) {
    QSettings settings;
    settings.setValue(kGeometry, geometry);
    settings.setValue(kSplitter, splitter);
}

// The default of true applies only while the key is missing; a stored false is kept.
bool lunar_shown() { return QSettings().value(kLunarShown, true).toBool(); }

void store_lunar_shown(bool shown) { QSettings().setValue(kLunarShown, shown); }

}  // namespace harnoly::ui::preferences
