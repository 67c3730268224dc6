// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/sync/sync_account.hpp"

#include "core/records/batch.hpp"
#include "core/records/sync_state.hpp"

namespace harnoly::sync {

namespace sync_state = database::sync_state;

// Maps the account onto two stored collections, the shared and the public one, and back. Loading
// takes the user from the shared collection; saving writes that user to both, within one batch.
SyncAccount load_account() {
    const sync_state::Collection shared = sync_state::collection(sync_state::kShared);
    const sync_state::Collection published = sync_state::collection(sync_state::kPublic);
    // Filled by position, so this order must follow the member order of SyncAccount.
    return {shared.url, shared.user, shared.plain_http_confirmed, published.url, published.church_year};
}

void save_account(const SyncAccount& account) {
    database::Batch batch("save the shared calendar");
    // Read before it is changed, so that fields the account does not set here, such as
    // church_year, are saved back as they were.
    sync_state::Collection shared = sync_state::collection(sync_state::kShared);
    shared.url = account.url;
    shared.user = account.user;
    shared.plain_http_confirmed = account.plain_http_confirmed;
    sync_state::save_collection(sync_state::kShared, shared);
    sync_state::Collection published = sync_state::collection(sync_state::kPublic);
    published.url = account.public_url;
    published.user = account.user;
    published.church_year = account.public_church_year;
    sync_state::save_collection(sync_state::kPublic, published);
    batch.commit();
}

int pending_count() { return sync_state::pending_count(); }

}  // namespace harnoly::sync
