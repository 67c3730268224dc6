/*
 * Builds the summary of one date for display. summarize_day() gets the liturgical day from the key
 * dates of the date's year, turns its UTF-8 strings into QStrings and passes names through the
 * lang functions, while the colour value, year letter and lectionary key go through untranslated.
 * The readings are looked up by that key and letter only when `use_rcl` is set; otherwise
 * lect_title and the reading fields keep their initial values.
 */
#include "ui/day_summary.hpp"

#include "core/easter.hpp"
#include "core/lectionary.hpp"
#include "core/liturgical.hpp"
#include "ui/lang.hpp"
#include "ui/lang_terms.hpp"
#include "ui/today.hpp"

#include <optional>
#include <string>

namespace harnoly::ui {
namespace {

// The length is passed along because a string_view need not end in a null.
QString text_of(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QString reading_or_dash(const std::optional<std::string>& reading) {
    return reading ? lang::tr_reading(text_of(*reading)) : QStringLiteral("-");
}

void fill_readings(DaySummary& summary, const liturgical::LiturgicalDay& day) {
    const lectionary::ReadingSet* entry = lectionary::get_readings(day.lectionary_key, day.lectionary_year);
    // A null set and an empty one end alike, with the "no_lect" title and four dashes, so `entry`
    // is dereferenced below only when it holds something.
    if (!entry || entry->empty()) {
        summary.lect_title = lang::t(QStringLiteral("no_lect"));
        summary.ot = summary.psalm = summary.epistle = summary.gospel = QStringLiteral("-");
        return;
    }
    summary.lect_title = lang::tr_lect_title(entry->title ? text_of(*entry->title) : QString());
    summary.ot = reading_or_dash(entry->ot);
    summary.psalm = reading_or_dash(entry->psalm);
    summary.epistle = reading_or_dash(entry->epistle);
    summary.gospel = reading_or_dash(entry->gospel);
}

}  // namespace

DaySummary summarize_day(Date d, bool use_rcl) {
    const liturgical::LiturgicalDay day = liturgical::get_liturgical_day(d, easter::get_key_dates(date::year_of(d)));

    DaySummary summary;
    summary.heading = lang::fmt_date(date::year_of(d), date::month_of(d), date::day_of(d),
                                     date::sunday_first_index(d), d == today());
    summary.season = lang::tr_season(text_of(day.season_kr));
    summary.color_hex = text_of(day.color_hex);
    summary.color_name = lang::tr_color(text_of(day.color_name));
    // A name for which tr_special() returns nothing leaves `special` empty.
    if (day.special_name) summary.special = lang::tr_special(text_of(*day.special_name)).value_or(QString());
    summary.year_letter = text_of(day.lectionary_year);
    summary.lectionary_key = text_of(day.lectionary_key);
    if (use_rcl) fill_readings(summary, day);
    return summary;
}

}  // namespace harnoly::ui
