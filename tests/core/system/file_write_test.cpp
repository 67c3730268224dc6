// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/system/file_write.hpp"

#include "tests/support/temp_dir.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace harnoly::file_write {
namespace {

using ::testing::HasSubstr;

std::string read(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(WriteFileAtomically, ReplacesTheFileWholeAndLeavesNoTemporary) {
    const test_support::TempDir dir;
    const std::filesystem::path file = dir.path() / "out.ics";
    write_file_atomically(file, "first");
    write_file_atomically(file, "second, longer");
    EXPECT_EQ(read(file), "second, longer");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(WriteFileAtomically, AFailureNamesThePathAndLeavesWhatWasThere) {
    const test_support::TempDir dir;
    struct Case {
        std::filesystem::path path;
        const char* message;
    };
    const std::filesystem::path existing_dir = dir.path() / "a_directory";
    std::filesystem::create_directory(existing_dir);
    for (const Case& c : {
             Case{dir.path() / "missing" / "out.ics", "cannot create a file in"},
             Case{existing_dir, "cannot replace"},
             Case{"", "empty file name"},
         }) {
        try {
            write_file_atomically(c.path, "text");
            ADD_FAILURE() << "wrote " << c.path;
        } catch (const std::runtime_error& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message)) << c.path;
            EXPECT_THAT(e.what(), HasSubstr(c.path.string())) << c.path;
        }
    }
    EXPECT_TRUE(std::filesystem::is_directory(existing_dir));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

}  // namespace
}  // namespace harnoly::file_write
