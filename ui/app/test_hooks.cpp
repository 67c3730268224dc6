// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/app/test_hooks.hpp"

#include "core/calendar/lectionary.hpp"
#include "core/records/database.hpp"
#include "core/system/paths.hpp"
#include "text/today.hpp"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFile>
#include <QMainWindow>
#include <QTimer>

#include <SQLiteCpp/SQLiteCpp.h>

#include <memory>

namespace harnoly::ui::test_hooks {
namespace {

// Only the presence of the variable counts, not its value: HARNOLY_TEST_LOCK_RECORDS=0 takes the
// lock just as 1 does.
bool hook_set(const char* name) { return !paths::is_installed() && qEnvironmentVariableIsSet(name); }

// Installed on the application object, the filter sees the events of other objects too, so dialogs
// opened deep inside nested event loops are logged without their code knowing.
class DialogLog : public QObject {
public:
    DialogLog(const QString& file, QObject* parent) : QObject(parent), _file(file) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The file is opened last, only for a dialog being shown, and closed after each name, so a
        // test can read the line while the dialog is still up. If it can't be opened, that name is
        // skipped.
        if (event->type() == QEvent::Show && qobject_cast<QDialog*>(watched) != nullptr &&
            _file.open(QIODevice::Append | QIODevice::Text)) {
            _file.write(watched->metaObject()->className());
            _file.write("\n");
            _file.close();
        }
        // The event is passed on, not swallowed, so logging doesn't change how the dialog appears.
        return QObject::eventFilter(watched, event);
    }

private:
    QFile _file;
};

void hold_records_lock() {
    // Kept for the program's life, as another program holding the file would.
    static std::unique_ptr<SQLite::Database> holder;
    holder = std::make_unique<SQLite::Database>(database::db_path(), SQLite::OPEN_READWRITE);
    // No commit or rollback follows, and the static holder keeps the connection open, so the lock
    // outlasts this call.
    holder->exec("BEGIN EXCLUSIVE");
}

// "close" is taken before the search for an action; a name that matches no action does nothing.
void trigger(QMainWindow& window, const QString& name) {
    if (name == QStringLiteral("close")) {
        window.close();
    } else if (auto* action = window.findChild<QAction*>(name)) {
        action->trigger();
    }
}

}  // namespace

void before_start() {
    if (hook_set("HARNOLY_TEST_LECTIONARY"))
        lectionary::set_file(qEnvironmentVariable("HARNOLY_TEST_LECTIONARY").toStdString());
    if (hook_set("HARNOLY_TEST_DIALOG_LOG"))
        qApp->installEventFilter(new DialogLog(qEnvironmentVariable("HARNOLY_TEST_DIALOG_LOG"), qApp));
}

void after_shown(QMainWindow& window) {
    // Stored at once, while the lock below is only queued, so with both hooks set this write still
    // gets through.
    if (hook_set("HARNOLY_TEST_STORED_NOTE"))
        database::save_note(today(), qEnvironmentVariable("HARNOLY_TEST_STORED_NOTE").toStdString());
    // Queued after the daily copy and the drafts' offer, so those see the file free.
    if (hook_set("HARNOLY_TEST_LOCK_RECORDS"))
        QTimer::singleShot(0, &window, hold_records_lock);
    if (hook_set("HARNOLY_TEST_ACTION")) {
        const QString name = qEnvironmentVariable("HARNOLY_TEST_ACTION");
        // Queued after the lock, so the action meets a locked file when both are set. The name is
        // copied because the local is gone when the timer fires.
        QTimer::singleShot(0, &window, [&window, name] { trigger(window, name); });
    }
}

}  // namespace harnoly::ui::test_hooks
