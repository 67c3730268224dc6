// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The floor for start-up: a bare Qt main window of the program's size with
// 42 cells of three labels and as many style sheets as the real window,
// ending at its first paint. With "hangul", each cell also shows a bold
// number and a Korean name, as the calendar does, so Hangul fonts load too.
// With "app-sheet" it also installs the program's application-wide sheet.
// Usage: floor_probe STYLE_SHEETS [hangul] [app-sheet]
#include "bench/startup/first_paint.hpp"
#include "palette/theme.hpp"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QVBoxLayout>

#include <cstdlib>
#include <cstring>
#include <vector>

int main(int argc, char** argv) {
    const int style_sheets = argc > 1 ? std::atoi(argv[1]) : 0;
    bool hangul = false;
    bool app_sheet = false;
    for (int i = 2; i < argc; ++i) {
        hangul = hangul || std::strcmp(argv[i], "hangul") == 0;
        app_sheet = app_sheet || std::strcmp(argv[i], "app-sheet") == 0;
    }
    QApplication app(argc, argv);
    if (app_sheet)
        app.setStyleSheet(harnoly::theme::global_qss());
    QMainWindow window;
    window.resize(1680, 1000);
    auto* central = new QWidget;
    auto* grid = new QGridLayout(central);
    std::vector<QWidget*> styled;
    for (int i = 0; i < 42; ++i) {
        auto* cell = new QWidget;
        auto* layout = new QVBoxLayout(cell);
        styled.push_back(cell);
        for (int j = 0; j < 3; ++j) {
            auto* label =
                new QLabel(hangul && j == 1 ? QStringLiteral("부활절 후 2주일") : QString::number(i + 1));
            if (hangul && j == 0) {
                QFont font = label->font();
                font.setPointSize(15);
                font.setBold(true);
                label->setFont(font);
            }
            layout->addWidget(label);
            styled.push_back(label);
        }
        grid->addWidget(cell, i / 7, i % 7);
    }
    for (int i = 0; i < style_sheets; ++i) {
        auto* w = i < static_cast<int>(styled.size()) ? styled[i] : new QLabel(central);
        w->setStyleSheet(
            QStringLiteral("QWidget { background: rgba(46,125,50,%1); color: #333333; }").arg(i % 255));
    }
    window.setCentralWidget(central);
    window.show();
    new QuitAfterFirstPaint(&window);
    return QApplication::exec();
}
