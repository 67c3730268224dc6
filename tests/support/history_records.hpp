// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Records with the shipped denomination and lectionary, for the preaching
// history's tests: the days' names and readings are those the program shows.
#pragma once

#include "core/calendar/denom.hpp"
#include "core/calendar/lectionary.hpp"
#include "tests/support/records_test.hpp"

#include <filesystem>

namespace harnoly::test_support {

class HistoryRecordsTest : public OpenRecordsTest {
protected:
    void SetUp() override {
        denom::load(std::filesystem::path(HARNOLY_DATA_DIR) / "denom.json");
        lectionary::set_file(std::filesystem::path(HARNOLY_DATA_DIR) / "lectionary.json");
        OpenRecordsTest::SetUp();
    }
};

}  // namespace harnoly::test_support
