// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/records/event_alerts.hpp"

#include <algorithm>
#include <charconv>
#include <functional>

namespace harnoly::database {

// Keeps alert lists in one normal form, distinct and in descending order, and converts them to and
// from text. Both directions pass through sorted_alerts, so {10, 1440, 10} is written as "1440,10"
// and reads back as {1440, 10}. Only reading drops values by bounds and count; alerts_text writes
// whatever it is given.
bool alert_in_bounds(long long minutes) {
    return minutes >= -kMaxAlertMinutesAfter && minutes <= kMaxAlertMinutesBefore;
}

std::vector<int> sorted_alerts(std::vector<int> alerts) {
    std::sort(alerts.begin(), alerts.end(), std::greater<>());
    // unique removes only neighbouring duplicates, so it depends on the sort before it.
    alerts.erase(std::unique(alerts.begin(), alerts.end()), alerts.end());
    return alerts;
}

std::string alerts_text(const std::vector<int>& alerts) {
    std::string text;
    for (const int minutes : sorted_alerts(alerts))
        text += (text.empty() ? "" : ",") + std::to_string(minutes);
    return text;
}

std::vector<int> alerts_from_text(std::string_view text) {
    std::vector<int> alerts;
    while (!text.empty() && alerts.size() < kMaxAlerts) {
        const std::size_t comma = text.find(',');
        const std::string_view entry = text.substr(0, comma);
        int minutes = 0;
        const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), minutes);
        // The number must fill the whole entry: "10x" parses as 10 but stops early and is dropped.
        if (error == std::errc() && end == entry.data() + entry.size() && alert_in_bounds(minutes))
            alerts.push_back(minutes);
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    }
    return sorted_alerts(std::move(alerts));
}

}  // namespace harnoly::database
