// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The real program, started offscreen with records of its own: text typed and
// not saved is in the records file after a quit signal, and the program ends
// with status 0, also while a dialog is open; text that cannot be saved then
// is in the drafts file, offered again at the next start. A second start on
// the same records ends at once.
#include "core/records/drafts.hpp"
#include "tests/support/temp_dir.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using harnoly::test_support::TempDir;
using namespace std::chrono_literals;

// Starts the build tree's program on records in `dir`, with `extra` added to
// this environment.
pid_t start_program(const std::filesystem::path& dir, const std::vector<std::string>& extra = {}) {
    std::vector<std::string> env{
        "QT_QPA_PLATFORM=offscreen",
        "HARNOLY_TEST_RECORDS_DIR=" + dir.string(),
        // Preferences stay in the test's folder too.
        "XDG_CONFIG_HOME=" + (dir / "config").string(),
    };
    env.insert(env.end(), extra.begin(), extra.end());
    for (char** entry = environ; *entry != nullptr; ++entry)
        env.emplace_back(*entry);
    std::vector<char*> envp;
    for (std::string& entry : env)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string program = HARNOLY_APP;
    char* argv[] = {program.data(), nullptr};
    const pid_t pid = fork();
    if (pid == 0) {
        execve(program.c_str(), argv, envp.data());
        _exit(127);
    }
    return pid;
}

// True once `reached` holds, polled while the program runs; a program that
// ended first or did not get there in time is ended.
bool wait_until(pid_t pid, const std::function<bool()>& reached) {
    for (auto waited = 0ms; waited < 120s; waited += 50ms) {
        if (reached())
            return true;
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return false;
        std::this_thread::sleep_for(50ms);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return false;
}

// The window is on screen (and the note typed) once the daily copy, made
// right after the first paint, is in the backups folder.
bool wait_until_shown(pid_t pid, const std::filesystem::path& backups) {
    return wait_until(pid, [&] {
        std::error_code ec;
        return std::filesystem::is_directory(backups, ec) && !std::filesystem::is_empty(backups, ec);
    });
}

// The status `pid` ended with; -1 when a signal ended it.
int exit_status(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// True once the program's dialog log (HARNOLY_TEST_DIALOG_LOG) names a
// dialog whose class name holds `dialog`.
bool wait_for_dialog(pid_t pid, const std::filesystem::path& log, const std::string& dialog) {
    return wait_until(pid, [&] {
        std::ifstream in(log);
        for (std::string line; std::getline(in, line);) {
            if (line.find(dialog) != std::string::npos)
                return true;
        }
        return false;
    });
}

// The status `pid` ended with within the five seconds a session manager
// waits after a quit signal; none (and the program killed) after that, or
// when a signal ended it.
std::optional<int> status_within_5s(pid_t pid) {
    for (auto waited = 0ms; waited < 5s; waited += 20ms) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? std::optional<int>(WEXITSTATUS(status)) : std::nullopt;
        std::this_thread::sleep_for(20ms);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return std::nullopt;
}

std::optional<std::string> stored_note(const std::filesystem::path& dir) {
    SQLite::Database db((dir / "church_calendar.db").string());
    SQLite::Statement notes(db, "SELECT content FROM notes");
    if (!notes.executeStep())
        return std::nullopt;
    return notes.getColumn(0).getString();
}

std::vector<std::string> drafted_texts(const std::filesystem::path& dir) {
    std::vector<std::string> texts;
    for (const harnoly::drafts::Draft& draft : harnoly::drafts::read(dir / "church_calendar.db.drafts.json"))
        texts.push_back(draft.text);
    return texts;
}

const std::string kTyped = "주일 설교 준비: 요한복음 3장";
const std::string kOther = "다른 곳에서 저장한 메모";

// Each kind of dialog open when the signal comes: the start-up message, a
// file dialog, the conflict dialog, the close question. Typed text is saved,
// or kept as a draft where it cannot be.
TEST(RunningProgramTest, AQuitSignalWhileADialogIsOpenEndsTheProgramAndLosesNothing) {
    struct Case {
        const char* name;
        std::vector<std::string> env;
        const char* dialog;
        int signal;
        bool shown_first;                   // the window and its daily copy come before the dialog
        std::optional<std::string> stored;  // the note in the records afterwards
        std::vector<std::string> drafts;
    };
    const std::string typed = "HARNOLY_TEST_TYPED_NOTE=" + kTyped;
    const Case cases[] = {
        {"start-up message",
         {"HARNOLY_TEST_LECTIONARY=broken.json"},
         "QMessageBox",
         SIGTERM,
         false,
         std::nullopt,
         {}},
        {"file dialog",
         {typed, "HARNOLY_TEST_ACTION=backup_action"},
         "QFileDialog",
         SIGHUP,
         true,
         kTyped,
         {}},
        {"conflict dialog",
         {typed, "HARNOLY_TEST_STORED_NOTE=" + kOther},
         "ConflictDialog",
         SIGINT,
         true,
         kOther,
         {kTyped}},
        {"close question",
         {typed, "HARNOLY_TEST_LOCK_RECORDS=1", "HARNOLY_TEST_ACTION=close"},
         "QMessageBox",
         SIGTERM,
         true,
         std::nullopt,
         {kTyped}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempDir dir;
        const auto broken = dir.write("broken.json", "{\"A\": ");
        std::vector<std::string> env{"HARNOLY_TEST_DIALOG_LOG=" + (dir.path() / "dialogs.log").string()};
        for (std::string entry : c.env) {
            if (entry == "HARNOLY_TEST_LECTIONARY=broken.json")
                entry = "HARNOLY_TEST_LECTIONARY=" + broken.string();
            env.push_back(entry);
        }
        const pid_t pid = start_program(dir.path(), env);
        ASSERT_GT(pid, 0);
        if (c.shown_first) {
            ASSERT_TRUE(wait_until_shown(pid, dir.path() / "backups"));
        }
        ASSERT_TRUE(wait_for_dialog(pid, dir.path() / "dialogs.log", c.dialog));
        ASSERT_EQ(kill(pid, c.signal), 0);
        EXPECT_EQ(status_within_5s(pid), 0);
        EXPECT_EQ(stored_note(dir.path()), c.stored);
        EXPECT_EQ(drafted_texts(dir.path()), c.drafts);
    }
}

// The draft comes back in the conflict dialog at the next start; a quit then
// keeps it for the start after.
TEST(RunningProgramTest, ADraftIsOfferedAgainAtTheNextStartAndKeptUntilSettled) {
    const TempDir dir;
    const std::string log = "HARNOLY_TEST_DIALOG_LOG=" + (dir.path() / "dialogs.log").string();
    const pid_t first = start_program(
        dir.path(), {log, "HARNOLY_TEST_TYPED_NOTE=" + kTyped, "HARNOLY_TEST_STORED_NOTE=" + kOther});
    ASSERT_GT(first, 0);
    ASSERT_TRUE(wait_for_dialog(first, dir.path() / "dialogs.log", "ConflictDialog"));
    ASSERT_EQ(kill(first, SIGTERM), 0);
    ASSERT_EQ(status_within_5s(first), 0);
    ASSERT_EQ(drafted_texts(dir.path()), std::vector<std::string>{kTyped});
    std::filesystem::remove(dir.path() / "dialogs.log");

    const pid_t second = start_program(dir.path(), {log});
    ASSERT_GT(second, 0);
    ASSERT_TRUE(wait_for_dialog(second, dir.path() / "dialogs.log", "ConflictDialog"));
    ASSERT_EQ(kill(second, SIGTERM), 0);
    EXPECT_EQ(status_within_5s(second), 0);
    EXPECT_EQ(drafted_texts(dir.path()), std::vector<std::string>{kTyped});
    EXPECT_EQ(stored_note(dir.path()), kOther);
}

TEST(RunningProgramTest, AQuitSignalSavesTypedTextAndEndsCleanly) {
    struct Case {
        const char* name;
        int signal;
    };
    const std::string typed = "주일 설교 준비: 요한복음 3장";
    for (const Case& c : {Case{"SIGTERM", SIGTERM}, Case{"SIGHUP", SIGHUP}, Case{"SIGINT", SIGINT}}) {
        SCOPED_TRACE(c.name);
        const TempDir dir;
        const pid_t pid = start_program(dir.path(), {"HARNOLY_TEST_TYPED_NOTE=" + typed});
        ASSERT_GT(pid, 0);
        ASSERT_TRUE(wait_until_shown(pid, dir.path() / "backups"));
        ASSERT_EQ(kill(pid, c.signal), 0);
        EXPECT_EQ(exit_status(pid), 0);

        SQLite::Database db((dir.path() / "church_calendar.db").string());
        SQLite::Statement notes(db, "SELECT content FROM notes");
        ASSERT_TRUE(notes.executeStep()) << "no note stored";
        EXPECT_EQ(notes.getColumn(0).getString(), typed);
    }
}

TEST(RunningProgramTest, ASecondStartOnTheSameRecordsHandsOverAndEnds) {
    const TempDir dir;
    const pid_t first = start_program(dir.path());
    ASSERT_GT(first, 0);
    ASSERT_TRUE(wait_until_shown(first, dir.path() / "backups"));

    EXPECT_EQ(exit_status(start_program(dir.path())), 0);
    EXPECT_EQ(waitpid(first, nullptr, WNOHANG), 0) << "the first program ended";

    // Another records file is another program's own.
    const TempDir other;
    const pid_t second = start_program(other.path());
    EXPECT_TRUE(wait_until_shown(second, other.path() / "backups"));
    for (const pid_t pid : {first, second}) {
        kill(pid, SIGTERM);
        EXPECT_EQ(exit_status(pid), 0);
    }
}

}  // namespace
