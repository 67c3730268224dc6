// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/window/file_menu.hpp"

#include "core/calendar/denom.hpp"
#include "core/exchange/ics_export.hpp"
#include "core/exchange/ics_import.hpp"
#include "core/exchange/writings_export.hpp"
#include "core/records/backup.hpp"
#include "core/records/database.hpp"
#include "core/records/restore.hpp"
#include "core/system/file_write.hpp"
#include "core/system/output_file.hpp"
#include "core/system/system_time_zone.hpp"
#include "print/church_year_rows.hpp"
#include "text/church_name.hpp"
#include "text/lang.hpp"
#include "ui/dialogs/bulletin_dialog.hpp"
#include "ui/dialogs/calendar_export_dialog.hpp"
#include "ui/dialogs/notes_export_dialog.hpp"
#include "ui/dialogs/sheet_choice_dialog.hpp"
#include "ui/dialogs/sheet_printing.hpp"
#include "ui/parts/ask.hpp"
#include "ui/parts/error_report.hpp"
#include "ui/parts/file_chooser.hpp"
#include "ui/parts/output_choice.hpp"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrintPreviewDialog>

#include <filesystem>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace harnoly::ui {
namespace {

// Runs the commands of the File menu: calendar and notes export, calendar import, printing,
// preview and PDF, backup and restore. A command asks for what it needs and ends quietly when the
// user cancels; its work runs inside report_failure, so that a throw reaches the user as a
// message. The window supplies the dates, stores typed text and shows the closing messages. Import
// and restore change the records under the window, so they reload it afterwards, as a separate
// step with its own failure message.
QString shown_name(const std::filesystem::path& path) {
    return QDir::toNativeSeparators(QFile::decodeName(path.string().c_str()));
}

QString key_text(Date d) { return QString::fromStdString(date::date_key(d)); }

// "3 … were not exported: 2026-02-30, x" with the keys already escaped; a
// longer list than the export keeps ends in "…".
QString skipped_text(std::size_t count, const std::vector<std::string>& keys) {
    QStringList shown;
    for (const std::string& key : keys)
        shown << QString::fromStdString(key);
    // The count can be larger than the list: 12 skipped with 10 keys kept shows the ten and then
    // the mark.
    if (count > keys.size())
        shown << u"…"_s;
    return lang::t(u"notes_skipped"_s, {{u"n"_s, QString::number(count)}, {u"keys"_s, shown.join(u", "_s)}});
}

}  // namespace

// Entries appear in the order they are added here. Each goes through _add, which also keeps its
// text key for relabel(); an action added past it would keep its old language.
FileMenu::FileMenu(QWidget* parent, Window window)
    : QMenu(lang::t(u"menu_file"_s), parent), _window(std::move(window)) {
    setObjectName(u"file_menu"_s);
    _add("act_export_ics", &FileMenu::export_calendar)->setObjectName(u"export_ics_action"_s);
    _add("act_export_notes", &FileMenu::export_notes)->setObjectName(u"export_notes_action"_s);
    _add("act_import_ics", &FileMenu::import_calendar)->setObjectName(u"import_ics_action"_s);
    addSeparator();
    QAction* print = _add("act_print", &FileMenu::print_sheet);
    print->setObjectName(u"print_action"_s);
    print->setShortcut(QKeySequence::Print);
    _add("act_preview", &FileMenu::preview_sheet)->setObjectName(u"preview_action"_s);
    _add("act_save_pdf", &FileMenu::save_pdf)->setObjectName(u"save_pdf_action"_s);
    _add("act_bulletin", &FileMenu::print_bulletin)->setObjectName(u"bulletin_action"_s);
    addSeparator();
    _add("act_backup", &FileMenu::back_up)->setObjectName(u"backup_action"_s);
    _add("act_restore", &FileMenu::restore_backup)->setObjectName(u"restore_action"_s);
    addSeparator();
    QAction* quit_action = _add("act_quit", &FileMenu::quit);
    quit_action->setObjectName(u"quit_action"_s);
    quit_action->setShortcut(
        QKeySequence(Qt::CTRL | Qt::Key_Q));  // QKeySequence::Quit is empty on some desktops
}

// Closes the window as its close button does: typed text is saved first.
void FileMenu::quit() {
    // The parent may be a widget inside the window, so the close goes to its top-level window.
    // Without a parent nothing happens.
    if (QWidget* parent = parentWidget())
        parent->window()->close();
}

// Makes the entry, wires it to the command and returns it for an object name or a shortcut. The
// key is kept beside the action, since the translated text alone could not be looked up again in
// another language.
QAction* FileMenu::_add(const char* key, void (FileMenu::*command)()) {
    QAction* action = addAction(lang::t(QString::fromLatin1(key)));
    connect(action, &QAction::triggered, this, command);
    _actions.emplace_back(action, key);
    return action;
}

// Looks each text up again by its key; the actions, their shortcuts and their connections stay as
// they are.
void FileMenu::relabel() {
    setTitle(lang::t(u"menu_file"_s));
    for (const auto& [action, key] : _actions)
        action->setText(lang::t(QString::fromLatin1(key)));
}

// Asks for the range and contents first and for the file second, so the suggested name can carry
// the chosen dates. Cancelling either one returns before anything is written.
void FileMenu::export_calendar() {
    QWidget* parent = parentWidget();
    report_failure(parent, FailedAction::export_calendar, [&] {
        // The dialog opens on the church year that holds the current date, whichever month is on
        // screen.
        const print::ChurchYearSpan span =
            print::church_year_span(print::church_year_of(_window.current_date()));
        CalendarExportDialog dialog(span.first, span.last, parent);
        dialog.setObjectName(u"calendar_export_dialog"_s);
        if (dialog.exec() != QDialog::Accepted)
            return;
        const QString name =
            choose_output(parent, lang::t(u"ics_title"_s),
                          u"harnoly-"_s + key_text(dialog.from()) + u'-' + key_text(dialog.to()) + u".ics"_s,
                          lang::t(u"ics_filter"_s), u"ics"_s);
        if (name.isEmpty())
            return;
        // Filled inside the writer callback and read after it, so it has to live outside.
        ics::ExportReport report;
        file_write::write_streamed(to_path(name), [&](std::ostream& out) {
            report = ics::write_calendar(out, dialog.from(), dialog.to(), dialog.language(),
                                         ics::Contents{.church_year = dialog.church_year(),
                                                       .readings = denom::current().use_rcl,
                                                       .events = dialog.events(),
                                                       .time_zone = {},
                                                       .calendar_name = lang::church_name().toStdString()});
        });
        if (!report.dropped_nul.empty())
            ask(parent, QString::fromStdString(report.dropped_nul.front()), {lang::t(u"ok_btn"_s)});
        _window.tell(lang::t(u"done_ics"_s, {{u"file"_s, QDir::toNativeSeparators(name)}}));
    });
}

void FileMenu::export_notes() {
    QWidget* parent = parentWidget();
    report_failure(parent, FailedAction::export_notes, [&] {
        // The suggested range is the calendar year of the current date: on 10 May 2026 it runs
        // from 1 January to 31 December 2026.
        const int year = date::year_of(_window.current_date());
        NotesExportDialog dialog(date::make(year, 1, 1), date::make(year, 12, 31), parent);
        dialog.setObjectName(u"notes_export_dialog"_s);
        if (dialog.exec() != QDialog::Accepted)
            return;
        // What is being typed belongs in the export.
        _window.save_edits();
        // The folder comes from the dialog, so no file name is asked for here.
        const auto exported = writings_export::export_months(
            dialog.from(), dialog.to(), dialog.folder(), lang::is_en() ? names::Lang::en : names::Lang::ko,
            denom::current().use_rcl);
        QString done = lang::t(u"done_notes"_s, {{u"n"_s, static_cast<int>(exported.files.size())},
                                                 {u"dir"_s, shown_name(dialog.folder())}});
        // Skipped entries do not fail the export; they are added to the closing message with their
        // keys.
        if (exported.skipped > 0)
            done += u' ' + skipped_text(exported.skipped, exported.skipped_keys);
        _window.tell(done);
    });
}

namespace {

// The sheet the user picks, starting on the month on screen.
std::optional<SheetChoice> choose_sheet(QWidget* parent, Date shown, Date current) {
    // The month comes from the screen but the church year from the current date, so the two can
    // lie apart when the user has paged away.
    SheetChoiceDialog dialog(date::year_of(shown), date::month_of(shown), print::church_year_of(current),
                             parent);
    dialog.setObjectName(u"sheet_choice_dialog"_s);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}

}  // namespace

void FileMenu::print_sheet() {
    QWidget* parent = parentWidget();
    report_failure(parent, FailedAction::print_sheet, [&] {
        // The qualified call below is needed: inside this method the bare name would find the
        // member, which takes no arguments.
        if (const auto choice = choose_sheet(parent, _window.shown_month(), _window.current_date()))
            ui::print_sheet(parent, *choice);
    });
}

void FileMenu::preview_sheet() {
    QWidget* parent = parentWidget();
    report_failure(parent, FailedAction::preview_sheet, [&] {
        if (const auto choice = choose_sheet(parent, _window.shown_month(), _window.current_date())) {
            // Held by a unique_ptr, so the preview is deleted when this block ends, also after a
            // throw, instead of living on as long as its parent.
            const std::unique_ptr<QPrintPreviewDialog> preview(make_preview(parent, *choice));
            preview->exec();
        }
    });
}

// Chooses the sheet before the file, because the suggested name depends on it.
void FileMenu::save_pdf() {
    QWidget* parent = parentWidget();
    report_failure(parent, FailedAction::save_pdf, [&] {
        const auto choice = choose_sheet(parent, _window.shown_month(), _window.current_date());
        if (!choice)
            return;
        // The month is padded to two digits so that names sort by date: March 2026 gives
        // harnoly-2026-03.pdf, while a church year gives harnoly-church-year-2026.pdf.
        const QString file_name = choice->kind == SheetChoice::Kind::month
                                      ? u"harnoly-%1-%2.pdf"_s.arg(choice->year, 4, 10, QChar(u'0'))
                                            .arg(choice->month, 2, 10, QChar(u'0'))
                                      : u"harnoly-church-year-%1.pdf"_s.arg(choice->year);
        const QString name =
            choose_output(parent, lang::t(u"act_save_pdf"_s), file_name, lang::t(u"pdf_filter"_s), u"pdf"_s);
        if (name.isEmpty())
            return;
        save_sheet_pdf(to_path(name), *choice);
        _window.tell(lang::t(u"done_pdf"_s, {{u"file"_s, QDir::toNativeSeparators(name)}}));
    });
}

// One dialog serves print, preview and PDF. The typed text is stored before it opens, so it stays
// stored when the dialog is cancelled. A failure in any of the three is reported as one of
// printing.
void FileMenu::print_bulletin() {
    QWidget* parent = parentWidget();
    report_failure(parent, FailedAction::print_sheet, [&] {
        // The announcements being typed belong on the bulletin.
        _window.save_edits();
        BulletinDialog dialog(_window.current_date(), parent);
        dialog.setObjectName(u"bulletin_dialog"_s);
        if (dialog.exec() != QDialog::Accepted)
            return;
        _send_bulletin(dialog.output(), dialog.choice());
    });
}

// Print and preview finish inside the switch; PDF leaves it and goes on to ask for a file.
// Failures are not caught here but go up to report_failure in print_bulletin().
void FileMenu::_send_bulletin(BulletinDialog::Output output, const SheetChoice& choice) {
    QWidget* parent = parentWidget();
    switch (output) {
        case BulletinDialog::Output::print:
            ui::print_sheet(parent, choice);
            return;
        case BulletinDialog::Output::preview: {
            const std::unique_ptr<QPrintPreviewDialog> preview(make_preview(parent, choice));
            preview->exec();
            return;
        }
        case BulletinDialog::Output::pdf:
            break;
    }
    const QString name = choose_output(parent, lang::t(u"act_save_pdf"_s),
                                       u"harnoly-bulletin-"_s + key_text(choice.sunday) + u".pdf"_s,
                                       lang::t(u"pdf_filter"_s), u"pdf"_s);
    if (name.isEmpty())
        return;
    // The result tells whether the bulletin was cut, and the closing message then says so. The
    // file is written either way.
    const bool cut = save_sheet_pdf(to_path(name), choice);
    const QString done = lang::t(u"done_bulletin"_s, {{u"file"_s, QDir::toNativeSeparators(name)}});
    _window.tell(cut ? done + u' ' + lang::t(u"bulletin_cut"_s) : done);
}

// The file is chosen before the typed text is stored, so cancelling leaves the records untouched.
// The text must be stored before the copy is made, or the backup would lack it.
void FileMenu::back_up() {
    QWidget* parent = parentWidget();
    report_failure(parent, FailedAction::backup_now, [&] {
        const QString name = choose_output(parent, lang::t(u"act_backup"_s),
                                           u"harnoly-backup-"_s + key_text(_window.current_date()) + u".db"_s,
                                           lang::t(u"backup_filter"_s), u"db"_s);
        if (name.isEmpty())
            return;
        // The copy holds what is on screen, typed text included.
        _window.save_edits();
        // A file at that name was agreed to be replaced when it was chosen.
        backup::copy_database(database::db_path(), to_path(name), file_write::Existing::replace);
        _window.tell(lang::t(u"done_backup"_s, {{u"file"_s, QDir::toNativeSeparators(name)}}));
    });
}

// The order matters: the file is checked, the user agrees, typed text is stored, and only then are
// the records replaced. Leaving at an earlier step changes nothing.
void FileMenu::restore_backup() {
    QWidget* parent = parentWidget();
    // Lives outside the guarded block so that the reload after it knows whether the records were
    // replaced.
    bool replaced = false;
    report_failure(parent, FailedAction::restore_backup, [&] {
        const QString name = choose_file(parent, FileChoice::open, lang::t(u"act_restore"_s),
                                         QDir::homePath(), lang::t(u"backup_filter"_s));
        if (name.isEmpty())
            return;
        const std::filesystem::path chosen = to_path(name);
        // A file that is no backup is refused before anything is asked or changed.
        restore::check_backup(chosen);
        const QString shown = QDir::toNativeSeparators(name);
        // Only the first button goes on; another answer leaves the records alone.
        if (ask(parent, lang::t(u"ask_restore"_s, {{u"file"_s, shown}}),
                {lang::t(u"restore_btn"_s), lang::t(u"dlg_cancel"_s)}) != 0) {
            return;
        }
        // Typed text goes into the current records, which the safety copy keeps.
        _window.save_edits();
        const restore::RestoreResult result = restore::restore(chosen, database::db_path());
        // Set directly after the restore, so the window reloads even if the message below fails.
        replaced = true;
        _window.tell(
            lang::t(u"done_restore"_s, {{u"file"_s, shown}, {u"safety"_s, shown_name(result.safety_copy)}}));
    });
    // The records are replaced by now: a failure to show them is not a failed restore.
    if (replaced)
        report_failure(parent, FailedAction::show_month, [this] { _window.reload(); });
}

// The events of a calendar file from elsewhere, in one transaction; what
// could not be kept is listed after.
void FileMenu::import_calendar() {
    // Works like the restore: the flag is set as soon as the import has returned, so a failure
    // while reporting still leads to a reload, while a cancelled or failed import does not.
    QWidget* parent = parentWidget();
    bool imported = false;
    report_failure(parent, FailedAction::import_calendar, [&] {
        const QString name = choose_file(parent, FileChoice::open, lang::t(u"act_import_ics"_s),
                                         QDir::homePath(), lang::t(u"ics_filter"_s));
        if (name.isEmpty())
            return;
        // Typed text is stored first, since the window is reloaded after the import.
        _window.save_edits();
        const ics::ImportSummary summary =
            ics::import_file(to_path(name), time_zone::system_zone_name(), false);
        imported = true;
        const auto number = [](std::size_t n) { return QString::number(n); };
        _window.tell(lang::t(u"done_import"_s, {{u"file"_s, QDir::toNativeSeparators(name)},
                                                {u"added"_s, number(summary.added)},
                                                {u"updated"_s, number(summary.updated)},
                                                {u"unchanged"_s, number(summary.unchanged)},
                                                {u"skipped"_s, number(summary.skipped.size())}}));
        // Reasons for skipped events come first, then what was not kept with its count. The
        // message shows at most 20 lines: with 18 skipped and 5 kinds not kept, it has the 18 and
        // the first 2.
        QStringList details;
        for (const std::string& why : summary.skipped)
            details << QString::fromStdString(why);
        for (const auto& [what, count] : summary.not_kept)
            details << QString::fromStdString(what) + u": "_s + number(count);
        if (!details.isEmpty())
            ask(parent, lang::t(u"import_details"_s) + u"\n"_s + details.mid(0, 20).join(u'\n'),
                {lang::t(u"ok_btn"_s)});
    });
    if (imported)
        report_failure(parent, FailedAction::show_month, [this] { _window.reload(); });
}

}  // namespace harnoly::ui
