// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Harnoly: the church-year calendar. Help and version are answered before
// anything starts, so they work without a display or a database.
#include "ui/app/app_main.hpp"
#include "ui/app/app_options.hpp"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (const auto status =
            harnoly::ui::answer_info_option(std::vector<std::string>(argv + 1, argv + argc), std::cout)) {
        return *status;
    }
    return harnoly::ui::run_app(argc, argv);
}
