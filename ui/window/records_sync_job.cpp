// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/window/records_sync_job.hpp"

#include "core/sync/sync_account.hpp"
#include "net/caldav_account.hpp"
#include "net/password_keyring.hpp"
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

}  // namespace

SyncOutcome sync_records_file() {
    const sync::SyncAccount account = sync::load_account();
    if (account.url.empty())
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
        const net::PlainHttp plain_http =
            account.plain_http_confirmed ? net::PlainHttp::confirmed : net::PlainHttp::refuse;
        const net::CalDavAccount shared{
            .collection = net::checked_collection(QUrl(qt_text(account.url)), plain_http),
            .user = qt_text(account.user),
            .password = *password.password};
        outcome.report = net::sync_records(shared);
        // The congregation's public collection (account.public_url, with
        // account.public_church_year) is published here, after the shared
        // one and with the same user and password, by net::publish_records
        // once that is in this tree.
        outcome.state = SyncOutcome::State::done;
    } catch (const std::exception& e) {
        outcome.error = QString::fromUtf8(e.what());
    }
    outcome.pending = waiting();
    return outcome;
}

}  // namespace harnoly::ui
