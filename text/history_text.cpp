// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "text/history_text.hpp"

#include "core/calendar/bible_books.hpp"
#include "core/calendar/liturgical.hpp"
#include "core/calendar/passage_finder.hpp"
#include "text/lang.hpp"
#include "text/lang_terms.hpp"
#include "text/qt_text.hpp"
#include "text/readings_availability.hpp"

using namespace Qt::StringLiterals;

namespace harnoly::ui {

// Looks up earlier sermons for a date and words the results for display. history_of() classifies
// the day, collects its passages where they apply and hands both to the history search; the other
// functions turn days, passages, books and reasons into text in the current language.
std::vector<history::Entry> history_of(Date d, bool use_rcl) {
    std::vector<scripture::Passage> readings;
    const liturgical::LiturgicalDay day = liturgical::get_liturgical_day(d);
    if (use_rcl && day.reads_its_own()) {
        if (const lectionary::ReadingSet* set =
                available_readings(day.lectionary_key(), day.lectionary_year()))
            readings = history::reading_passages(*set);
    }
    // The search still runs when no passages were collected; `readings` is then empty.
    return history::before_on(d, readings);
}

QString day_name_of(Date d) { return lang::day_name(liturgical::get_liturgical_day(d)); }

QString passage_label(const scripture::Passage& p) {
    return lang::tr_reading(qt_text(scripture::passage_text(p)));
}

QString book_name(int book) {
    // A negative index such as -1 becomes a huge unsigned number, so at() rejects it as well.
    const bible::Book& b = bible::kBooks.at(static_cast<std::size_t>(book));
    return qt_text(lang::is_en() ? b.en : b.ko);
}

QString reason_label(const history::Entry& entry) {
    if (entry.reason == history::Reason::same_readings)
        return lang::t(u"history_same_readings"_s);
    return lang::t(u"history_shared_passage"_s, {{u"passage"_s, passage_label(entry.passage)}});
}

}  // namespace harnoly::ui
