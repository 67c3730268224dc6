// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// What the screenshot renderers share: a records file of their own, the
// pictures' font, a fixed today, the program's frame (its usage line, the
// output folder, the error it stops on), the grab once a relayout has
// settled, and a view taken in both languages and both themes.
#pragma once

#include "core/calendar/denom.hpp"
#include "core/records/database.hpp"
#include "palette/theme.hpp"
#include "text/lang.hpp"
#include "text/today.hpp"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>

#include <exception>
#include <functional>
#include <iostream>
#include <string>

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

// Shows the main window at the README's size, in Korean and light: it took
// the switches an earlier run stored.
inline void show_korean_light(QWidget& window) {
    if (lang::is_en())
        lang::toggle();
    if (theme::is_dark())
        theme::toggle();
    window.resize(1680, 1000);
    window.show();
}

// Writes `widget` four times as `stem`-LANGUAGE-THEME.png: as it is, with
// the theme switched, then the language, then the theme back. It is left
// in the other language.
inline bool save_in_four(QWidget& widget, const QString& dir, const std::string& stem) {
    bool ok = true;
    const auto save = [&] {
        const std::string name =
            stem + (lang::is_en() ? "-en" : "-ko") + (theme::is_dark() ? "-dark" : "-light") + ".png";
        ok = save_grab(widget, dir, name.c_str()) && ok;
    };
    save();
    theme::toggle();
    save();
    lang::toggle();
    save();
    theme::toggle();
    save();
    return ok;
}

// The frame of a renderer called `program` with one argument, the output
// folder: `render` runs inside a QApplication and a session showing
// `today`, and says whether every picture was written. Returns the exit code.
inline int run_renderer(int argc, char** argv, const char* program, Date today,
                        const std::function<bool(const QString& out)>& render) {
    if (argc != 2) {
        std::cerr << "usage: " << program << " OUTPUT_DIR\n";
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    try {
        QApplication app(argc, argv);
        const ScreenshotSession session(today);
        QDir().mkpath(out);
        return render(out) ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << program << ": " << e.what() << '\n';
        return 1;
    }
}

}  // namespace harnoly::tools
