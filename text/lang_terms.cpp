// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "text/lang_terms.hpp"

#include "core/calendar/bible_books.hpp"
#include "core/calendar/day_names.hpp"
#include "core/calendar/reading_text.hpp"
#include "text/lang.hpp"
#include "text/qt_text.hpp"

using namespace Qt::StringLiterals;

namespace harnoly::lang {

namespace {

// The language is asked for on every call and not kept here, so text fetched before a toggle()
// stays in the old language until the caller fetches it again.
names::Lang current_lang() { return is_en() ? names::Lang::en : names::Lang::ko; }

}  // namespace

QString tr_reading(const QString& text) {
    // Korean and empty text return as they came, without the round trip through UTF-8 that the
    // core's replacement needs.
    if (!is_en() || text.isEmpty())
        return text;
    return QString::fromStdString(bible::english_book_names(text.toStdString()));
}

QString season_text(const liturgical::LiturgicalDay& day) {
    return qt_text(names::season_text(day, current_lang()));
}

QString name_text(liturgical::DayName name) { return qt_text(names::name_text(name, current_lang())); }

QString day_name(const liturgical::LiturgicalDay& day) {
    return qt_text(names::day_name(day, current_lang()));
}

QString reading_text(const std::string& korean) {
    return qt_text(names::reading_text(korean, current_lang()));
}

QStringList observance_texts(const liturgical::LiturgicalDay& day) {
    QStringList texts;
    // The list keeps the core's order and is empty when the core gives no names.
    for (const std::string& text : names::observance_texts(day, current_lang()))
        texts.push_back(qt_text(text));
    return texts;
}

QString color_text(const liturgical::LiturgicalColor& color) {
    return qt_text(names::color_text(color, current_lang()));
}

QString readings_title(liturgical::DayName readings, const QString& file_title) {
    // Korean returns before `readings` is looked at, so the file's title wins even where the key
    // has a name.
    if (!is_en())
        return file_title;
    const QString english = name_text(readings);
    // An empty name is the sign that the key has none; only book names are then replaced in the
    // title.
    return english.isEmpty() ? tr_reading(file_title) : english;
}

}  // namespace harnoly::lang
