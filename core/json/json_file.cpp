// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/json/json_file.hpp"

#include "core/json/json_sax_parse.hpp"
#include "core/json/utf8_validate.hpp"
#include "core/system/file_kind.hpp"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

namespace harnoly::json_file {

namespace {

using nlohmann::json;

[[noreturn]] void fail(const std::filesystem::path& path, std::string_view what) {
    throw std::runtime_error(path.string() + ": " + std::string(what));
}

std::string errno_text() { return std::strerror(errno); }

std::string too_large(unsigned long long bytes) {
    return "the file holds " + std::to_string(bytes) +
           " bytes or more; a data file may hold at most 16 MiB (" + std::to_string(kMaxBytes) + " bytes)";
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() { ::close(fd_); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// A file's bytes, in a buffer that is not zero-filled first: the reads
// write every byte that is used.
struct FileBytes {
    std::unique_ptr<char[]> data;
    std::size_t size = 0;

    std::string_view view() const { return {data.get(), size}; }
};

// The whole file as bytes. Opening without blocking and checking the kind
// before the first read keeps a FIFO or device from stalling or flooding us.
FileBytes read_file(const std::filesystem::path& path) {
    if (path.empty())
        throw std::runtime_error("empty file name");
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        fail(path, "cannot open file: " + errno_text());
    const FileDescriptor file(fd);
    struct stat info {};
    if (::fstat(file.get(), &info) != 0)
        fail(path, "cannot read file: " + errno_text());
    if (!S_ISREG(info.st_mode))
        fail(path, std::string("not a regular file but ") + file_kind::kind_of(info.st_mode));
    if (static_cast<unsigned long long>(info.st_size) > kMaxBytes)
        fail(path, too_large(info.st_size));

    // One spare byte shows a file that grew since fstat; it may grow to the cap.
    std::size_t capacity = static_cast<std::size_t>(info.st_size) + 1;
    FileBytes bytes{std::make_unique_for_overwrite<char[]>(capacity)};
    for (;;) {
        if (bytes.size == capacity) {
            if (bytes.size > kMaxBytes)
                fail(path, too_large(bytes.size));
            capacity = std::min(2 * bytes.size, kMaxBytes + 1);
            auto grown = std::make_unique_for_overwrite<char[]>(capacity);
            std::memcpy(grown.get(), bytes.data.get(), bytes.size);
            bytes.data = std::move(grown);
        }
        const ssize_t got = ::read(file.get(), bytes.data.get() + bytes.size, capacity - bytes.size);
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            fail(path, "cannot read file: " + errno_text());
        }
        bytes.size += static_cast<std::size_t>(got);
    }
    return bytes;
}

void fail_if_not_utf8(const std::filesystem::path& path, std::string_view bytes) {
    if (const auto offset = utf8::first_invalid_byte(bytes))
        fail(path, "invalid UTF-8 at byte offset " + std::to_string(*offset));
}

// The parser takes a NUL byte for the end of the text, so one among the
// bytes it read (`read` of them) is named rather than what it left unread
// or the early end it met.
void fail_if_nul(const std::filesystem::path& path, std::string_view bytes, std::size_t read) {
    if (const auto offset = bytes.substr(0, read).find('\0'); offset != std::string_view::npos)
        fail(path, "NUL byte at byte offset " + std::to_string(offset) + "; JSON text holds none");
}

// Builds the document with the library's own builder. (The library's
// callback parser rescans a container at the end of each member, which is
// quadratic in big objects and arrays.) The builder would let a repeated key
// replace the first silently, so the keys of each open object are kept.
class DomBuilder final : public TrackingSax {
public:
    explicit DomBuilder(json& root) : dom_(root) {}

    // The first repeated key, with its member path; held until the parse
    // ends so a syntax error anywhere is named first.
    const std::optional<std::pair<std::string, std::string>>& repeated() const { return repeated_; }

private:
    void on_null() override { dom_.null(); }
    void on_boolean(bool value) override { dom_.boolean(value); }
    void on_number_integer(number_integer_t value) override { dom_.number_integer(value); }
    void on_number_unsigned(number_unsigned_t value) override { dom_.number_unsigned(value); }
    void on_number_float(number_float_t value, const string_t& text) override {
        dom_.number_float(value, text);
    }
    void on_string(string_t& value) override { dom_.string(value); }
    void on_binary(binary_t& value) override { dom_.binary(value); }
    void on_start_object(std::size_t size) override {
        keys_.emplace_back();
        dom_.start_object(size);
    }
    void on_key(string_t& name) override {
        if (!keys_.back().insert(name).second && !repeated_)
            repeated_.emplace(member_path(), name);
        dom_.key(name);
    }
    void on_end_object() override {
        keys_.pop_back();
        dom_.end_object();
    }
    void on_start_array(std::size_t size) override { dom_.start_array(size); }
    void on_end_array() override { dom_.end_array(); }

    nlohmann::detail::json_sax_dom_parser<json> dom_;
    std::vector<std::unordered_set<std::string>> keys_;  // one for each open object
    std::optional<std::pair<std::string, std::string>> repeated_;
};

// The library's message without its "[json.exception...] " tag, cut to a
// readable length on a UTF-8 boundary (a token can be megabytes long).
std::string reason_of(const json::exception& e) {
    std::string_view reason = e.what();
    if (const auto tag_end = reason.find("] "); tag_end != std::string_view::npos)
        reason.remove_prefix(tag_end + 2);
    constexpr std::size_t kMaxReason = 160;
    if (reason.size() <= kMaxReason)
        return std::string(reason);
    std::size_t cut = kMaxReason;
    while (cut > 0 && (static_cast<unsigned char>(reason[cut]) & 0xC0) == 0x80)
        --cut;
    return std::string(reason.substr(0, cut)) + "…";
}

[[noreturn]] void fail_parse(const std::filesystem::path& path, const TrackingSax& handler,
                             const json::exception& e) {
    const std::string member = handler.member_path();
    fail(path, (member.empty() ? std::string("invalid JSON: ") : "invalid JSON at " + member + ": ") +
                   reason_of(e));
}

}  // namespace

void parse(const std::filesystem::path& file, TrackingSax& handler) {
    const FileBytes read = read_file(file);
    const std::string_view bytes = read.view();
    if (bytes.starts_with("\xEF\xBB\xBF"))
        fail(file, "byte-order mark at the start; expected UTF-8 without one");
    // The parser refuses ill-formed UTF-8 itself (in strings by the same
    // ranges, elsewhere any byte above 0x7F), so the text it took is
    // well-formed; only a failure needs the scan, which names the first bad
    // byte ahead of whatever else failed. It takes a NUL byte outside a
    // string for the end of the text, though, so a NUL is named where it
    // cut the parse short or hid what followed the text.
    try {
        json_file::sax_parse(bytes, handler);
    } catch (const json::exception& e) {
        fail_if_not_utf8(file, bytes);
        fail_if_nul(file, bytes, handler.error_byte());
        fail_parse(file, handler, e);
    } catch (...) {
        fail_if_not_utf8(file, bytes);
        throw;
    }
    if (bytes.find('\0') != std::string_view::npos) {
        fail_if_not_utf8(file, bytes);
        fail_if_nul(file, bytes, bytes.size());
    }
}

json read(const std::filesystem::path& file) {
    json root;
    DomBuilder builder(root);
    parse(file, builder);
    if (const auto& repeated = builder.repeated())
        fail_repeated_key(file, repeated->first, repeated->second);
    return root;
}

void fail_repeated_key(const std::filesystem::path& file, std::string_view where, std::string_view key) {
    fail(file, std::string(where) + ": repeated key \"" + std::string(key) +
                   "\"; each key may appear only once in its object");
}

}  // namespace harnoly::json_file
