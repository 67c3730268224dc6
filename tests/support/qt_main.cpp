// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Test entry for widget suites: GoogleTest inside a QApplication.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Widget suites never need a screen; without this, listing the tests
    // (as CTest does before running them) fails on a machine without one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
