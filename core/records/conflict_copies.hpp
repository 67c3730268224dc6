// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Conflict copies: where this machine and the shared calendar changed the
// same field of an event differently, the shared calendar's version stays
// and this machine's is kept beside it as a copy (its own UID, conflict_of
// naming the shared event's), shown on its day and never synced, until the
// user keeps one of the two.
#pragma once

#include <cstdint>
#include <string_view>

namespace harnoly::database {

// The copy's fields (a series' with its skipped and changed dates) replace
// the shared event's, which is then sent; the copy is gone. Throws
// std::runtime_error when no conflict copy has that id.
void keep_conflict_copy(std::int64_t copy_id);

// The shared calendar's version stays; the copy is gone. Throws
// std::runtime_error when no conflict copy has that id.
void drop_conflict_copy(std::int64_t copy_id);

// The events of `copy_uid` become a conflict copy of the shared event
// `conflict_of`, for `fields` ("SUMMARY, LOCATION"); they leave the outbox.
void mark_conflict_copy(std::string_view copy_uid, std::string_view conflict_of, std::string_view fields);

}  // namespace harnoly::database
