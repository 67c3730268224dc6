/*
 * Loads a JSON file in stages, each of which throws an error starting with the file's name.
 * `read_file` brings in the bytes under the size cap, `parse` checks the encoding, and the
 * library's parser then builds the document while its callback drives a `MemberPath`. That object
 * outlives the parser's failure, so the catch block can still ask it where parsing stopped. The
 * same object collects the top-level names when `read_keeping_order` wants them.
 */
#include "core/json_file.hpp"

#include "core/utf8_validate.hpp"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_set>

namespace harnoly::json_file {

namespace {

using nlohmann::json;

[[noreturn]] void fail(const std::filesystem::path& path, std::string_view what) {
    throw std::runtime_error(path.string() + ": " + std::string(what));
}

// Call this straight after the failing system call, before another call can change errno.
std::string errno_text() { return std::strerror(errno); }

// "Or more" because the count may be only what was read before giving up on a growing file.
std::string too_large(unsigned long long bytes) {
    return "the file holds " + std::to_string(bytes) + " bytes or more; a data file may hold at most 16 MiB (" +
           std::to_string(kMaxBytes) + " bytes)";
}

const char* kind_of(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "a special file";
}

// Owns an open descriptor and closes it on every way out of the scope, including the throws from
// `fail`. Copying is disabled so that the same descriptor is not closed twice.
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

// The whole file as bytes. Opening without blocking and checking the kind
// before the first read keeps a FIFO or device from stalling or flooding us.
std::string read_file(const std::filesystem::path& path) {
    if (path.empty()) throw std::runtime_error("empty file name");
    // O_NOCTTY keeps a terminal opened by mistake from becoming the controlling one, and O_CLOEXEC
    // keeps the descriptor out of programs started meanwhile.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) fail(path, "cannot open file: " + errno_text());
    const FileDescriptor file(fd);
    struct stat info {};
    // Asking the descriptor rather than the path makes the checks apply to the very file that is
    // read.
    if (::fstat(file.get(), &info) != 0) fail(path, "cannot read file: " + errno_text());
    if (!S_ISREG(info.st_mode)) fail(path, std::string("not a regular file but ") + kind_of(info.st_mode));
    if (static_cast<unsigned long long>(info.st_size) > kMaxBytes) fail(path, too_large(info.st_size));

    // One spare byte shows a file that grew since fstat; it may grow to the cap.
    std::string bytes(static_cast<std::size_t>(info.st_size) + 1, '\0');
    std::size_t size = 0;
    for (;;) {
        // A file of 100 bytes gets a buffer of 101, so the end is normally met without growing it.
        // If byte 101 arrives, the buffer doubles to 202, and so on up to kMaxBytes + 1; filling
        // even that proves the file is over the limit.
        if (size == bytes.size()) {
            if (size > kMaxBytes) fail(path, too_large(size));
            bytes.resize(std::min(2 * size, kMaxBytes + 1));
        }
        const ssize_t got = ::read(file.get(), bytes.data() + size, bytes.size() - size);
        // Zero can only mean end of file here, as the step above leaves room for at least one
        // byte.
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            fail(path, "cannot read file: " + errno_text());
        }
        size += static_cast<std::size_t>(got);
    }
    bytes.resize(size);
    return bytes;
}

// Where the parser is, as a member path like "special_sundays[2].month",
// followed through the parser's events so an error can name it.
class MemberPath {
public:
    // The list may be null when the order of names is not wanted; otherwise it must outlive this
    // object.
    explicit MemberPath(std::vector<std::string>* top_level_keys) : top_level_keys_(top_level_keys) {}

    bool on_event(json::parse_event_t event, const json& parsed) {
        switch (event) {
        case json::parse_event_t::object_start: frames_.push_back({false, 0, {}}); break;
        case json::parse_event_t::array_start: frames_.push_back({true, 0, {}}); break;
        case json::parse_event_t::key:
            frames_.back().key = parsed.get_ref<const std::string&>();
            // A single open frame means the key belongs to the outermost object. The set lets a
            // repeated name through only the first time.
            if (frames_.size() == 1 && top_level_keys_ && seen_.insert(frames_.back().key).second) {
                top_level_keys_->push_back(frames_.back().key);
            }
            break;
        case json::parse_event_t::object_end:
        case json::parse_event_t::array_end:
            // The frame goes first, so that the finished container is counted in the array around
            // it.
            frames_.pop_back();
            element_done();
            break;
        case json::parse_event_t::value: element_done(); break;
        }
        // Returning true tells the library to keep the value; false would drop it from the
        // document.
        return true;
    }

    // An error right after the outermost opening brace gives an empty path, since no key has been
    // seen, and the message then leaves out the "at" part.
    std::string to_string() const {
        std::string text;
        for (const Frame& frame : frames_) {
            if (frame.in_array) {
                text += '[' + std::to_string(frame.index) + ']';
            } else if (!frame.key.empty() || &frame != &frames_.front()) {
                if (!text.empty()) text += '.';
                text += frame.key;
            }
        }
        return text;
    }

private:
    struct Frame {
        bool in_array;
        std::size_t index;
        std::string key;
    };

    void element_done() {
        if (!frames_.empty() && frames_.back().in_array) ++frames_.back().index;
    }

    std::vector<Frame> frames_;
    std::vector<std::string>* top_level_keys_;
    std::unordered_set<std::string> seen_;
};

// The library's message without its "[json.exception...] " tag, cut to a
// readable length on a UTF-8 boundary (a token can be megabytes long).
std::string reason_of(const json::exception& e) {
    std::string_view reason = e.what();
    if (const auto tag_end = reason.find("] "); tag_end != std::string_view::npos) reason.remove_prefix(tag_end + 2);
    constexpr std::size_t kMaxReason = 160;
    if (reason.size() <= kMaxReason) return std::string(reason);
    // Index 160 exists because the text is longer than that. If a three-byte character starts at
    // 159, byte 160 is a continuation byte, so the cut moves back to 159 and the whole character
    // is dropped.
    std::size_t cut = kMaxReason;
    while (cut > 0 && (static_cast<unsigned char>(reason[cut]) & 0xC0) == 0x80) --cut;
    return std::string(reason.substr(0, cut)) + "…";
}

json parse(const std::filesystem::path& path, std::vector<std::string>* top_level_keys) {
    const std::string bytes = read_file(path);
    // Needs its own test, as the mark is itself well-formed UTF-8 and would pass the next check.
    if (bytes.starts_with("\xEF\xBB\xBF")) fail(path, "byte-order mark at the start; expected UTF-8 without one");
    if (const auto offset = utf8::first_invalid_byte(bytes)) {
        fail(path, "invalid UTF-8 at byte offset " + std::to_string(*offset));
    }
    MemberPath where(top_level_keys);
    try {
        return json::parse(bytes, [&where](int, json::parse_event_t event, json& parsed) {
            return where.on_event(event, parsed);
        });
    } catch (const json::exception& e) {
        const std::string member = where.to_string();
        fail(path, (member.empty() ? std::string("invalid JSON: ") : "invalid JSON at " + member + ": ") +
                       reason_of(e));
    }
}

}  // namespace

json read(const std::filesystem::path& file) { return parse(file, nullptr); }

Document read_keeping_order(const std::filesystem::path& file) {
    Document document;
    // The names stay empty when the outermost value is not an object.
    document.root = parse(file, &document.top_level_keys);
    return document;
}

}  // namespace harnoly::json_file
