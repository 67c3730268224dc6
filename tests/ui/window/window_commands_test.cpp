// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The File menu from the window: calendar and Markdown export, backup and
// restore, each with its dialogs answered by the test.
#include "core/records/database.hpp"
#include "core/records/schema.hpp"
#include "tests/ui/window/window_commands_fixture.hpp"
#include "text/failed_action.hpp"
#include "ui/dialogs/calendar_export_dialog.hpp"
#include "ui/dialogs/notes_export_dialog.hpp"
#include "ui/dialogs/search_dialog.hpp"
#include "ui/dialogs/sheet_choice_dialog.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>

#include <SQLiteCpp/SQLiteCpp.h>

#include <gmock/gmock.h>
#include <libical/ical.h>

#include <fstream>
#include <sstream>

#include <sys/stat.h>

namespace harnoly::ui {
namespace {

namespace fs = std::filesystem;
using harnoly::test::answer_modal;
using ::testing::AllOf;
using ::testing::HasSubstr;

// Reads the whole file as raw bytes. A file that cannot be opened gives an empty string rather
// than an exception, so a missing export shows up as a failed text match.
std::string read_all(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The summaries of an iCalendar file's events, read back by libical.
std::vector<std::string> summaries(const fs::path& file) {
    // The temporary string lives until the parse call returns, which is as long as libical needs
    // it. The deleter frees the component tree on both ways out of the function.
    std::unique_ptr<icalcomponent, decltype(&icalcomponent_free)> calendar(
        icalparser_parse_string(read_all(file).c_str()), &icalcomponent_free);
    std::vector<std::string> found;
    // A null parse result is recorded as a failure without stopping the test. The empty list then
    // also fails the caller's comparison, and a loop over cases goes on to its next case.
    if (!calendar) {
        ADD_FAILURE() << "not iCalendar: " << file;
        return found;
    }
    // libical keeps the place of this walk inside the calendar component itself, so nothing in the
    // loop may start another walk over the same calendar. Events come out in file order.
    for (icalcomponent* e = icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(calendar.get(), ICAL_VEVENT_COMPONENT)) {
        // Copies the text, because libical's string belongs to the component that is freed on
        // return.
        found.emplace_back(icalcomponent_get_summary(e));
    }
    return found;
}

// Works on any dialog that has date boxes named range_from and range_to; both must exist. The
// start is set first, so the range can be reversed for a moment: with a dialog standing at
// 2025-11-30 to 2026-11-28, setting 2026-12-01 puts the start after the end until the second line
// runs.
void set_range(QDialog* dialog, QDate from, QDate to) {
    dialog->findChild<QDateEdit*>(QStringLiteral("range_from"))->setDate(from);
    dialog->findChild<QDateEdit*>(QStringLiteral("range_to"))->setDate(to);
}

using CalendarExportTest = WindowCommandsTest;

// Each case sets the language and the two content boxes, exports December 2026 and compares the
// titles in order. The event is on 20 December, yet the last case expects it after Christmas:
// church days come first and events follow, not one list sorted by date. The event's title stays
// as typed.
TEST_F(CalendarExportTest, TheDialogsChoicesReachTheFile) {
    database::add_event(date::make(2026, 12, 20), database::EventFields{.title = "성탄 칸타타"});
    struct Case {
        bool english;
        bool church_year;
        bool events;
        std::vector<std::string> expected;
    };
    // December 2026: Advent 2, 3 and 4, Christmas Day, Christmas 1.
    const std::vector<Case> cases{
        {true,
         true,
         false,
         {"2nd Sunday of Advent", "3rd Sunday of Advent", "4th Sunday of Advent", "Christmas Day",
          "1st Sunday after Christmas"}},
        {false, false, true, {"성탄 칸타타"}},
        {false,
         true,
         true,
         {"대림절 둘째 주일", "대림절 셋째 주일", "대림절 넷째 주일", "성탄절", "성탄절 후 1주일",
          "성탄 칸타타"}},
    };
    // Each case writes to its own file, export-0.ics to export-2.ics, so no case can pass on what
    // an earlier one left behind, and no existing file is in the way.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(i);
        const fs::path file = dir.path() / ("export-" + std::to_string(i) + ".ics");
        chosen = {path_text(file)};
        // The answer has to be arranged before the trigger, since a modal dialog holds up the
        // triggering call until something closes it.
        answer_modal<CalendarExportDialog>([&c](CalendarExportDialog* dialog) {
            set_range(dialog, QDate(2026, 12, 1), QDate(2026, 12, 31));
            dialog->findChild<QCheckBox*>(QStringLiteral("ics_church_year"))->setChecked(c.church_year);
            dialog->findChild<QCheckBox*>(QStringLiteral("ics_events"))->setChecked(c.events);
            dialog->findChild<QComboBox*>(QStringLiteral("ics_lang"))->setCurrentIndex(c.english ? 1 : 0);
            dialog->accept();
        });
        trigger("export_ics_action");
        EXPECT_EQ(summaries(file), c.expected);
        EXPECT_THAT(message().toStdString(), HasSubstr(file.string()));
    }
    EXPECT_TRUE(reports.empty());
}

// The expectations run inside the answer because the dialog is there to be asked only while the
// trigger is running.
TEST_F(CalendarExportTest, OpensOnTheChurchYearOnScreenInTheWindowsLanguage) {
    answer_modal<CalendarExportDialog>([](CalendarExportDialog* dialog) {
        // 15 March 2026 lies in the church year from Advent 1 2025 to the eve of Advent 1 2026.
        EXPECT_EQ(dialog->from(), date::make(2025, 11, 30));
        EXPECT_EQ(dialog->to(), date::make(2026, 11, 28));
        EXPECT_EQ(dialog->language(), names::Lang::ko);
        dialog->reject();
    });
    trigger("export_ics_action");
    EXPECT_TRUE(choices.empty()) << "a cancelled dialog asks for no file";
}

// Both refusals must show in three places: the OK button, the problem text and accept() itself.
TEST_F(CalendarExportTest, AReversedRangeOrNothingChosenIsRefusedInTheDialog) {
    answer_modal<CalendarExportDialog>([](CalendarExportDialog* dialog) {
        auto* ok =
            dialog->findChild<QDialogButtonBox*>(QStringLiteral("ics_buttons"))->button(QDialogButtonBox::Ok);
        auto* problem = dialog->findChild<QLabel*>(QStringLiteral("ics_problem"));
        EXPECT_TRUE(ok->isEnabled());
        set_range(dialog, QDate(2026, 5, 2), QDate(2026, 5, 1));
        EXPECT_FALSE(ok->isEnabled());
        EXPECT_EQ(problem->text(), lang::t(QStringLiteral("err_range_reversed")));
        // Calling accept() directly goes round the disabled button, so the dialog has to check its
        // input there as well.
        dialog->accept();
        EXPECT_TRUE(dialog->isVisible()) << "a reversed range does not close the dialog";

        // A range of one day, with both ends equal, is valid. It also clears the first problem, so
        // the next refusal can come only from the check boxes.
        set_range(dialog, QDate(2026, 5, 1), QDate(2026, 5, 1));
        EXPECT_TRUE(ok->isEnabled());
        // One box alone is enough, as the cases of the first test show; it takes both unchecked to
        // be refused.
        dialog->findChild<QCheckBox*>(QStringLiteral("ics_church_year"))->setChecked(false);
        dialog->findChild<QCheckBox*>(QStringLiteral("ics_events"))->setChecked(false);
        EXPECT_FALSE(ok->isEnabled());
        EXPECT_EQ(problem->text(), lang::t(QStringLiteral("err_nothing_chosen")));
        dialog->accept();
        EXPECT_TRUE(dialog->isVisible());
        // Closes the dialog that accept() left open; without this the trigger below would not
        // return.
        dialog->reject();
    });
    trigger("export_ics_action");
    EXPECT_TRUE(choices.empty());
    EXPECT_TRUE(reports.empty());
}

using NotesExportTest = WindowCommandsTest;

TEST_F(NotesExportTest, WritesTheMonthsOfTheRangeIntoTheChosenFolderTypedTextIncluded) {
    database::save_note(date::make(2026, 2, 1), "2월 메모");
    // The test does not save this text, so it can reach the file only if the export takes in what
    // is still in the note box.
    harnoly::test::type_into(note(), QStringLiteral("오늘 입력 중"));
    // The folder does not exist yet; the export has to create it.
    const fs::path out = dir.path() / "writings";
    chosen = {path_text(out)};
    answer_modal<NotesExportDialog>([](NotesExportDialog* dialog) {
        set_range(dialog, QDate(2026, 3, 1), QDate(2026, 3, 31));
        auto* ok = dialog->findChild<QDialogButtonBox*>(QStringLiteral("notes_buttons"))
                       ->button(QDialogButtonBox::Ok);
        EXPECT_FALSE(ok->isEnabled()) << "no folder yet";
        // The folder is picked from inside the dialog: this click takes the path set in chosen,
        // and only then can the dialog be accepted.
        dialog->findChild<QPushButton*>(QStringLiteral("notes_choose"))->click();
        EXPECT_TRUE(ok->isEnabled());
        dialog->accept();
    });
    trigger("export_notes_action");
    // Exactly one choice, and of a folder: accepting the dialog must not ask for a place a second
    // time.
    ASSERT_EQ(choices, std::vector<FileChoice>{FileChoice::folder});
    EXPECT_THAT(read_all(out / "2026-03.md"), HasSubstr("오늘 입력 중"));
    EXPECT_FALSE(fs::exists(out / "2026-02.md")) << "February lies outside the range";
    EXPECT_THAT(message().toStdString(), HasSubstr(out.string()));
    EXPECT_TRUE(reports.empty());
}

// Writings under a key that is no date are named in the message, not dropped unsaid.
TEST_F(NotesExportTest, TheMessageNamesWhatNoMonthHolds) {
    database::save_note(date::make(2026, 3, 2), "삼월");
    // Written by SQL because save_note is given a date and this key is none. It does begin with
    // 2026-03, so it looks like March without naming a day of it.
    SQLite::Database(database::db_path(), SQLite::OPEN_READWRITE)
        .exec("INSERT INTO notes (date_key, content) VALUES ('2026-03-0x', '없는 날')");
    const fs::path out = dir.path() / "writings";
    chosen = {path_text(out)};
    answer_modal<NotesExportDialog>([](NotesExportDialog* dialog) {
        set_range(dialog, QDate(2026, 3, 1), QDate(2026, 3, 31));
        dialog->findChild<QPushButton*>(QStringLiteral("notes_choose"))->click();
        dialog->accept();
    });
    trigger("export_notes_action");
    EXPECT_THAT(read_all(out / "2026-03.md"), HasSubstr("삼월"));
    // The message must give the folder, the count of one and the key itself, so the user can find
    // the entry.
    EXPECT_THAT(message().toStdString(),
                AllOf(HasSubstr(out.string()), HasSubstr("1건"), HasSubstr("2026-03-0x")));
    EXPECT_TRUE(reports.empty());
}

using BackupRestoreTest = WindowCommandsTest;

// Takes a backup, changes the note and the events, restores, and then checks each place that shows
// records: the note box, the database, the month cell and an open search.
TEST_F(BackupRestoreTest, ABackupRestoredIntoTheWindowShowsItsRecordsEverywhere) {
    harnoly::test::type_into(note(), QStringLiteral("백업 전 메모"));
    const fs::path copy = dir.path() / "chosen-backup.db";
    chosen = {path_text(dir.path() / "chosen-backup")};  // typed without the extension
    trigger("backup_action");
    ASSERT_TRUE(fs::exists(copy));
    EXPECT_THAT(message().toStdString(), HasSubstr(copy.string()));
    EXPECT_EQ(database::load_note(kToday), "백업 전 메모") << "typed text goes into the backup";

    // Later writing, the last of it still being typed when the restore starts.
    database::save_note(kToday, "나중 메모");
    database::add_event(kToday, database::EventFields{.title = "나중 일정"});
    // The two writes above went straight to the database. The window has to load them first, so
    // that the typing below adds to the later note and not to the old one.
    window->reload_records();
    harnoly::test::type_into(note(), QStringLiteral(" 입력 중"));
    // The search stays open across the restore and the test does not run it again. The changed row
    // further down therefore shows that the restore itself refreshes the results.
    window->open_search();
    auto* search = window->findChild<SearchDialog*>();
    search->findChild<QLineEdit*>(QStringLiteral("search_edit"))->setText(QStringLiteral("메모"));
    search->run_search();
    auto* results = search->findChild<QListWidget*>(QStringLiteral("search_results"));
    ASSERT_EQ(results->count(), 1);
    EXPECT_THAT(results->item(0)->text().toStdString(), HasSubstr("나중"));

    chosen = {path_text(copy)};
    trigger("restore_action");
    // Restoring asks once, naming the file. No answer is set here, and the restore goes ahead.
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_THAT(questions[0].toStdString(), HasSubstr(copy.string()));
    // The text after << is evaluated only when the check fails, so reports[0] is not touched while
    // the list is empty.
    EXPECT_TRUE(reports.empty()) << reports[0].detail.toStdString();

    EXPECT_EQ(note()->toPlainText(), QStringLiteral("백업 전 메모"));
    EXPECT_EQ(database::load_note(kToday), "백업 전 메모");
    EXPECT_TRUE(database::get_events(kToday).empty());
    EXPECT_TRUE(cell_of(15)->text_of(DayCell::Element::events).isEmpty());
    ASSERT_EQ(results->count(), 1);
    EXPECT_THAT(results->item(0)->text().toStdString(), HasSubstr("백업 전"));

    // The safety copy named in the message holds what was there, the typed words too.
    fs::path safety;
    // The safety copy lies beside the database. The test knows only the middle part of its name,
    // so it looks through the folder for that.
    for (const auto& entry : fs::directory_iterator(database::db_path().parent_path())) {
        if (entry.path().filename().string().find(".before-restore-") != std::string::npos)
            safety = entry.path();
    }
    ASSERT_FALSE(safety.empty());
    EXPECT_THAT(message().toStdString(), HasSubstr(safety.string()));
    // SQLiteCpp opens read-only by default, so looking does not change the copy. The expected text
    // is the later note plus the words typed after it, which means the note box was saved before
    // the copy was made.
    SQLite::Database kept(safety.string());
    EXPECT_EQ(kept.execAndGet("SELECT content FROM notes").getString(), "나중 메모 입력 중");
}

// Three files are refused for different reasons: one is plain text, one carries a higher schema
// version and one does not exist.
TEST_F(BackupRestoreTest, AFileThatIsNoUsableBackupIsRefusedAndNothingChanges) {
    database::save_note(kToday, "지금 메모");
    window->reload_records();
    const fs::path text_file = dir.path() / "not-a-database.db";
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // restore reads it.
    std::ofstream(text_file) << "hello";
    const fs::path newer = dir.path() / "newer.db";
    chosen = {path_text(newer)};
    trigger("backup_action");
    // This file is a real backup in all but its version number, so the version alone must be
    // enough to refuse it.
    SQLite::Database(newer.string(), SQLite::OPEN_READWRITE).exec("PRAGMA user_version = 9999");

    for (const fs::path& bad : {text_file, newer, dir.path() / "missing.db"}) {
        SCOPED_TRACE(bad.string());
        // Reports are cleared for each file so that the count of one belongs to it. Questions are
        // not cleared, so that check covers all the files so far.
        reports.clear();
        chosen = {path_text(bad)};
        trigger("restore_action");
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].action, failed_action_text(FailedAction::restore_backup));
        EXPECT_TRUE(questions.empty()) << "nothing is asked about a refused file";
        EXPECT_EQ(database::load_note(kToday), "지금 메모");
        EXPECT_EQ(note()->toPlainText(), QStringLiteral("지금 메모"));
    }
    // Declined at the question: nothing changes either.
    chosen = {path_text(dir.path() / "chosen.db")};
    trigger("backup_action");
    // Differs from what the backup holds, so a restore that went ahead despite the answer would
    // bring back the older text.
    database::save_note(kToday, "그 뒤 메모");
    chosen = {path_text(dir.path() / "chosen.db")};
    // -1 declines here, as 1 does in the replacement test below, where 0 agrees.
    answers = {-1};
    trigger("restore_action");
    EXPECT_EQ(database::load_note(kToday), "그 뒤 메모");
    // Covers the refused files and the declined one together: a safety copy is made only once a
    // restore really goes ahead.
    for (const auto& entry : fs::directory_iterator(database::db_path().parent_path()))
        EXPECT_EQ(entry.path().filename().string().find(".before-restore-"), std::string::npos);
}

// The file dialog asks before it hands out an existing file's name; a name
// the added extension turns into an existing file's is asked about here.
TEST_F(BackupRestoreTest, AFileTheAddedExtensionNamesIsReplacedOnlyWhenTheUserAgrees) {
    database::save_note(kToday, "백업할 메모");
    const fs::path existing = dir.path() / "weekly.db";
    // Plain text and no database, so reading the file back tells at once whether the backup
    // touched it.
    std::ofstream(existing) << "earlier";
    chosen = {path_text(dir.path() / "weekly")};
    answers = {1};
    trigger("backup_action");
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_THAT(questions[0].toStdString(), HasSubstr(existing.string()));
    EXPECT_EQ(read_all(existing), "earlier");
    // Saying no is a choice and not a failure, so nothing is reported.
    EXPECT_TRUE(reports.empty());

    chosen = {path_text(dir.path() / "weekly")};
    answers = {0};
    trigger("backup_action");
    // Questions add up over the test: one from the declined attempt and one from this.
    EXPECT_EQ(questions.size(), 2u);
    EXPECT_TRUE(reports.empty());
    // The query works only on a real database, so the earlier text must have been replaced as a
    // whole.
    SQLite::Database copy(existing.string(), SQLite::OPEN_READONLY);
    EXPECT_EQ(copy.execAndGet("SELECT content FROM notes").getString(), "백업할 메모");
}

// The commands that write a file the user chooses, each with the dialog
// before the file dialog answered.
struct FileCommand {
    const char* action;
    // The action the error report must name when this command fails.
    FailedAction failed;
    // Arranges the answer to the command's own dialog and must be called before the trigger. It
    // does nothing for the backup, which goes straight to the file dialog.
    std::function<void()> answer;
};

// Shared by the two tests below, so a command added here is checked against both kinds of bad
// path. The dialogs are accepted as they open.
std::vector<FileCommand> file_commands() {
    return {
        {"export_ics_action", FailedAction::export_calendar,
         [] { answer_modal<CalendarExportDialog>([](CalendarExportDialog* d) { d->accept(); }); }},
        {"save_pdf_action", FailedAction::save_pdf,
         [] { answer_modal<SheetChoiceDialog>([](SheetChoiceDialog* d) { d->accept(); }); }},
        {"backup_action", FailedAction::backup_now, [] {}},
    };
}

TEST_F(WindowCommandsTest, AChosenNameThatIsNoRegularFileIsReportedAndKept) {
    // The name already has an extension and is used as it stands, unlike "weekly" above, which
    // becomes weekly.db.
    const fs::path fifo = dir.path() / "pipe.out";
    // Opening a FIFO for writing normally waits for a reader, and there is none here. A command
    // that opened the path before checking its type could hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    for (const FileCommand& c : file_commands()) {
        SCOPED_TRACE(c.action);
        reports.clear();
        chosen = {path_text(fifo)};
        c.answer();
        trigger(c.action);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].action, failed_action_text(c.failed));
        EXPECT_THAT(reports[0].detail.toStdString(), HasSubstr(fifo.string()));
        EXPECT_THAT(reports[0].detail.toStdString(), HasSubstr("not a regular file (a FIFO)"));
        // Checked after each command, so one that put a regular file in the FIFO's place is named
        // by the trace.
        EXPECT_TRUE(fs::is_fifo(fifo));
    }
    EXPECT_TRUE(questions.empty());
}

TEST_F(WindowCommandsTest, EachFailureIsReportedAsItsOwnActionAndTheWindowKeepsWorking) {
    // The parent folder is missing, so the write fails whether or not an extension is added to the
    // name.
    const QString nowhere = QStringLiteral("/nonexistent-folder/file");
    for (const FileCommand& c : file_commands()) {
        SCOPED_TRACE(c.action);
        reports.clear();
        chosen = {nowhere};
        c.answer();
        trigger(c.action);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].action, failed_action_text(c.failed));
        EXPECT_FALSE(reports[0].detail.isEmpty());
    }
    // After three failures in a row, a click on a day must still bring it up in the panel.
    click_day(20);
    EXPECT_EQ(panel()->current_date(), date::make(2026, 3, 20));
}

}  // namespace
}  // namespace harnoly::ui
