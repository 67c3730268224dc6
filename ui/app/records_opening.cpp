// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/app/records_opening.hpp"

#include "ui/app/update_progress_dialog.hpp"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <exception>
#include <limits>
#include <optional>
#include <thread>

namespace harnoly::ui {
namespace {

// Reports closer together than this are dropped, except the last.
constexpr std::chrono::milliseconds kReportGap{30};

// The loop's status when the worker ended it; any other came from
// QCoreApplication::exit (a quit signal), which the main loop must see too.
constexpr int kOpened = std::numeric_limits<int>::min();

}  // namespace

database::OpenResult open_showing_progress(std::chrono::milliseconds show_after) {
    UpdateProgressDialog dialog(database::db_path());
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    std::optional<database::OpenResult> opened;
    std::exception_ptr failure;
    // Runs on the worker: hands each report to the dialog on this thread.
    auto post = [&dialog, &clock, show_after, last = std::chrono::steady_clock::time_point{}](
                    const database::UpdateProgress& progress) mutable {
        const auto now = std::chrono::steady_clock::now();
        if (progress.fraction < 1 && now - last < kReportGap)
            return;
        last = now;
        QMetaObject::invokeMethod(
            &dialog,
            [&dialog, &clock, show_after, progress] {
                dialog.show_progress(progress);
                if (!dialog.isVisible() && clock.elapsed() >= show_after.count())
                    dialog.show();
            },
            Qt::QueuedConnection);
    };
    std::thread worker([&] {
        try {
            opened = database::init_db(post);
        } catch (...) {
            failure = std::current_exception();
        }
        QMetaObject::invokeMethod(
            &loop, [&loop] { loop.exit(kOpened); }, Qt::QueuedConnection);
    });
    const int status = loop.exec();
    worker.join();
    dialog.hide();
    if (status != kOpened)
        QMetaObject::invokeMethod(
            qApp, [status] { QCoreApplication::exit(status); }, Qt::QueuedConnection);
    if (failure)
        std::rethrow_exception(failure);
    return *opened;
}

}  // namespace harnoly::ui
