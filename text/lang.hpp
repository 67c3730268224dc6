// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The interface language (Korean by default, or English), its string table
// and the calendar's date headings.
#pragma once

#include "core/calendar/date.hpp"
#include "core/calendar/denom.hpp"
#include "text/switch.hpp"

#include <QString>
#include <QStringList>

#include <map>
#include <utility>
#include <variant>
#include <vector>

namespace harnoly::lang {

// "ko" or "en".
QString current();
bool is_en();

// Switches Korean <-> English, then calls every handler with the new code
// (see ui::Switch::toggle for failures).
void toggle();

// `handler` hears every switch while the subscription lives.
[[nodiscard]] ui::Subscription subscribe(ui::ChangeHandler handler);

// A value for a "{name}" placeholder of a table entry; integers are written in decimal.
struct NamedValue {
    NamedValue(QString name, int value);
    NamedValue(QString name, QString value);

    QString name;
    QString text;
};

// The entry for `key` in the current language, else in Korean, else `key`
// itself. With named values, each "{name}" they give is replaced by its
// value; without, the entry comes back untouched. The weekday list is not a
// text: read it with weekdays().
QString t(const QString& key, const std::vector<NamedValue>& values = {});

// The seven weekday names of the current language, Sunday first.
QStringList weekdays();

// The configuration's title in the current language; the table's title when
// the configuration cannot be had. Never throws.
QString app_title();

// "Sun, April 5, 2026 (Today)" / "2026년 4월 5일 (일) (오늘)". `weekday_idx`
// counts from Sunday = 0. Throws std::out_of_range for a month outside 1..12
// or a weekday index outside 0..6.
QString fmt_date(int year, int month, int day, int weekday_idx, bool is_today);
// The same for `d`, without the today mark.
QString fmt_date(Date d);

// "April 2026" / "2026년 4월". Throws std::out_of_range for a month outside 1..12.
QString fmt_month_label(int year, int month);

extern const QStringList MONTHS_EN;

// The string table: language code -> entries in display order. Every entry is
// a text except `weekdays`, which lists seven names.
using TextEntry = std::variant<QString, QStringList>;
using StringMap = std::vector<std::pair<QString, TextEntry>>;
extern const std::map<QString, StringMap> STRINGS;

namespace detail {
using ConfigSource = const denom::DenomConfig& (*)();
// app_title() with the configuration taken from `config_source`.
QString app_title_from(ConfigSource config_source);
}  // namespace detail

}  // namespace harnoly::lang
