#include "cli/commands.hpp"

#include "core/denom.hpp"
#include "core/easter.hpp"
#include "core/liturgical.hpp"
#include "ui/day_summary.hpp"
#include "ui/lang.hpp"

#include <array>
#include <charconv>
#include <optional>
#include <ostream>

namespace harnoly::cli {
namespace {

void expect_count(const std::vector<std::string>& operands, std::size_t min, std::size_t max,
                  std::string_view command, std::string_view what) {
    if (operands.size() < min || operands.size() > max) {
        throw UsageError(std::string(command) + " takes " + std::string(what) + ", got " +
                         std::to_string(operands.size()) + " argument(s)");
    }
}

int parse_year(const std::string& text) {
    int year = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), year);
    if (ec != std::errc{} || end != text.data() + text.size()) {
        throw UsageError("'" + text + "' is not a year");
    }
    if (!date::year_supported(year)) {
        throw UsageError("year " + text + " is outside the supported range 1 to 9999");
    }
    return year;
}

// Why text of the form YYYY-MM-DD names no date, or nothing when it does.
std::optional<std::string> why_no_such_date(const std::string& text) {
    const auto fields = date::parse_date_fields(text);
    if (!fields) return std::nullopt;
    if (fields->month < 1 || fields->month > 12) return "there is no month " + std::to_string(fields->month);
    if (fields->day < 1) return "there is no day 0";
    const int last = date::day_of(date::last_day_of_month(fields->year, fields->month));
    if (fields->day <= last) return std::nullopt;
    static constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                              "July",    "August",   "September", "October", "November", "December"};
    return std::string(kMonths[fields->month - 1]) + " " + text.substr(0, 4) + " has " + std::to_string(last) +
           " days";
}

Date parse_date(const std::string& text) {
    const auto d = date::parse_date_key(text);
    if (!d) {
        if (const auto why = why_no_such_date(text)) throw UsageError(text + ": " + *why);
        throw UsageError("'" + text + "' is not a date of the form YYYY-MM-DD");
    }
    if (!date::year_supported(date::year_of(*d))) {
        throw UsageError("date " + text + " is outside the supported years 1 to 9999");
    }
    return *d;
}

Request parse_range(const std::vector<std::string>& operands, std::string_view command, bool to_optional) {
    expect_count(operands, to_optional ? 1 : 2, 2, command, to_optional ? "FROM [TO]" : "FROM TO");
    Request request;
    request.from = parse_date(operands[0]);
    request.to = operands.size() > 1 ? parse_date(operands[1]) : request.from;
    if (request.to < request.from) {
        throw UsageError(std::string(command) + ": TO " + operands[1] + " lies before FROM " + operands[0]);
    }
    return request;
}

// Calls `each` for every date of the range with the key-date table of its year,
// building one table per year.
template <class Each>
void for_each_day(Date from, Date to, Each each) {
    int table_year = date::year_of(from);
    easter::KeyDates key_dates = easter::get_key_dates(table_year);
    for (Date d = from; d <= to; d = date::add_days(d, 1)) {
        if (date::year_of(d) != table_year) {
            table_year = date::year_of(d);
            key_dates = easter::get_key_dates(table_year);
        }
        each(d, key_dates);
    }
}

Request parse_keydates(const std::vector<std::string>& operands, const std::string&) {
    expect_count(operands, 1, 1, "keydates", "YEAR");
    Request request;
    request.year = parse_year(operands[0]);
    return request;
}

void run_keydates(const Request& request, std::ostream& out) {
    for (const auto& [key, d] : easter::get_key_dates(request.year)) {
        out << key << '\t' << date::date_key(d) << '\n';
    }
}

Request parse_days(const std::vector<std::string>& operands, const std::string&) {
    return parse_range(operands, "days", false);
}

void run_days(const Request& request, std::ostream& out) {
    for_each_day(request.from, request.to, [&](Date d, const easter::KeyDates& key_dates) {
        const liturgical::LiturgicalDay day = liturgical::get_liturgical_day(d, key_dates);
        out << date::date_key(d) << '\t' << day.season << '\t' << day.season_kr << '\t' << day.week << '\t'
            << day.color_key << '\t' << day.color_hex << '\t' << day.color_name << '\t'
            << day.special_name.value_or("") << '\t' << day.lectionary_key << '\t' << day.lectionary_year << '\t'
            << (day.is_sunday ? "true" : "false") << '\n';
    });
}

// The language is process-wide state; the command line sets it once.
void use_language(const std::string& lang) {
    if (lang::current() != QString::fromStdString(lang)) lang::toggle();
}

std::ostream& operator<<(std::ostream& out, const QString& text) { return out << text.toStdString(); }

Request parse_day(const std::vector<std::string>& operands, const std::string& lang) {
    expect_count(operands, 1, 1, "day", "DATE");
    Request request;
    request.from = request.to = parse_date(operands[0]);
    request.lang = lang;
    return request;
}

// The lines of the day panel, top to bottom.
void run_day(const Request& request, std::ostream& out) {
    use_language(request.lang);
    const bool use_rcl = denom::current().use_rcl;
    const ui::DaySummary day = ui::summarize_day(request.from, use_rcl);
    out << day.heading << '\n'
        << lang::t(QStringLiteral("season_prefix")) << day.season << '\n'
        << "● " << day.color_name << '\n';
    if (!day.special.isEmpty()) out << "✦ " << day.special << '\n';
    if (!use_rcl) return;
    out << lang::t(QStringLiteral("lect_year"), {{QStringLiteral("y"), day.year_letter}}) << '\n'
        << day.lect_title << '\n';
    const std::pair<const char*, const QString*> readings[] = {
        {"ot", &day.ot}, {"psalm", &day.psalm}, {"epistle", &day.epistle}, {"gospel", &day.gospel}};
    for (const auto& [key, text] : readings) out << lang::t(QString::fromLatin1(key)) << '\t' << *text << '\n';
}

Request parse_show(const std::vector<std::string>& operands, const std::string& lang) {
    Request request = parse_range(operands, "show", true);
    request.lang = lang;
    return request;
}

void run_show(const Request& request, std::ostream& out) {
    use_language(request.lang);
    const bool use_rcl = denom::current().use_rcl;
    for (Date d = request.from; d <= request.to; d = date::add_days(d, 1)) {
        const ui::DaySummary day = ui::summarize_day(d, use_rcl);
        out << date::date_key(d) << '\t' << day.season << '\t' << day.color_name << '\t' << day.special << '\t'
            << day.year_letter << '\t' << day.lectionary_key << '\t' << day.lect_title << '\t' << day.ot << '\t'
            << day.psalm << '\t' << day.epistle << '\t' << day.gospel << '\n';
    }
}

const std::array<Command, 4> kCommands{{
    {"keydates", false, parse_keydates, run_keydates},
    {"days", false, parse_days, run_days},
    {"day", true, parse_day, run_day},
    {"show", true, parse_show, run_show},
}};

}  // namespace

const Command& find_command(std::string_view name) {
    for (const Command& command : kCommands) {
        if (command.name == name) return command;
    }
    throw UsageError("unknown command '" + std::string(name) + "' (try --help)");
}

}  // namespace harnoly::cli
