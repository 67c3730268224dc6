// The commands of harnoly-cli: argument checks and output.
#pragma once

#include "core/date.hpp"

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace harnoly::cli {

// A command line the user has to correct (exit status 2).
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The checked operands of one command.
struct Request {
    int year = 0;
    Date from{};
    Date to{};
    std::string lang = "ko";
    // The records file named by --db; the program's own when absent.
    std::optional<std::filesystem::path> db_file;
};

struct Command {
    std::string_view name;
    bool takes_lang;
    bool takes_db;
    Request (*parse)(const std::vector<std::string>& operands, const std::string& lang);
    void (*run)(const Request& request, std::ostream& out);
};

// Throws UsageError for an unknown name.
const Command& find_command(std::string_view name);

}  // namespace harnoly::cli
