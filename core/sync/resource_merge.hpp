// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The three-way merge of a shared resource: the last copy both sides agreed
// on (the base), this machine's copy and the server's. Changes to different
// fields both stay; where both changed the same field differently, the
// server's value stays and the field is named as a conflict, so the caller
// keeps this machine's whole copy as a visible conflict copy. An edited
// occurrence beats its removal on the other side.
#pragma once

#include "core/sync/resource_fields.hpp"

#include <string>
#include <vector>

namespace harnoly::sync {

struct MergeResult {
    ResourceFields merged;
    // "SUMMARY", or "RECURRENCE-ID;VALUE=DATE:20271224 LOCATION" for a changed occurrence.
    std::vector<std::string> conflicts;
};

MergeResult merge(const ResourceFields& base, const ResourceFields& local, const ResourceFields& server);

}  // namespace harnoly::sync
