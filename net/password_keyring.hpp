// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The shared calendar's password in the desktop's keyring (QtKeychain):
// kept there under a key naming the account, never in settings or logs.
// Where no keyring answers, the caller is told why, and the command-line
// program may take the password from HARNOLY_CALDAV_PASSWORD instead.
#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace harnoly::net {

// What a keyring call came to: the password read, or why there is none.
struct KeyringAnswer {
    std::optional<QString> password;
    QString error;  // empty when the call succeeded
};

// The keyring key of an account: the collection's address and the user.
QString keyring_key(const QUrl& collection, const QString& user);

KeyringAnswer read_password(const QString& key);
// Empty on success, otherwise why the password was not kept.
QString store_password(const QString& key, const QString& password);

// HARNOLY_CALDAV_PASSWORD when it is set and not empty.
std::optional<QString> password_from_environment();

}  // namespace harnoly::net
