// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// One program per records file: a later start hands over to the first, a
// socket left by a crashed program does not stop a start, and other files
// get other names.
#include "ui/app/single_instance.hpp"

#include "tests/support/temp_dir.hpp"

#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <string>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace harnoly::ui {
namespace {

using test_support::TempDir;
using namespace std::chrono_literals;

// A later start in its own thread, while this one's event loop answers.
bool later_start_hands_over(const QString& name) {
    std::future<bool> later = std::async(std::launch::async, [name] {
        SingleInstance instance(name);
        return instance.hand_over_to_running();
    });
    while (later.wait_for(10ms) != std::future_status::ready)
        QCoreApplication::processEvents();
    return later.get();
}

// What a program that crashed leaves: a socket file nobody listens on.
void leave_stale_socket(const QString& name) {
    const std::string path = (QDir::tempPath() + u'/' + name).toStdString();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.size(), sizeof(address.sun_path));
    path.copy(address.sun_path, path.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    close(fd);
    ASSERT_TRUE(std::filesystem::exists(path));
}

class SingleInstanceTest : public ::testing::Test {
protected:
    TempDir dir;
    // Named from this test's own file, so runs side by side never meet.
    QString name = SingleInstance::server_name(dir.path() / "church_calendar.db");
};

TEST_F(SingleInstanceTest, ALaterStartRaisesTheFirstAndEnds) {
    SingleInstance first(name);
    int raised = 0;
    QObject::connect(&first, &SingleInstance::raise_requested, [&raised] { ++raised; });
    ASSERT_FALSE(first.hand_over_to_running());

    EXPECT_TRUE(later_start_hands_over(name));
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(later_start_hands_over(name));
    EXPECT_EQ(raised, 2);
}

TEST_F(SingleInstanceTest, ASocketLeftByACrashedProgramIsTakenOver) {
    leave_stale_socket(name);
    SingleInstance first(name);
    int raised = 0;
    QObject::connect(&first, &SingleInstance::raise_requested, [&raised] { ++raised; });
    ASSERT_FALSE(first.hand_over_to_running());
    EXPECT_TRUE(later_start_hands_over(name));  // the new one listens now
    EXPECT_EQ(raised, 1);
}

TEST_F(SingleInstanceTest, NamesFollowTheFileNotItsSpelling) {
    std::filesystem::create_directory(dir.path() / "real");
    std::filesystem::create_directory_symlink(dir.path() / "real", dir.path() / "link");
    const QString real = SingleInstance::server_name(dir.path() / "real" / "church_calendar.db");
    EXPECT_EQ(SingleInstance::server_name(dir.path() / "link" / "church_calendar.db"), real);
    EXPECT_EQ(SingleInstance::server_name(dir.path() / "real" / "." / "church_calendar.db"), real);
    EXPECT_NE(SingleInstance::server_name(dir.path() / "real" / "other.db"), real);

    // A program on another file starts on its own.
    SingleInstance first(name);
    ASSERT_FALSE(first.hand_over_to_running());
    EXPECT_FALSE(later_start_hands_over(real));
}

}  // namespace
}  // namespace harnoly::ui
