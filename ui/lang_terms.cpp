/*
 * Gives the liturgical names as QStrings in the current language and renders Korean Bible
 * references in English. Names come from the core tables by way of current_lang, while readings
 * are translated by replacing book names inside the text. The language is asked for on each call,
 * so a switch shows in the next text requested.
 */
#include "ui/lang_terms.hpp"

#include "core/bible_books.hpp"
#include "core/day_names.hpp"
#include "ui/lang.hpp"

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace harnoly::lang {

const TextPairs& bible_books_longest_first() {
    // Built once, on the first call. It holds both languages side by side, so a language switch
    // does not make it stale.
    static const TextPairs books = [] {
        TextPairs pairs;
        for (const bible::Book& book : bible::kBooks) {
            pairs.emplace_back(QString::fromUtf8(book.ko.data(), static_cast<qsizetype>(book.ko.size())),
                               QString::fromUtf8(book.en.data(), static_cast<qsizetype>(book.en.size())));
        }
        // Sorts by length, longest first, with equal lengths left in table order. 예레미야애가 has six
        // characters and 예레미야 four; replacing the shorter first would leave 애가 stranded after an
        // English name.
        std::ranges::stable_sort(pairs, std::greater<>{}, [](const auto& pair) { return pair.first.size(); });
        return pairs;
    }();
    return books;
}

namespace {

names::Lang current_lang() { return is_en() ? names::Lang::en : names::Lang::ko; }

QString text_of(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

QString tr_reading(const QString& text) {
    if (!is_en() || text.isEmpty()) return text;
    QString rendered = text;
    // Only the book names change; chapter and verse numbers and punctuation stay as they are.
    for (const auto& [korean, english] : bible_books_longest_first()) rendered.replace(korean, english);
    return rendered;
}

QString season_text(const liturgical::LiturgicalDay& day) { return text_of(names::season_text(day, current_lang())); }

QString name_text(liturgical::DayName name) { return text_of(names::name_text(name, current_lang())); }

QStringList observance_texts(const liturgical::LiturgicalDay& day) {
    QStringList texts;
    for (const std::string& text : names::observance_texts(day, current_lang())) texts.push_back(text_of(text));
    return texts;
}

QString color_text(const liturgical::LiturgicalColor& color) {
    return text_of(names::color_text(color, current_lang()));
}

QString readings_title(liturgical::DayName readings, const QString& file_title) {
    if (!is_en()) return file_title;
    const QString english = name_text(readings);
    // Without an English name for the day, the file's title is used with its book names replaced.
    return english.isEmpty() ? tr_reading(file_title) : english;
}

}  // namespace harnoly::lang
