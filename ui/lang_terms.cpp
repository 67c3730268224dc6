#include "ui/lang_terms.hpp"

#include "core/day_names.hpp"
#include "ui/lang.hpp"

using namespace Qt::StringLiterals;

namespace harnoly::lang {

const TextPairs kBibleBooks{
    {u"데살로니가전서"_s, u"1 Thessalonians"_s},
    {u"데살로니가후서"_s, u"2 Thessalonians"_s},
    {u"예레미야애가"_s, u"Lamentations"_s},
    {u"고린도전서"_s, u"1 Corinthians"_s},
    {u"고린도후서"_s, u"2 Corinthians"_s},
    {u"갈라디아서"_s, u"Galatians"_s},
    {u"디모데전서"_s, u"1 Timothy"_s},
    {u"디모데후서"_s, u"2 Timothy"_s},
    {u"베드로전서"_s, u"1 Peter"_s},
    {u"베드로후서"_s, u"2 Peter"_s},
    {u"요한계시록"_s, u"Revelation"_s},
    {u"사도행전"_s, u"Acts"_s},
    {u"마태복음"_s, u"Matthew"_s},
    {u"마가복음"_s, u"Mark"_s},
    {u"누가복음"_s, u"Luke"_s},
    {u"요한복음"_s, u"John"_s},
    {u"에베소서"_s, u"Ephesians"_s},
    {u"빌립보서"_s, u"Philippians"_s},
    {u"골로새서"_s, u"Colossians"_s},
    {u"빌레몬서"_s, u"Philemon"_s},
    {u"히브리서"_s, u"Hebrews"_s},
    {u"야고보서"_s, u"James"_s},
    {u"요한일서"_s, u"1 John"_s},
    {u"요한이서"_s, u"2 John"_s},
    {u"요한삼서"_s, u"3 John"_s},
    {u"출애굽기"_s, u"Exodus"_s},
    {u"여호수아"_s, u"Joshua"_s},
    {u"사무엘상"_s, u"1 Samuel"_s},
    {u"사무엘하"_s, u"2 Samuel"_s},
    {u"열왕기상"_s, u"1 Kings"_s},
    {u"열왕기하"_s, u"2 Kings"_s},
    {u"느헤미야"_s, u"Nehemiah"_s},
    {u"예레미야"_s, u"Jeremiah"_s},
    {u"로마서"_s, u"Romans"_s},
    {u"디도서"_s, u"Titus"_s},
    {u"유다서"_s, u"Jude"_s},
    {u"창세기"_s, u"Genesis"_s},
    {u"레위기"_s, u"Leviticus"_s},
    {u"민수기"_s, u"Numbers"_s},
    {u"신명기"_s, u"Deuteronomy"_s},
    {u"사사기"_s, u"Judges"_s},
    {u"역대상"_s, u"1 Chronicles"_s},
    {u"역대하"_s, u"2 Chronicles"_s},
    {u"에스라"_s, u"Ezra"_s},
    {u"에스더"_s, u"Esther"_s},
    {u"전도서"_s, u"Ecclesiastes"_s},
    {u"이사야"_s, u"Isaiah"_s},
    {u"에스겔"_s, u"Ezekiel"_s},
    {u"다니엘"_s, u"Daniel"_s},
    {u"호세아"_s, u"Hosea"_s},
    {u"아모스"_s, u"Amos"_s},
    {u"오바댜"_s, u"Obadiah"_s},
    {u"하박국"_s, u"Habakkuk"_s},
    {u"스바냐"_s, u"Zephaniah"_s},
    {u"스가랴"_s, u"Zechariah"_s},
    {u"말라기"_s, u"Malachi"_s},
    {u"룻기"_s, u"Ruth"_s},
    {u"욥기"_s, u"Job"_s},
    {u"시편"_s, u"Psalm"_s},
    {u"잠언"_s, u"Proverbs"_s},
    {u"아가"_s, u"Song of Songs"_s},
    {u"요엘"_s, u"Joel"_s},
    {u"요나"_s, u"Jonah"_s},
    {u"미가"_s, u"Micah"_s},
    {u"나훔"_s, u"Nahum"_s},
    {u"학개"_s, u"Haggai"_s},
};

namespace {

names::Lang current_lang() { return is_en() ? names::Lang::en : names::Lang::ko; }

QString text_of(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

QString tr_reading(const QString& text) {
    if (!is_en() || text.isEmpty()) return text;
    QString rendered = text;
    for (const auto& [korean, english] : kBibleBooks) rendered.replace(korean, english);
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
    return english.isEmpty() ? tr_reading(file_title) : english;
}

}  // namespace harnoly::lang
