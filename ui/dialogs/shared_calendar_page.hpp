// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Preferences -> Shared calendar: the CalDAV collection's address and the
// user, the password (kept in the desktop's keyring, never in settings, and
// never shown again), the congregation's one-way public collection and
// whether the church year goes there too. Plain http to another machine is
// taken only after the user has confirmed it.
#pragma once

#include "core/sync/sync_account.hpp"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <utility>

class QCheckBox;
class QLineEdit;
class QVBoxLayout;

namespace harnoly::ui {

// Keeps `password` under `key`; empty on success, otherwise why not.
using PasswordStore = std::function<QString(const QString& key, const QString& password)>;

// The keyring key of an account's password: that of the shared collection,
// or of the public one when there is no shared collection.
QString password_key(const sync::SyncAccount& account);

class SharedCalendarPage : public QWidget {
    Q_OBJECT
public:
    // Shows the records file's account; one that cannot be read is said so,
    // and the page then saves nothing.
    explicit SharedCalendarPage(QWidget* parent = nullptr);

    // The account as typed, each address checked. Plain http to another
    // machine is asked about here unless it was confirmed for the same
    // address before. None when the user declines; throws, saying why, when
    // an address cannot be used.
    std::optional<sync::SyncAccount> checked_account();
    // Keeps a typed password in the keyring. Empty when kept or none was
    // typed; otherwise the sentence to show, and nothing was kept.
    QString keep_password(const sync::SyncAccount& account);
    // Stores the account in the records file.
    void save(const sync::SyncAccount& account);

    // Tests stand in for the desktop's keyring.
    void set_password_store(PasswordStore store) { _store = std::move(store); }

private:
    void _build(QVBoxLayout* layout);
    // `typed` checked as a collection address (empty stays empty); none
    // when the user declines plain http to it. `plain_http` is set when the
    // address is plain http to another machine, confirmed now or before
    // (`before`: the address stored).
    std::optional<QString> _checked_address(const QString& typed, const std::string& before,
                                            bool& plain_http);

    sync::SyncAccount _loaded;
    bool _usable = false;  // the stored account was read: the page may save over it
    PasswordStore _store;
    QLineEdit* _url = nullptr;
    QLineEdit* _user = nullptr;
    QLineEdit* _password = nullptr;
    QLineEdit* _public_url = nullptr;
    QCheckBox* _church_year = nullptr;
};

}  // namespace harnoly::ui
