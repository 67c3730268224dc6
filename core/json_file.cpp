#include "core/json_file.hpp"

#include "core/utf8_validate.hpp"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace harnoly::json_file {

namespace {

[[noreturn]] void fail(const std::filesystem::path& path, std::string_view what) {
    throw std::runtime_error(path.string() + ": " + std::string(what));
}

// The whole file as bytes; the file is closed when this returns.
std::string read_file(const std::filesystem::path& path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) fail(path, std::string("cannot open file: ") + std::strerror(errno));
    std::string bytes;
    char buffer[8192];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) bytes.append(buffer, got);
    if (std::ferror(file.get())) fail(path, std::string("cannot read file: ") + std::strerror(errno));
    return bytes;
}

template <class Json>
Json parse(const std::filesystem::path& path) {
    const std::string bytes = read_file(path);
    if (bytes.starts_with("\xEF\xBB\xBF")) fail(path, "byte-order mark at the start; expected UTF-8 without one");
    if (const auto offset = utf8::first_invalid_byte(bytes)) {
        fail(path, "invalid UTF-8 at byte offset " + std::to_string(*offset));
    }
    try {
        return Json::parse(bytes);
    } catch (const typename Json::parse_error& e) {
        // Drop the library's "[json.exception...] " tag; keep line, column and reason.
        std::string_view reason = e.what();
        if (const auto tag_end = reason.find("] "); tag_end != std::string_view::npos) reason.remove_prefix(tag_end + 2);
        fail(path, "invalid JSON: " + std::string(reason));
    }
}

}  // namespace

nlohmann::json read(const std::filesystem::path& file) { return parse<nlohmann::json>(file); }

nlohmann::ordered_json read_ordered(const std::filesystem::path& file) { return parse<nlohmann::ordered_json>(file); }

}  // namespace harnoly::json_file
