// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/system/file_write.hpp"

#include "core/system/output_file.hpp"

#include "tests/support/file_size_limit.hpp"
#include "tests/support/output_targets.hpp"
#include "tests/support/temp_dir.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace harnoly::file_write {
namespace {

using ::testing::HasSubstr;

// Writes real files in temporary folders and reads them back, to show that a write either replaces
// the whole target or leaves everything as it was. Failures are judged by their message and by
// what the folder holds afterwards, since a stray temporary would show there. The later tests use
// a prepared set of targets (files, links and, where permitted, a device node) and cover how a
// link resolves to the file behind it and what happens when the disk refuses more bytes.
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
    // Counts the folder's entries; the empty braces stand for the end iterator. A temporary left
    // by either write would make it 2.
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
    // Each path fails for a different reason: a parent folder that does not exist, a target that
    // is a directory, and no name at all.
    for (const Case& c : {
             Case{dir.path() / "missing" / "out.ics", "cannot create a file in"},
             Case{existing_dir, "not a regular file (a directory)"},
             Case{"", "empty file name"},
         }) {
        try {
            write_file_atomically(c.path, "text");
            // Reached only if the write did not throw, which would otherwise let the case pass
            // unnoticed.
            ADD_FAILURE() << "wrote " << c.path;
        } catch (const std::runtime_error& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message)) << c.path;
            EXPECT_THAT(e.what(), HasSubstr(c.path.string())) << c.path;
        }
    }
    EXPECT_TRUE(std::filesystem::is_directory(existing_dir));
    // The one entry is a_directory itself: the missing folder was not created on the way, and no
    // temporary stayed behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(WriteFileAtomically, WritesThroughLinksAndRefusesWhatIsNoRegularFile) {
    const test_support::OutputTargets targets;
    // One writer for both helpers, so refusals and writes through links are tried with the same
    // call and the same text.
    const test_support::OutputWriter write = [](const std::filesystem::path& path) {
        return test_support::error_of([&] { write_file_atomically(path, "written"); });
    };
    test_support::expect_refusals(targets, write);
    test_support::expect_written_through(targets, write);
    // Read after the writes through links, by the file's own name: the text must have reached the
    // file and not replaced a link.
    EXPECT_EQ(read(targets.path("file.out")), "written");
}

TEST(WriteFileAtomically, ADeviceNodeInTheFolderIsRefusedAndKept) {
    const test_support::OutputTargets targets;
    // Making a device node usually needs privileges, so the test is skipped where there is none.
    // The skip returns at once, and nothing below runs without the node.
    if (!targets.has_device())
        GTEST_SKIP() << "mknod is not permitted here";
    test_support::expect_refused(
        [](const std::filesystem::path& path) {
            return test_support::error_of([&] { write_file_atomically(path, "x"); });
        },
        {targets.path("device"), "not a regular file (a character device)"});
    // Renaming a temporary over the node would leave a regular file under its name, so the type is
    // checked again after the refusal.
    EXPECT_TRUE(std::filesystem::is_character_file(targets.path("device")));
}

// A replaced file keeps its permissions; a new one is readable by all.
TEST(WriteFileAtomically, AReplacedFileKeepsItsPermissions) {
    const test_support::TempDir dir;
    const std::filesystem::path kept = dir.write("private.ics", "earlier");
    // Owner only (0600), unlike the 0644 expected of a new file below, so a replacement that took
    // a new file's permissions would be noticed.
    std::filesystem::permissions(kept,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    write_file_atomically(kept, "later");
    EXPECT_EQ(std::filesystem::status(kept).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    const std::filesystem::path fresh = dir.path() / "fresh.ics";
    write_file_atomically(fresh, "new");
    using enum std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(fresh).permissions(),
              owner_read | owner_write | group_read | others_read);
}

TEST(ResolveTarget, FollowsLinksToTheFileAndRefusesAFileWhenAsked) {
    const test_support::OutputTargets targets;
    struct Case {
        const char* name;
        const char* resolved;
        bool exists;
    };
    for (const Case& c : {
             Case{"file.out", "file.out", true},
             Case{"link-to-file", "file.out", true},
             Case{"link-to-link", "file.out", true},
             Case{"dangling-link", "new.out", false},
         }) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path resolved = resolve_target(targets.path(c.name), Existing::replace);
        // Compares the folders by identity, as the same folder can be spelled in more than one
        // way. Only the parents are compared so, because equivalent needs paths that exist and
        // new.out does not.
        EXPECT_TRUE(std::filesystem::equivalent(resolved.parent_path(), targets.path("")));
        EXPECT_EQ(resolved.filename(), c.resolved);
        // What counts is the file at the end of the links, not the link: dangling-link is there,
        // but new.out is not, so even Existing::refuse returns the target.
        if (c.exists) {
            EXPECT_THROW(resolve_target(targets.path(c.name), Existing::refuse), TargetExists);
        } else {
            EXPECT_EQ(resolve_target(targets.path(c.name), Existing::refuse), resolved);
        }
    }
}

// A write that fails half-way (here a file size limit, as a full disk would)
// leaves the earlier file and no temporary.
TEST(WriteFileAtomically, AWriteThatFailsHalfWayLeavesTheEarlierFile) {
    const test_support::OutputTargets targets;
    const std::vector<std::string> before = targets.state();
    {
        // 5000 bytes against a limit of 1000 cannot all be written. The block ends the limit's
        // life before the state is read again.
        const test_support::FileSizeLimit limit(1000);
        EXPECT_THAT(test_support::error_of(
                        [&] { write_file_atomically(targets.path("link-to-file"), std::string(5000, 'x')); }),
                    HasSubstr("cannot write: File too large"));
    }
    EXPECT_EQ(targets.state(), before);
}

}  // namespace
}  // namespace harnoly::file_write
