// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/system/paths.hpp"

#include <gtest/gtest.h>

namespace harnoly::paths {
namespace {

// Checks path containment by whole components and where a program run from the build tree finds
// its data. Containment is tried on plain path strings; the data paths are compared with the
// folder compiled in as HARNOLY_DATA_DIR.
TEST(PathsIsWithin, ComparesWholeComponents) {
    struct Case {
        const char *dir, *root;
        bool within;
    };
    // A plain prefix test would get two of these wrong: test2 begins with the root's text but is
    // its sibling, and test/../release starts inside the root yet leads to /src/build/release.
    for (const Case& c : {
             Case{"/src/build/test", "/src/build/test", true},
             Case{"/src/build/test/tests", "/src/build/test", true},
             Case{"/src/build/test/tests", "/src/build/test/", true},
             Case{"/src/build/test2", "/src/build/test", false},
             Case{"/src/build", "/src/build/test", false},
             Case{"/usr/bin", "/src/build/test", false},
             Case{"/src/build/test/../release", "/src/build/test", false},
         }) {
        EXPECT_EQ(is_within(c.dir, c.root), c.within) << c.dir << " in " << c.root;
    }
}

// This test runs from the build tree, which reads the source tree's data.
TEST(PathsLayout, ABuildTreeProgramUsesTheSourceData) {
    EXPECT_FALSE(is_installed());
    EXPECT_EQ(resource_data_dir(), std::filesystem::path(HARNOLY_DATA_DIR));
    EXPECT_EQ(resource_file("denom.json"), std::filesystem::path(HARNOLY_DATA_DIR) / "denom.json");
}

}  // namespace
}  // namespace harnoly::paths
