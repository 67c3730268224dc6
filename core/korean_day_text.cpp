/*
 * Builds the Korean or English display text for a lunar date or a list of holidays; both functions
 * work from their arguments alone, leaving it to the caller to look up the day.
 */
#include "core/korean_day_text.hpp"

namespace harnoly::korean_day {

std::string lunar_text(const lunar::LunarDate& d, bool english) {
    const std::string month = std::to_string(d.month);
    const std::string day = std::to_string(d.day);
    if (english) return std::string(d.leap ? "Lunar leap " : "Lunar ") + month + "/" + day;
    return std::string(d.leap ? "음력 윤" : "음력 ") + month + "월 " + day + "일";
}

std::string holiday_names(std::span<const holidays::Holiday> holidays, bool english) {
    std::string names;
    for (const holidays::Holiday& h : holidays) {
        if (!names.empty()) names += ", ";
        names += english ? h.name_en : h.name_ko;
    }
    return names;
}

}  // namespace harnoly::korean_day
