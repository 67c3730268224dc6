// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The program's own start-up, ending at the first paint of the main window.
// With --count-styles it prints how many widgets carry a style sheet.
#include "bench/startup/first_paint.hpp"
#include "ui/app/app_main.hpp"

#include <QMainWindow>
#include <QWidget>

#include <cstring>
#include <iostream>

int main(int argc, char** argv) {
    const bool count_styles = argc > 1 && std::strcmp(argv[1], "--count-styles") == 0;
    return harnoly::ui::run_app(argc, argv, [count_styles](QMainWindow& window) {
        if (count_styles) {
            int styled = 0;
            for (auto* w : window.findChildren<QWidget*>())
                styled += w->styleSheet().isEmpty() ? 0 : 1;
            std::cout << styled << '\n';
        }
        new QuitAfterFirstPaint(&window);
    });
}
