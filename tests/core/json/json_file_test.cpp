// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/json/json_file.hpp"
#include "tests/support/temp_dir.hpp"

#include <nlohmann/json.hpp>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace harnoly::json_file {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

std::string read_error(const std::filesystem::path& file) {
    try {
        read(file);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "no error";
}

TEST(JsonFileRead, RefusesWhatIsNotARegularFile) {
    const test_support::TempDir dir;
    EXPECT_EQ(read_error(""), "empty file name");
    EXPECT_EQ(read_error(dir.path()), dir.path().string() + ": not a regular file but a directory");
    EXPECT_EQ(read_error("/dev/zero"), "/dev/zero: not a regular file but a character device");
    EXPECT_EQ(read_error(dir.path() / "absent.json"),
              (dir.path() / "absent.json").string() + ": cannot open file: No such file or directory");
}

// Opening a FIFO for reading waits for a writer. Should the read block, the
// writer here ends the wait by sending a valid document, so the refusal
// below fails instead of hanging the suite.
TEST(JsonFileRead, RefusesAFifoWithoutWaitingForAWriter) {
    const test_support::TempDir dir;
    const std::filesystem::path fifo = dir.path() / "denom.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::mutex mutex;
    std::condition_variable done_changed;
    bool done = false;
    std::thread writer([&] {
        std::unique_lock lock(mutex);
        if (done_changed.wait_for(lock, std::chrono::seconds(5), [&] { return done; }))
            return;
        const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd < 0)
            return;
        EXPECT_EQ(::write(fd, "{}", 2), 2);
        ::close(fd);
    });
    const std::string error = read_error(fifo);
    {
        const std::lock_guard lock(mutex);
        done = true;
    }
    done_changed.notify_one();
    writer.join();
    EXPECT_EQ(error, fifo.string() + ": not a regular file but a FIFO");
}

TEST(JsonFileRead, TakesFilesUpToTheCapAndRefusesLarger) {
    const test_support::TempDir dir;
    std::string at_cap = R"({"id": "x"})";
    at_cap.resize(kMaxBytes, ' ');
    const auto file = dir.write("big.json", at_cap);
    EXPECT_EQ(read(file).at("id"), "x");

    std::filesystem::resize_file(file, kMaxBytes + 1);
    EXPECT_EQ(read_error(file), file.string() +
                                    ": the file holds 16777217 bytes or more; a data file may hold at "
                                    "most 16 MiB (16777216 bytes)");
}

TEST(JsonFileRead, JsonErrorsNameTheMemberWhereTheParserStopped) {
    struct Case {
        const char* what;
        std::string text;
        std::string message;
    };
    const std::string digits(400, '9');
    const Case cases[] = {
        {"integer overflow in a list element",
         R"({"special_sundays": [{"key": "a"}, {"month": )" + digits + "}]}",
         "invalid JSON at special_sundays[1].month: number overflow parsing '" + digits.substr(0, 40)},
        {"exponent overflow at the top", "1e999", "invalid JSON: number overflow parsing '1e999'"},
        {"bad literal in a nested list", R"({"a": [1, [2, tru]]})",
         "invalid JSON at a[1][1]: parse error at line 1"},
        {"missing value", R"({"A": {"advent_1": {"ot": }}})", "invalid JSON at A.advent_1.ot: parse error"},
        {"trailing comma after a member", R"({"id": "t",})",
         "invalid JSON at id: parse error at line 1, column 12"},
        {"unclosed document", "[", "invalid JSON at [0]: parse error"},
        {"member name expected", R"({"a": {"": 1, "b": {)", "invalid JSON at a.b: parse error"},
        {"empty member name", R"({"": [tru]})", R"(invalid JSON at ""[0]: parse error)"},
        {"empty file", "", "invalid JSON: parse error at line 1, column 1"},
    };
    const test_support::TempDir dir;
    for (const Case& c : cases) {
        const auto file = dir.write("data.json", c.text);
        EXPECT_THAT(read_error(file), StartsWith(file.string() + ": " + c.message)) << c.what;
    }
}

// A repeated key would otherwise let its last value hide the first: named
// with the member path it sits at; the same key in two objects is fine.
TEST(JsonFileRead, RefusesARepeatedKeyNamingIt) {
    struct Case {
        const char* what;
        const char* text;
        const char* message;  // empty when the file is sound
    };
    const Case cases[] = {
        {"at the top", R"({"id": "a", "name": "b", "id": "c"})", R"(id: repeated key "id")"},
        {"in a list element", R"({"s": [{"key": "a"}, {"key": "b", "month": 1, "key": "c"}]})",
         R"(s[1].key: repeated key "key")"},
        {"in a nested object", R"({"a": {"b": {"x": 1, "x": 1}}})", R"(a.b.x: repeated key "x")"},
        {"the empty key", R"({"": 1, "": 2})", R"("": repeated key "")"},
        {"the first of two", R"({"a": {"y": 1, "y": 2}, "b": {"z": 1, "z": 2}})", R"(a.y: repeated key "y")"},
        {"one key in two objects", R"({"a": {"x": 1}, "b": {"x": 1}, "c": [{"x": 1}, {"x": 2}]})", ""},
        {"keys told apart by case or escape", R"({"x": 1, "X": 2, "\u0078y": 3})", ""},
    };
    const test_support::TempDir dir;
    for (const Case& c : cases) {
        const auto file = dir.write("data.json", c.text);
        if (*c.message == '\0') {
            EXPECT_NO_THROW(read(file)) << c.what;
        } else {
            EXPECT_EQ(read_error(file),
                      file.string() + ": " + c.message + "; each key may appear only once in its object")
                << c.what;
        }
    }
}

// A syntax error later in the file is named before a repeated key.
TEST(JsonFileRead, NamesASyntaxErrorBeforeARepeatedKey) {
    const test_support::TempDir dir;
    const auto file = dir.write("data.json", R"({"a": 1, "a": 2, "b": tru})");
    EXPECT_THAT(read_error(file), StartsWith(file.string() + ": invalid JSON at b: parse error"));
}

// The parser alone would stop at the first bad byte it reaches with a
// message of its own; every ill-formed byte is named by its offset instead,
// also where the parser fails before reaching it.
// A file's text and the offset of the byte its error names.
struct ByteCase {
    const char* what;
    std::string text;
    std::size_t offset;
};

TEST(JsonFileRead, NamesTheFirstIllFormedByteWhereverItSits) {
    const ByteCase cases[] = {
        {"in a member name", "{\"a\xFF\": 1}", 3},
        {"in a string value", "{\"a\": \"x\xC0\xAFy\"}", 8},
        {"where a value starts", "{\"a\": \x80}", 6},
        {"inside a number", "[1\xFF]", 2},
        {"after the document", "{}\xFF", 2},
        {"cut sequence after the document", "{}\xEA\xB0", 2},
        {"after a NUL, where the parser stops reading", std::string("{}\0\xFF", 4), 3},
        {"after a syntax error", "{\"a\": tru, \"b\": \"\xED\xA0\x80\"}", 17},
        {"before a syntax error", "{\"a\": \"\xF4\x90\x80\x80\", \"b\": tru}", 7},
    };
    const test_support::TempDir dir;
    for (const ByteCase& c : cases) {
        const auto file = dir.write("data.json", c.text);
        EXPECT_EQ(read_error(file),
                  file.string() + ": invalid UTF-8 at byte offset " + std::to_string(c.offset))
            << c.what;
    }
    const auto good = dir.write("data.json", "{\"a\": \"\xEA\xB0\x80 \xF0\x9F\x98\x80\"}");
    EXPECT_EQ(read(good).at("a"), "\xEA\xB0\x80 \xF0\x9F\x98\x80");
}

// The parser stops at a NUL byte as at the end of the text: the NUL is
// named instead of an early end, or of nothing when text follows it.
TEST(JsonFileRead, NamesANulByteTheParserWouldStopAt) {
    const ByteCase cases[] = {
        {"after the document, before more text", std::string("{\"a\": 1}\0{\"b\": 2}", 16), 8},
        {"after the document, alone", std::string("{}\0", 3), 2},
        {"between members", std::string("{\"a\": 1,\0 \"b\": 2}", 17), 8},
        {"inside a string", std::string("{\"a\": \"x\0y\"}", 12), 8},
    };
    const test_support::TempDir dir;
    for (const ByteCase& c : cases) {
        const auto file = dir.write("data.json", c.text);
        EXPECT_EQ(read_error(file), file.string() + ": NUL byte at byte offset " + std::to_string(c.offset) +
                                        "; JSON text holds none")
            << c.what;
    }
    // A syntax error before it comes first.
    EXPECT_THAT(read_error(dir.write("data.json", std::string("{\"a\": tru}\0", 12))),
                HasSubstr("invalid JSON at a: "));
    // Escaped, it is text like any other.
    const auto escaped = dir.write("data.json", R"({"a": "x\u0000y"})");
    EXPECT_EQ(read(escaped).at("a"), std::string("x\0y", 3));
}

TEST(JsonFileRead, CutsAHugeTokenOutOfTheMessage) {
    const test_support::TempDir dir;
    const auto file = dir.write("data.json", R"({"title": ")" + std::string(100000, 'x') + "\x01\"}");
    const std::string error = read_error(file);
    EXPECT_THAT(error, HasSubstr("invalid JSON at title: "));
    EXPECT_LT(error.size(), file.string().size() + 300) << error;
}

}  // namespace
}  // namespace harnoly::json_file
