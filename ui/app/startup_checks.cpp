// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/app/startup_checks.hpp"

#include "core/calendar/denom.hpp"
#include "core/calendar/lectionary.hpp"
#include "core/records/backup.hpp"
#include "core/records/database.hpp"
#include "core/records/update_lock.hpp"
#include "text/data_location.hpp"
#include "text/lang.hpp"
#include "text/readings_availability.hpp"
#include "ui/app/records_opening.hpp"
#include "ui/parts/error_report.hpp"
#include "ui/parts/preferences.hpp"

#include <exception>
#include <filesystem>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

using namespace Qt::StringLiterals;

namespace harnoly::ui {
namespace {

// The cause as one line, naming `file` unless it already does.
QString cause_naming(const std::filesystem::path& file, const std::exception& error) {
    // Each line break becomes one space, so a cause of several lines still prints as one; "a\r\nb"
    // comes out with two spaces between the letters.
    QString cause = QString::fromUtf8(error.what());
    cause.replace(u'\n', u' ').replace(u'\r', u' ');
    const QString name = QString::fromStdString(file.string());
    // With /x/r.db and "disk full" this gives "/x/r.db: disk full"; a cause that already holds the
    // path is left alone, so the path isn't said twice. An empty path, as load_configuration
    // passes when the folder itself fails, adds no prefix.
    return name.isEmpty() || cause.contains(name) ? cause : name + u": "_s + cause;
}

// The line on standard error and the box carry the same words.
void report(FailedAction action, const QString& cause, const QString& advice, std::ostream& err) {
    // The box sets the advice apart with a blank line, while the printed line joins everything
    // with spaces. The action's text is left out of `detail` because report_error gets it as an
    // argument of its own.
    const QString detail = advice.isEmpty() ? cause : cause + u"\n\n"_s + advice;
    QString line = failed_action_text(action) + u' ' + cause;
    if (!advice.isEmpty())
        line += u' ' + advice;
    // Printed and flushed before the box is asked for, so the line is out even while the box waits
    // for an answer.
    err << "harnoly: " << line.toStdString() << std::endl;
    report_error(nullptr, failed_action_text(action), std::runtime_error(detail.toStdString()));
}

// Not a damaged file: nothing to move aside, only to wait for.
void report_being_updated(const std::filesystem::path& db, std::ostream& err) {
    report(FailedAction::start,
           lang::t(u"records_being_updated"_s, {{u"file"_s, QString::fromStdString(db.string())}}), {}, err);
}

// The caller doesn't sort failures by kind, so the text covers both a damaged file and a locked or
// unwritable one and leaves the user to choose by the cause shown with it.
QString records_advice(const std::filesystem::path& db) {
    const QString file = QString::fromStdString(db.string());
    const QString backups = QString::fromStdString(backup::backups_dir(db).string());
    return lang::is_en()
               ? u"If the file is damaged, move it aside (rename it) and start again with an empty one, or "
                 u"put back a copy from the backups folder "_s +
                     backups + u" under the name "_s + file +
                     u". If it is locked or its folder cannot be written, close the other program using it "
                     u"or fix the folder's permissions."_s
               : u"파일이 손상되었다면 다른 이름으로 옮겨 두고 다시 시작하거나(빈 파일로 시작합니다), 백업 폴더 "_s +
                     backups + u"의 사본을 "_s + file +
                     u" 이름으로 되돌려 놓으세요. 파일이 잠겨 있거나 폴더에 쓸 수 없다면 그 파일을 쓰는 다른 "
                     u"프로그램을 닫거나 폴더 권한을 고치세요."_s;
}

QString data_file_advice(const std::filesystem::path& file) {
    const QString name = QString::fromStdString(file.string());
    return lang::is_en()
               ? u"Fix the member named above in "_s + name +
                     u", or reinstall Harnoly to restore its data files."_s
               : name + u"에서 위에 적힌 항목을 고치거나, 하르놀리를 다시 설치해 자료 파일을 되살리세요."_s;
}

QString folder_advice() {
    return lang::is_en() ? u"Check that your home folder exists and can be written."_s
                         : u"홈 폴더가 있고 쓸 수 있는지 확인하세요."_s;
}

}  // namespace

// The order matters: setup() fixes the folder first, since the update check below asks for
// db_path(). Each return of false comes after a report, so the caller has nothing more to tell the
// user.
bool load_configuration(std::ostream& err) {
    try {
        database::setup(writable_data_dir());
    } catch (const std::exception& e) {
        report(FailedAction::start, cause_naming({}, e), folder_advice(), err);
        return false;
    }
    // A second start while the first brings the file up to date waits for nothing.
    if (database::update_lock::being_updated(database::db_path())) {
        // This catches only an update already running at this moment; one that begins later
        // reaches open_records as BeingUpdatedError and gets the same message.
        report_being_updated(database::db_path(), err);
        return false;
    }
    // The files chosen in the settings; the installed ones when none is, or when a chosen one fails.
    if (const auto lectionary_file = preferences::lectionary_file())
        lectionary::set_file(*lectionary_file);
    // A chosen file that fails costs only a line on `err`, with no box, and control falls through
    // to the installed file below. The early return keeps a good choice from being replaced by
    // that second load.
    if (const auto chosen = preferences::denom_file()) {
        try {
            denom::load(*chosen);
            return true;
        } catch (const std::exception& e) {
            err << "harnoly: " << e.what() << "; the installed denomination file is used\n";
        }
    }
    try {
        denom::load();
    } catch (const std::exception& e) {
        // Asked for after the failed load, so that the cause and the advice both name the same
        // file.
        const std::filesystem::path file = denom::current_file();
        report(FailedAction::start, cause_naming(file, e), data_file_advice(file), err);
        return false;
    }
    return true;
}

// Call it after load_configuration has succeeded, since the path comes from what setup() fixed
// there.
std::optional<database::OpenResult> open_records(std::ostream& err) {
    const std::filesystem::path& db = database::db_path();
    try {
        // The opening runs on a worker thread, but its exception is rethrown here on the calling
        // thread, so the handlers below can open message boxes.
        database::OpenResult opened = open_showing_progress();
        if (!opened.notice.empty())
            err << "harnoly: " << opened.notice << std::endl;
        // A notice alone is only printed; the box is kept for the case where something was removed
        // from the file. Either way the opened result is returned.
        if (!opened.removed.empty())
            report_error(nullptr, lang::t(u"records_cleaned"_s), std::runtime_error(opened.notice));
        return opened;
    } catch (const database::BeingUpdatedError&) {
        // Handlers are tried in order, so a busy file is taken here and never gets the advice
        // about damaged files that the general handler adds.
        report_being_updated(db, err);
    } catch (const std::exception& e) {
        report(FailedAction::start, cause_naming(db, e), records_advice(db), err);
    }
    return std::nullopt;
}

void check_readings(std::ostream& err) {
    // Cleared first, so a denomination that doesn't use the lectionary leaves no mark from an
    // earlier call. The denomination must be loaded by now, as the next test reads it.
    set_readings_unavailable(false);
    if (!denom::current().use_rcl)
        return;
    try {
        // The years themselves are not used: the call is made for the exception it throws when the
        // lectionary can't be read.
        lectionary::get_all_years();
    } catch (const std::exception& e) {
        // Marked before the report, so the readings already count as unavailable while the box is
        // open. Nothing is returned or rethrown, and the start goes on.
        set_readings_unavailable(true);
        const std::filesystem::path file = lectionary::file();
        report(FailedAction::read_readings, cause_naming(file, e), data_file_advice(file), err);
    }
}

// No file is tied to this failure, so the advice stays empty and the box holds just the cause.
void report_start_failure(const char* cause, std::ostream& err) {
    report(FailedAction::start, QString::fromUtf8(cause), {}, err);
}

}  // namespace harnoly::ui
