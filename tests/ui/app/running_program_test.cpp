// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The real program, started offscreen with records of its own: text typed and
// not saved is in the records file after a quit signal, and the program ends
// with status 0; a second start on the same records ends at once.
#include "tests/support/temp_dir.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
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

// The window is on screen (and the note typed) once the daily copy, made
// right after the first paint, is in the backups folder. A program that did
// not get there is ended.
bool wait_until_shown(pid_t pid, const std::filesystem::path& backups) {
    for (auto waited = 0ms; waited < 120s; waited += 50ms) {
        std::error_code ec;
        if (std::filesystem::is_directory(backups, ec) && !std::filesystem::is_empty(backups, ec))
            return true;
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return false;
        std::this_thread::sleep_for(50ms);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return false;
}

// The status `pid` ended with; -1 when a signal ended it.
int exit_status(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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
