// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "text/data_location.hpp"

#include "core/system/paths.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <stdexcept>

namespace harnoly::ui {

// Gives Qt the application's identity and resolves the folder for the records; in an installed
// build the second depends on the first, because QStandardPaths builds the AppDataLocation path
// from these names.
void set_application_names() {
    QCoreApplication::setApplicationName(QStringLiteral("Harnoly"));
    QCoreApplication::setOrganizationName(QStringLiteral("Veskara Calendar"));
}

std::filesystem::path writable_data_dir() {
    if (!paths::is_installed()) {
        // Tests that run the program keep their records out of the source tree.
        const QString test_dir = qEnvironmentVariable("HARNOLY_TEST_RECORDS_DIR");
        // The folder is returned as named and not created here; only the installed branch creates
        // its own.
        return test_dir.isEmpty() ? paths::source_data_dir() : std::filesystem::path(test_dir.toStdString());
    }
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty())
        throw std::runtime_error("no per-user application-data folder is known");
    // mkpath also succeeds when the folder already exists, so later starts pass.
    if (!QDir().mkpath(folder)) {
        throw std::runtime_error("cannot create the application-data folder " + folder.toStdString());
    }
    return std::filesystem::path(folder.toStdString());
}

}  // namespace harnoly::ui
