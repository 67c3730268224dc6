// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/window/event_row_text.hpp"

#include "text/code_points.hpp"
#include "text/lang.hpp"
#include "text/qt_text.hpp"

using namespace Qt::StringLiterals;

namespace harnoly::ui {
namespace {

// Long stored titles are cut before layout: a row needs no more than this.
constexpr qsizetype kShownTitle = 200;

// The cut comes before the isolation, so it can't take away anything isolated() adds.
QString shown(const std::string& text) { return isolated(left_code_points(qt_text(text), kShownTitle)); }

}  // namespace

QString event_time_text(const database::EventRecord& event) {
    // The start time alone decides: without one the event reads as all day, even if an end time is
    // stored.
    if (event.start_time.empty())
        return lang::t(u"all_day"_s);
    QString time = qt_text(event.start_time);
    if (!event.end_time.empty())
        time += u"–"_s + qt_text(event.end_time);
    return time;
}

QString event_title_text(const database::EventRecord& event) { return shown(event.title); }

QString event_place_text(const database::EventRecord& event) {
    // No place gives an empty string rather than an isolated empty one.
    return event.place.empty() ? QString() : shown(event.place);
}

QString event_row_text(const database::EventRecord& event) {
    QString row = event_time_text(event) + u"  "_s + event_title_text(event);
    if (!event.place.empty())
        row += u" · "_s + event_place_text(event);
    if (!event.rule.empty())
        row += u" ↻"_s;
    // Prepended last, so the warning stands before the time. It doesn't depend on the series mark:
    // a row can carry either, both or neither.
    if (!event.rule_error.empty())
        row.prepend(u"⚠ "_s);
    return row;
}

}  // namespace harnoly::ui
