// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// What both screenshot renderers set up the same way: a records file of
// their own, the pictures' font, a fixed today, and the grab once a
// relayout has settled.
#pragma once

#include "core/calendar/denom.hpp"
#include "core/records/database.hpp"
#include "text/today.hpp"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>

#include <iostream>

namespace harnoly::tools {

// Set up inside a running QApplication; the records go with the object.
class ScreenshotSession {
public:
    explicit ScreenshotSession(Date today) {
        // Neither the user's stored window size nor language may leak into the pictures.
        QStandardPaths::setTestModeEnabled(true);
        QApplication::setFont(QFont(QStringLiteral("맑은 고딕"), 10));
        database::setup(db_dir_.path().toStdString());
        denom::load();
        database::init_db();
        ui::set_fixed_today(today);
    }

private:
    QTemporaryDir db_dir_;
};

// Writes `widget` as `name` in `dir`. A switch's relayout posts more layout
// requests while the first are handled (word-wrapped labels ask for their
// height again): one pass can leave the panel half laid out.
inline bool save_grab(QWidget& widget, const QString& dir, const char* name) {
    for (int pass = 0; pass < 3; ++pass)
        QApplication::processEvents();
    const QString file = QDir(dir).filePath(QString::fromLatin1(name));
    if (!widget.grab().save(file)) {
        std::cerr << "cannot write " << file.toStdString() << '\n';
        return false;
    }
    std::cout << file.toStdString() << '\n';
    return true;
}

}  // namespace harnoly::tools
