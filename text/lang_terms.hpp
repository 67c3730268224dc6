// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The church year's names in the current language, from the core's table of
// terms, and Korean Bible book names rendered in English. In Korean mode the
// Korean names are returned; book names pass through unchanged.
#pragma once

#include "core/calendar/liturgical.hpp"

#include <QString>
#include <QStringList>

#include <string>

namespace harnoly::lang {

// "대림절 2주" / "Advent Week 2".
QString season_text(const liturgical::LiturgicalDay& day);
// A feast, a numbered Sunday or a special Sunday; empty for none.
QString name_text(liturgical::DayName name);
// The day's one name (names::day_name): every Sunday has one.
QString day_name(const liturgical::LiturgicalDay& day);
// A lectionary reading as shown: book names translated, alternatives joined by "또는" / "or".
QString reading_text(const std::string& korean);
// The special Sundays kept on the day as second names.
QStringList observance_texts(const liturgical::LiturgicalDay& day);
// "흰색/금색" / "White/Gold".
QString color_text(const liturgical::LiturgicalColor& color);
// The title of the readings: the lectionary file's own in Korean; in English
// the name of the Sunday or feast read, or the file's title with book names
// replaced where the key has no name.
QString readings_title(liturgical::DayName readings, const QString& file_title);
// Replaces every Korean Bible book name: "이사야 9:2-7" -> "Isaiah 9:2-7".
QString tr_reading(const QString& text);

}  // namespace harnoly::lang
