// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "net/password_keyring.hpp"

#include <gtest/gtest.h>

namespace harnoly::net {
namespace {

// A machine with no desktop session (as CI, or a server) has no keyring to
// answer: the caller is told so, and nothing pretends to have kept a password.
TEST(PasswordKeyring, WithoutAKeyringTheAnswerSaysSo) {
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("XDG_RUNTIME_DIR", "/nonexistent-harnoly-test");
    const QString key =
        keyring_key(QUrl(QStringLiteral("https://dav.example.org/cal/")), QStringLiteral("office"));
    EXPECT_EQ(key, QStringLiteral("office@https://dav.example.org/cal/"));

    const QString stored = store_password(key, QStringLiteral("s3cret"));
    EXPECT_FALSE(stored.isEmpty()) << "a password was said to be kept with no keyring";
    EXPECT_FALSE(stored.contains(QStringLiteral("s3cret"))) << stored.toStdString();
    const KeyringAnswer read = read_password(key);
    EXPECT_FALSE(read.password.has_value());
    EXPECT_TRUE(read.error.contains(QStringLiteral("keyring"))) << read.error.toStdString();
}

TEST(PasswordKeyring, TheEnvironmentGivesAPasswordOnlyWhenSet) {
    qunsetenv("HARNOLY_CALDAV_PASSWORD");
    EXPECT_FALSE(password_from_environment().has_value());
    qputenv("HARNOLY_CALDAV_PASSWORD", "");
    EXPECT_FALSE(password_from_environment().has_value());
    qputenv("HARNOLY_CALDAV_PASSWORD", "pass word");
    EXPECT_EQ(password_from_environment(), QStringLiteral("pass word"));
}

}  // namespace
}  // namespace harnoly::net
