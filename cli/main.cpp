// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "cli/cli.hpp"

#include <iostream>

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    return harnoly::cli::run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
