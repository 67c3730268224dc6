// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// A sign beside the records file that one program is bringing it up to date,
// so a second start says so instead of failing on SQLite's lock: an flock on
// "<file>.updating", which the system drops if that program dies.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace harnoly::database::update_lock {

class UpdateLock {
public:
    // Takes the sign for `db`; throws BeingUpdatedError when another holder
    // has it. A folder where the sign cannot be made goes without it.
    explicit UpdateLock(const std::filesystem::path& db);
    ~UpdateLock();
    UpdateLock(const UpdateLock&) = delete;
    UpdateLock& operator=(const UpdateLock&) = delete;

private:
    std::filesystem::path _file;
    int _fd = -1;
};

// Whether someone holds the sign for `db` now.
bool being_updated(const std::filesystem::path& db);

std::string being_updated_message(std::string_view operation, const std::filesystem::path& db);

}  // namespace harnoly::database::update_lock
