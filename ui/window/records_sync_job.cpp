// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/window/records_sync_job.hpp"

#include "core/sync/sync_account.hpp"
#include "net/caldav_account.hpp"
#include "net/password_keyring.hpp"
#include "net/public_publish.hpp"
#include "net/records_sync.hpp"
#include "text/qt_text.hpp"
#include "ui/dialogs/shared_calendar_page.hpp"

#include <QUrl>

#include <exception>

namespace harnoly::ui {
namespace {

// The changes still waiting; a count that cannot be read is not the sync's failure.
int waiting() {
    try {
        return sync::pending_count();
    } catch (const std::exception&) {
        return 0;
    }
}

// One of the file's two collections, signed in as its user.
net::CalDavAccount account_at(const std::string& url, const sync::SyncAccount& account,
                              const QString& password) {
    const net::PlainHttp plain_http =
        account.plain_http_confirmed ? net::PlainHttp::confirmed : net::PlainHttp::refuse;
    return {.collection = net::checked_collection(QUrl(qt_text(url)), plain_http),
            .user = qt_text(account.user),
            .password = password};
}

}  // namespace

SyncOutcome sync_records_file() {
    const sync::SyncAccount account = sync::load_account();
    if (account.url.empty() && account.public_url.empty())
        return {};
    SyncOutcome outcome{.state = SyncOutcome::State::failed};
    net::KeyringAnswer password = net::read_password(password_key(account));
    if (!password.password)
        password.password = net::password_from_environment();
    if (!password.password) {
        outcome.no_password = true;
        outcome.error = password.error;
        outcome.pending = waiting();
        return outcome;
    }
    try {
        if (!account.url.empty())
            outcome.report = net::sync_records(account_at(account.url, account, *password.password));
        // The public collection after the shared one, with the same user and
        // password: one way, so it only ever sends.
        if (!account.public_url.empty()) {
            outcome.published = net::publish_records(
                account_at(account.public_url, account, *password.password), account.public_church_year);
        }
        outcome.state = SyncOutcome::State::done;
    } catch (const std::exception& e) {
        outcome.error = QString::fromUtf8(e.what());
    }
    outcome.pending = waiting();
    return outcome;
}

}  // namespace harnoly::ui
