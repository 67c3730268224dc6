// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/parts/error_report.hpp"

#include "ui/parts/quit_request.hpp"

#include <QMessageBox>

#include <iostream>
#include <utility>

namespace harnoly::ui {
namespace {

void show_message_box(QWidget* parent, const QString& action, const QString& detail) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Harnoly"), action + QStringLiteral("\n\n") + detail,
                    QMessageBox::Ok, parent);
    // The detail comes from files and the database: never interpret it as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

ErrorReporter& reporter() {
    static ErrorReporter current;
    return current;
}

}  // namespace

void report_error(QWidget* parent, const QString& action, const std::exception& error) {
    const QString detail = QString::fromUtf8(error.what());
    if (quit::requested() && !reporter()) {
        // The program is ending: a box would hold it up with nobody to read it.
        std::cerr << "harnoly: " << action.toStdString() << ' ' << detail.toStdString() << std::endl;
        return;
    }
    if (reporter()) {
        reporter()(parent, action, detail);
    } else {
        show_message_box(parent, action, detail);
    }
}

ErrorReporter set_error_reporter(ErrorReporter replacement) {
    return std::exchange(reporter(), std::move(replacement));
}

}  // namespace harnoly::ui
