#include "cli/cli.hpp"

#include "cli/commands.hpp"
#include "core/denom.hpp"
#include "core/version.hpp"

#include <exception>
#include <optional>
#include <ostream>
#include <stdexcept>

namespace harnoly::cli {
namespace {

constexpr const char* kHelp = R"(Usage: harnoly-cli [--denom FILE] COMMAND [ARGS]

Prints the church year as the Harnoly calendar computes it.

Commands:
  keydates YEAR          One line per key date of YEAR, in table order:
                         the key, a tab, the date (YYYY-MM-DD).
  days FROM TO           One line per date from FROM to TO inclusive, tab-separated:
                         date, season, season_kr, week, color_key, color_hex,
                         color_name, special_name (empty when none),
                         lectionary_key, lectionary_year, is_sunday (true/false).
  day DATE [--lang ko|en]
                         A short summary of DATE as the day panel shows it.
  show FROM [TO] [--lang ko|en]
                         One tab-separated line per date as the day panel shows it:
                         date, season, colour name, special name (empty when none),
                         year letter, lectionary key, lectionary title and the
                         readings ot, psalm, epistle, gospel ("-" when missing).

Options:
  --denom FILE           Read the denomination configuration from FILE instead of
                         the program's denom.json.
  --lang ko|en           Language of `day` and `show` (default ko).
  -h, --help             Show this help.
  --version              Show the version and licence.

Dates are YYYY-MM-DD; years run from 1 to 9999.
Exit status: 0 success, 1 data error (configuration or lectionary file), 2 usage error.
)";

struct Options {
    std::optional<std::string> denom_file;
    std::optional<std::string> lang;
    bool help = false;
    bool version = false;
    std::vector<std::string> words;
};

std::string value_of(const std::vector<std::string>& args, std::size_t& i) {
    if (i + 1 >= args.size()) throw UsageError(args[i] + " needs a value");
    return args[++i];
}

Options parse_options(const std::vector<std::string>& args) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "-h" || arg == "--help") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--denom") {
            options.denom_file = value_of(args, i);
        } else if (arg == "--lang") {
            options.lang = value_of(args, i);
            if (*options.lang != "ko" && *options.lang != "en") {
                throw UsageError("--lang takes ko or en, not '" + *options.lang + "'");
            }
        } else if (arg.size() > 1 && arg[0] == '-' && !(arg[1] >= '0' && arg[1] <= '9')) {
            throw UsageError("unknown option '" + arg + "'");
        } else {
            options.words.push_back(arg);
        }
    }
    return options;
}

}  // namespace

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    try {
        const Options options = parse_options(args);
        if (options.help) {
            out << kHelp;
            return kExitOk;
        }
        if (options.version) {
            out << version_text("harnoly-cli");
            return kExitOk;
        }
        if (options.words.empty()) throw UsageError("no command given (try --help)");
        const Command& command = find_command(options.words.front());
        const std::vector<std::string> operands(options.words.begin() + 1, options.words.end());
        if (options.lang && !command.takes_lang) {
            throw UsageError("--lang does not apply to '" + options.words.front() + "'");
        }
        const Request request = command.parse(operands, options.lang.value_or("ko"));
        // Load the configuration up front, as the program does at start-up.
        denom::load(options.denom_file ? std::optional<std::filesystem::path>(*options.denom_file) : std::nullopt);
        command.run(request, out);
        out.flush();
        return kExitOk;
    } catch (const UsageError& e) {
        err << "harnoly-cli: " << e.what() << '\n';
        return kExitUsage;
    } catch (const std::exception& e) {
        err << "harnoly-cli: " << e.what() << '\n';
        return kExitData;
    }
}

}  // namespace harnoly::cli
