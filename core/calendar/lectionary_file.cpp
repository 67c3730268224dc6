// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/calendar/lectionary_file.hpp"

#include "core/json/json_file.hpp"
#include "core/json/json_tracking_sax.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace harnoly::lectionary {
namespace {

constexpr std::array<std::pair<const char*, std::optional<std::string> ReadingSet::*>, 5> kMembers{{
    {"title", &ReadingSet::title},
    {"ot", &ReadingSet::ot},
    {"psalm", &ReadingSet::psalm},
    {"epistle", &ReadingSet::epistle},
    {"gospel", &ReadingSet::gospel},
}};

constexpr std::size_t kOtherMember = kMembers.size();

std::size_t member_index(std::string_view name) {
    std::size_t i = 0;
    while (i < kMembers.size() && name != kMembers[i].first)
        ++i;
    return i;
}

// The JSON type found where another was expected, by its name in nlohmann's
// type_name(); nullptr where nothing is wrong.
using Fault = const char*;

struct EntryFault {
    Fault entry = nullptr;  // the entry is not an object
    std::array<Fault, kMembers.size()> members{};
};

// Faults are held until the whole file has parsed: a syntax error anywhere
// is reported before them.
struct YearFaults {
    Fault year = nullptr;
    std::unordered_map<std::string, EntryFault> entries;
};

std::runtime_error wrong_type(const std::filesystem::path& file, const std::string& where,
                              std::string_view expected, Fault got) {
    return std::runtime_error(file.string() + ": " + where + ": expected " + std::string(expected) +
                              ", got JSON " + got);
}

// "/A/advent_1/title" from its parts; built only for an error message.
template <class... Parts>
std::string pointer_path(const Parts&... parts) {
    nlohmann::json::json_pointer where;
    ((where /= std::string(parts)), ...);
    return where.to_string();
}

// How a year's index reads the keys of its entries.
auto keys_of(const std::deque<Entry>& entries) {
    return [&entries](std::uint32_t at) -> std::string_view { return entries[at].key; };
}

// Levels of the file: the values at each are held by this many containers.
enum Level : std::size_t { kTop = 0, kYear = 1, kEntry = 2, kMember = 3 };

class YearsReader final : public json_file::TrackingSax {
public:
    // What was read, or throws for the first fault.
    std::vector<Year> take(const std::filesystem::path& file);

private:
    void on_null() override { other("null"); }
    void on_boolean(bool /*value*/) override { other("boolean"); }
    void on_number_integer(number_integer_t /*value*/) override { other("number"); }
    void on_number_unsigned(number_unsigned_t /*value*/) override { other("number"); }
    void on_number_float(number_float_t /*value*/, const string_t& /*text*/) override { other("number"); }
    void on_string(string_t& value) override;
    void on_binary(binary_t& /*value*/) override { other("binary"); }
    void on_start_object(std::size_t size) override;
    void on_key(string_t& name) override;
    void on_end_object() override;
    void on_start_array(std::size_t size) override;
    void on_end_array() override { --skipped_; }

    // A value that is not what its level holds, unless inside a skipped one.
    void other(Fault type) {
        if (skipped_ == 0)
            wrong(depth(), type);
    }
    void wrong(std::size_t level, Fault type);
    void start_year(const std::string& letter);
    void start_entry();
    void end_entry();
    void note_member(const std::string& name);
    // Keeps the first repeated key found, as "/A/advent_1" with its key.
    void note_repeated(std::string where, std::string_view key);

    bool top_is_object_ = false;
    Fault top_type_ = nullptr;
    std::vector<Year> years_;
    std::vector<YearFaults> faults_;  // one for each year
    // For each year, its keys' hashes in entry order, taken while each key is
    // at hand (from the finished entries, each would be a cache miss).
    std::vector<std::vector<std::size_t>> key_hashes_;
    std::unordered_map<std::string, std::size_t> year_index_;
    std::size_t year_ = 0;
    std::string entry_key_;
    ReadingSet* entry_ = nullptr;  // the last of the year's entries, being read
    std::array<Fault, kMembers.size()> member_faults_{};
    std::size_t member_ = kOtherMember;
    // The entry's members so far: the known ones by place, others by name.
    std::array<bool, kMembers.size()> member_seen_{};
    std::unordered_set<std::string> other_members_;
    std::optional<std::pair<std::string, std::string>> repeated_;
    // Containers open inside one whose contents do not matter.
    std::size_t skipped_ = 0;
};

void YearsReader::on_string(string_t& value) {
    if (skipped_ > 0)
        return;
    if (depth() != kMember) {
        wrong(depth(), "string");
        return;
    }
    if (member_ == kOtherMember)
        return;
    entry_->*kMembers[member_].second = std::move(value);
    member_faults_[member_] = nullptr;
}

void YearsReader::on_start_object(std::size_t /*size*/) {
    if (skipped_ > 0) {
        ++skipped_;
        return;
    }
    switch (depth() - 1) {
        case kTop:
            top_is_object_ = true;
            break;
        case kYear:
            break;
        case kEntry:
            start_entry();
            break;
        default:
            wrong(depth() - 1, "object");
            skipped_ = 1;
    }
}

void YearsReader::on_key(string_t& name) {
    if (skipped_ > 0)
        return;
    switch (depth()) {
        case kYear:
            start_year(name);
            break;
        case kEntry:
            entry_key_ = std::move(name);
            break;
        default:
            note_member(name);
    }
}

void YearsReader::note_member(const std::string& name) {
    member_ = member_index(name);
    bool seen = false;
    if (member_ != kOtherMember) {
        seen = std::exchange(member_seen_[member_], true);
    } else {
        seen = !other_members_.insert(name).second;
    }
    if (seen)
        note_repeated(pointer_path(years_[year_].letter, entry_key_, name), name);
}

void YearsReader::note_repeated(std::string where, std::string_view key) {
    if (!repeated_)
        repeated_.emplace(std::move(where), std::string(key));
}

void YearsReader::on_end_object() {
    if (skipped_ > 0) {
        --skipped_;
        return;
    }
    if (depth() - 1 == kEntry)
        end_entry();
}

void YearsReader::on_start_array(std::size_t /*size*/) {
    if (skipped_ == 0)
        wrong(depth() - 1, "array");
    ++skipped_;
}

void YearsReader::wrong(std::size_t level, Fault type) {
    switch (level) {
        case kTop:
            top_type_ = type;
            break;
        case kYear:
            faults_[year_].year = type;
            break;
        case kEntry:
            faults_[year_].entries.insert_or_assign(entry_key_, EntryFault{type, {}});
            break;
        default:
            if (member_ != kOtherMember)
                member_faults_[member_] = type;
    }
}

// A repeated year starts afresh where it first appeared.
void YearsReader::start_year(const std::string& letter) {
    const auto [found, added] = year_index_.try_emplace(letter, years_.size());
    year_ = found->second;
    if (added) {
        years_.emplace_back(letter);
        faults_.emplace_back();
        key_hashes_.emplace_back();
    } else {
        note_repeated(pointer_path(letter), letter);
        years_[year_].entries.clear();
        faults_[year_] = {};
        key_hashes_[year_].clear();
    }
}

// Read in place: an entry is never moved once started.
void YearsReader::start_entry() {
    Entry& entry = years_[year_].entries.emplace_back();
    entry.key = entry_key_;
    key_hashes_[year_].push_back(KeyIndex::hash(entry_key_));
    entry_ = &entry.readings;
    member_faults_ = {};
    member_seen_ = {};
    other_members_.clear();
}

void YearsReader::end_entry() {
    YearFaults& faults = faults_[year_];
    if (std::any_of(member_faults_.begin(), member_faults_.end(), [](Fault f) { return f != nullptr; })) {
        faults.entries.insert_or_assign(entry_key_, EntryFault{nullptr, member_faults_});
    } else if (!faults.entries.empty()) {
        faults.entries.erase(entry_key_);
    }
}

std::vector<Year> YearsReader::take(const std::filesystem::path& file) {
    if (!top_is_object_)
        throw wrong_type(file, "top level", "a JSON object", top_type_);
    if (years_.empty())
        throw std::runtime_error(file.string() + ": top level: no years; expected members like \"A\"");
    for (std::size_t i = 0; i < years_.size(); ++i) {
        Year& year = years_[i];
        if (const auto at = year.index.build(key_hashes_[i], keys_of(year.entries)))
            note_repeated(pointer_path(year.letter, year.entries[*at].key), year.entries[*at].key);
    }
    if (repeated_)
        json_file::fail_repeated_key(file, repeated_->first, repeated_->second);
    for (std::size_t i = 0; i < years_.size(); ++i) {
        const std::string& letter = years_[i].letter;
        const YearFaults& faults = faults_[i];
        if (faults.year)
            throw wrong_type(file, pointer_path(letter), "an object", faults.year);
        if (faults.entries.empty())
            continue;
        const auto& [key, fault] =
            *std::min_element(faults.entries.begin(), faults.entries.end(),
                              [](const auto& a, const auto& b) { return a.first < b.first; });
        if (fault.entry)
            throw wrong_type(file, pointer_path(letter, key), "an object", fault.entry);
        for (std::size_t m = 0; m < kMembers.size(); ++m) {
            if (fault.members[m])
                throw wrong_type(file, pointer_path(letter, key, kMembers[m].first), "a string",
                                 fault.members[m]);
        }
    }
    return std::move(years_);
}

}  // namespace

const ReadingSet* Year::find(std::string_view key) const {
    const auto found = index.find(key, keys_of(entries));
    return found ? &entries[*found].readings : nullptr;
}

std::vector<Year> read_years(const std::filesystem::path& file) {
    YearsReader reader;
    json_file::parse(file, reader);
    return reader.take(file);
}

}  // namespace harnoly::lectionary
