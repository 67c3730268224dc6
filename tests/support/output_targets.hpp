// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// What an output path may name, built in a temporary folder, and the checks
// every writer of files must pass on them: links written through and kept,
// anything but a regular file refused with one line and never replaced, and
// nothing left behind by a refusal.
#pragma once

#include "tests/support/temp_dir.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace harnoly::test_support {

// What a writer answers for a path: empty when it wrote, else its error message.
using OutputWriter = std::function<std::string(const std::filesystem::path&)>;

// A path and the words its refusal must hold besides the path.
struct Refusal {
    std::filesystem::path path;
    std::string reason;
};

// A file holding kEarlier, links to it (one through another), a link to a
// name not written yet, a FIFO, a directory, a link to a FIFO, a link to
// /dev/full, a link loop and, where mknod is permitted, a device node.
class OutputTargets {
public:
    static constexpr std::string_view kEarlier = "earlier";

    OutputTargets() {
        namespace fs = std::filesystem;
        _dir.write("file.out", kEarlier);
        fs::create_symlink("file.out", path("link-to-file"));
        fs::create_symlink(path("link-to-file"), path("link-to-link"));
        fs::create_symlink("new.out", path("dangling-link"));
        if (::mkfifo(path("fifo").c_str(), 0644) != 0)
            throw std::runtime_error("mkfifo failed");
        fs::create_directory(path("directory"));
        fs::create_symlink("fifo", path("link-to-fifo"));
        fs::create_symlink("/dev/full", path("link-to-dev-full"));
        fs::create_symlink("loop", path("loop"));
        // The numbers of /dev/full; creating a device takes root, and not every container allows it.
        _has_device = ::mknod(path("device").c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0;
    }

    std::filesystem::path path(std::string_view name) const { return _dir.path() / name; }
    bool has_device() const { return _has_device; }

    std::vector<Refusal> refusals() const {
        std::vector<Refusal> cases{
            {path("fifo"), "not a regular file (a FIFO)"},
            {path("directory"), "not a regular file (a directory)"},
            {path("link-to-fifo"), "not a regular file (a FIFO)"},
            {path("link-to-dev-full"), "not a regular file (a character device)"},
            {path("loop"), "too many levels of symbolic links"},
            // Permissions do not bind root; a folder that is a file does.
            {path("file.out") / "x.out", "Not a directory"},
            {path("missing") / "x.out", "No such file or directory"},
        };
        if (_has_device)
            cases.push_back({path("device"), "not a regular file (a character device)"});
        return cases;
    }

    // Each entry of the folder with its kind and what it holds or names, sorted.
    std::vector<std::string> state() const {
        namespace fs = std::filesystem;
        std::vector<std::string> entries;
        for (const fs::directory_entry& entry : fs::directory_iterator(_dir.path())) {
            std::string line = entry.path().filename().string();
            const fs::file_status status = entry.symlink_status();
            if (fs::is_symlink(status)) {
                line += " -> " + fs::read_symlink(entry.path()).string();
            } else if (fs::is_regular_file(status)) {
                std::ifstream in(entry.path(), std::ios::binary);
                line += " = " + std::string(std::istreambuf_iterator<char>(in), {});
            } else {
                line += " kind " + std::to_string(static_cast<int>(status.type()));
            }
            entries.push_back(line);
        }
        std::sort(entries.begin(), entries.end());
        return entries;
    }

private:
    TempDir _dir;
    bool _has_device = false;
};

// The message of the std::runtime_error `write` throws, empty when it throws none.
inline std::string error_of(const std::function<void()>& write) {
    try {
        write();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

inline void expect_refused(const OutputWriter& write, const Refusal& refusal) {
    SCOPED_TRACE(refusal.path.string());
    const std::string message = write(refusal.path);
    EXPECT_THAT(message, ::testing::HasSubstr(refusal.path.string()));
    EXPECT_THAT(message, ::testing::HasSubstr(refusal.reason));
    EXPECT_EQ(message.find('\n'), std::string::npos) << "one line";
}

// Every refusal holds and leaves the folder as it was. /dev/null and
// /dev/full themselves are tried only once the folder's FIFO and devices were
// refused, so a writer that would replace them (as root) never gets to.
inline void expect_refusals(const OutputTargets& targets, const OutputWriter& write) {
    const std::vector<std::string> before = targets.state();
    for (const Refusal& refusal : targets.refusals())
        expect_refused(write, refusal);
    EXPECT_EQ(targets.state(), before) << "a refusal replaced or left something";
    if (::testing::Test::HasFailure())
        return;
    for (const char* device : {"/dev/null", "/dev/full"}) {
        expect_refused(write, {device, "not a regular file (a character device)"});
        EXPECT_TRUE(std::filesystem::is_character_file(device)) << device;
    }
}

// Writing through each link changes the file it names, created when it was
// not there, and leaves the link a link and no temporary file beside it.
inline void expect_written_through(const OutputTargets& targets, const OutputWriter& write) {
    namespace fs = std::filesystem;
    for (const char* link : {"link-to-file", "link-to-link", "dangling-link"}) {
        SCOPED_TRACE(link);
        EXPECT_EQ(write(targets.path(link)), "");
        EXPECT_TRUE(fs::is_symlink(targets.path(link)));
    }
    for (const char* file : {"file.out", "new.out"}) {
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(targets.path(file)))) << file;
        const std::vector<std::string> state = targets.state();
        const auto line = std::find_if(state.begin(), state.end(),
                                       [&](const std::string& s) { return s.starts_with(file); });
        ASSERT_NE(line, state.end()) << file;
        EXPECT_NE(*line, std::string(file) + " = ") << "empty";
        EXPECT_NE(*line, std::string(file) + " = " + std::string(OutputTargets::kEarlier)) << "unchanged";
    }
    for (const std::string& entry : targets.state())
        EXPECT_FALSE(entry.starts_with(".")) << "left behind: " << entry;
}

}  // namespace harnoly::test_support
