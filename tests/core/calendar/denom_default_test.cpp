// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Runs in its own process so that nothing has loaded a configuration before.
#include "core/calendar/denom.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace harnoly::denom {
namespace {

// Compares the configuration obtained without any explicit load against the same JSON file parsed
// independently. Expected values come from the file itself, so editing its contents does not
// require editing this test.
TEST(DenomCurrent, FirstUseReadsTheDefaultFile) {
    std::ifstream in(std::filesystem::path(HARNOLY_DATA_DIR) / "denom.json");
    const nlohmann::json file = nlohmann::json::parse(in);

    const DenomConfig& config = current();
    EXPECT_EQ(config.id, file["id"]);
    EXPECT_EQ(config.name_ko, file["name_ko"]);
    EXPECT_EQ(config.name_en, file["name_en"]);
    EXPECT_EQ(config.app_title_ko, file["app_title_ko"]);
    EXPECT_EQ(config.app_title_en, file["app_title_en"]);
    EXPECT_EQ(config.dist_folder, file["dist_folder"]);
    EXPECT_EQ(config.use_rcl, file["use_rcl"]);
    // Must be fatal, because the loop uses one index for both lists.
    ASSERT_EQ(config.special_sundays.size(), file["special_sundays"].size());
    for (std::size_t i = 0; i < config.special_sundays.size(); ++i) {
        const nlohmann::json& entry = file["special_sundays"][i];
        EXPECT_EQ(config.special_sundays[i].key, entry["key"]);
        EXPECT_EQ(config.special_sundays[i].name_ko, entry["name_ko"]);
        EXPECT_EQ(config.special_sundays[i].month, entry["month"]);
    }
    // A second call has to return the same object, not an equal copy.
    EXPECT_EQ(&current(), &config);
}

}  // namespace
}  // namespace harnoly::denom
