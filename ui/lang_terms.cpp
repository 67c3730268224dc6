#include "ui/lang_terms.hpp"

#include "ui/lang.hpp"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace harnoly::lang {

const TextPairs _SEASON_FIXED{
    {u"성탄절기"_s, u"Christmas Season"_s},
    {u"주현절 후"_s, u"Epiphany Season"_s},
    {u"고난주간"_s, u"Holy Week"_s},
    {u"부활절"_s, u"Easter"_s},
    {u"부활절기"_s, u"Easter Season"_s},
    {u"성령강림절"_s, u"Pentecost"_s},
    {u"성령강림절 후"_s, u"Ordinary Time"_s},
    {u"보통기간"_s, u"Ordinary Time"_s},
    // The two season texts of single days that no pattern covers.
    {u"사순절"_s, u"Lent"_s},
    {u"주현절"_s, u"Epiphany"_s},
};

const TextPairs _SPECIAL_FIXED{
    {u"성탄절"_s, u"Christmas Day"_s},
    {u"주현절"_s, u"Epiphany"_s},
    {u"주님의 세례 주일"_s, u"Baptism of the Lord"_s},
    {u"주님의 산상 변모 주일"_s, u"Transfiguration Sunday"_s},
    {u"재의 수요일"_s, u"Ash Wednesday"_s},
    {u"종려주일 (고난주일)"_s, u"Palm/Passion Sunday"_s},
    {u"세족 목요일"_s, u"Maundy Thursday"_s},
    {u"성 금요일"_s, u"Good Friday"_s},
    {u"성 토요일"_s, u"Holy Saturday"_s},
    {u"부활주일"_s, u"Easter Sunday"_s},
    {u"주님의 승천일"_s, u"Ascension Day"_s},
    {u"성령강림주일"_s, u"Pentecost Sunday"_s},
    {u"삼위일체 주일"_s, u"Trinity Sunday"_s},
    {u"왕이신 그리스도 주일"_s, u"Christ the King Sunday"_s},
    {u"맥추감사주일"_s, u"First Fruits Thanksgiving"_s},
    {u"추수감사주일"_s, u"Harvest Thanksgiving Sunday"_s},
    {u"종교개혁기념주일"_s, u"Reformation Sunday"_s},
    {u"순교자기념주일"_s, u"Martyrs' Sunday"_s},
    {u"신사참배거부기념주일"_s, u"Anti-Shrine Worship Sunday"_s},
    {u"생태주일"_s, u"Earth Care Sunday"_s},
    {u"창립기념주일"_s, u"Foundation Sunday"_s},
};

const TextPairs _COLOR_EN{
    {u"보라색"_s, u"Purple"_s},
    {u"흰색"_s, u"White"_s},
    {u"흰색/금색"_s, u"White/Gold"_s},
    {u"붉은색"_s, u"Red"_s},
    {u"녹색"_s, u"Green"_s},
    {u"짙은 보라"_s, u"Dark Purple"_s},
    {u"적자색"_s, u"Dark Red"_s},
};

const std::array<QString, 13> _ORDINALS{
    QString(),  u"1st"_s, u"2nd"_s, u"3rd"_s,  u"4th"_s,  u"5th"_s,  u"6th"_s,
    u"7th"_s,   u"8th"_s, u"9th"_s, u"10th"_s, u"11th"_s, u"12th"_s,
};

const std::vector<std::pair<QChar, int>> _KO_CHR{{u'첫', 1}, {u'둘', 2}, {u'셋', 3}, {u'넷', 4}};

const TextPairs _KO_ORD_WORD{
    {u"첫째"_s, u"1st"_s},
    {u"둘째"_s, u"2nd"_s},
    {u"셋째"_s, u"3rd"_s},
    {u"넷째"_s, u"4th"_s},
    {u"다섯째"_s, u"5th"_s},
    {u"여섯째"_s, u"6th"_s},
    {u"일곱째"_s, u"7th"_s},
    {u"여덟째"_s, u"8th"_s},
    {u"아홉째"_s, u"9th"_s},
    {u"열째"_s, u"10th"_s},
};

const std::vector<TitleSeason> _TITLE_SEASON{
    {u"대림절"_s, u"Advent"_s, u"of"_s},
    {u"사순절"_s, u"Lent"_s, u"of"_s},
    {u"부활절 후"_s, u"Easter"_s, u"of"_s},
    {u"성탄절 후"_s, u"Christmas"_s, u"after"_s},
    {u"주현절 후"_s, u"Epiphany"_s, u"after"_s},
    {u"성령강림절 후"_s, u"Pentecost"_s, u"after"_s},
};

const TextPairs _BIBLE_BOOKS{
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

const QString* lookup(const TextPairs& table, const QString& korean) {
    const auto it = std::ranges::find(table, korean, &TextPairs::value_type::first);
    return it == table.end() ? nullptr : &it->second;
}

// Patterns match at the start of the text; whatever follows is ignored.
QRegularExpression anchored(const QString& pattern) { return QRegularExpression(u"\\A"_s + pattern); }

struct SeasonPattern {
    QRegularExpression pattern;
    QString english;  // followed by the captured digits as written
};

const std::vector<SeasonPattern>& season_patterns() {
    static const std::vector<SeasonPattern> patterns{
        {anchored(u"대림절 ([0-9]+)주"_s), u"Advent Week "_s},
        {anchored(u"사순절 ([0-9]+)주"_s), u"Lent Week "_s},
        {anchored(u"부활절 후 ([0-9]+)주"_s), u"Easter Week "_s},
        {anchored(u"주현절 후 ([0-9]+)주"_s), u"Epiphany Week "_s},
        {anchored(u"성령강림절 후 ([0-9]+)주"_s), u"Pentecost Week "_s},
    };
    return patterns;
}

std::optional<int> ko_chr_number(QStringView captured) {
    const auto it = std::ranges::find(_KO_CHR, captured.front(), &std::pair<QChar, int>::first);
    return it == _KO_CHR.end() ? std::nullopt : std::optional(it->second);
}

// A number too large for an int is no week of the church year: not recognised.
std::optional<int> decimal_number(QStringView captured) {
    bool ok = false;
    const int n = captured.toInt(&ok, 10);
    return ok ? std::optional(n) : std::nullopt;
}

struct SpecialPattern {
    QRegularExpression pattern;
    std::optional<int> (*number)(QStringView captured);
    QString ending;  // after the ordinal
};

const std::vector<SpecialPattern>& special_patterns() {
    static const std::vector<SpecialPattern> patterns{
        {anchored(u"대림절 ([첫둘셋넷])째 주일"_s), &ko_chr_number, u" Sunday of Advent"_s},
        {anchored(u"사순절 ([0-9]+)주일"_s), &decimal_number, u" Sunday of Lent"_s},
        {anchored(u"부활절 후 ([0-9]+)주일"_s), &decimal_number, u" Sunday of Easter"_s},
        {anchored(u"성탄절 후 ([0-9]+)주일"_s), &decimal_number, u" Sunday after Christmas"_s},
    };
    return patterns;
}

struct TitlePrefix {
    QString korean;   // "대림절 첫째 주일"
    QString english;  // "1st Sunday of Advent"
};

// Season by season, ordinal by ordinal: the order in which titles are tried.
const std::vector<TitlePrefix>& title_prefixes() {
    static const std::vector<TitlePrefix> prefixes = [] {
        std::vector<TitlePrefix> built;
        for (const TitleSeason& season : _TITLE_SEASON) {
            for (const auto& [korean_ordinal, english_ordinal] : _KO_ORD_WORD) {
                built.push_back({season.korean + u' ' + korean_ordinal + u" 주일"_s,
                                 english_ordinal + u" Sunday "_s + season.preposition + u' ' + season.english});
            }
        }
        return built;
    }();
    return prefixes;
}

// "성령강림절 후 고유 10": the numbered Sundays after Pentecost as the lectionary names them.
const QRegularExpression& proper_pattern() {
    static const QRegularExpression pattern = anchored(u"성령강림절 후 고유 ([0-9]+)"_s);
    return pattern;
}

// The English head, then the untranslated rest of the title after one space.
QString with_rest(const QString& english, QStringView rest) {
    const QStringView trimmed = rest.trimmed();
    return trimmed.isEmpty() ? english : english + u' ' + trimmed.toString();
}

bool passes_through(const QString& text) { return !is_en() || text.isEmpty(); }

}  // namespace

QString _ord(int n) { return n >= 1 && n <= 12 ? _ORDINALS.at(n) : QString::number(n) + u"th"_s; }

QString tr_season(const QString& season_kr) {
    if (passes_through(season_kr)) return season_kr;
    if (const QString* english = lookup(_SEASON_FIXED, season_kr)) return *english;
    for (const SeasonPattern& p : season_patterns()) {
        if (const auto m = p.pattern.match(season_kr); m.hasMatch()) return p.english + m.captured(1);
    }
    return season_kr;
}

std::optional<QString> tr_special(const std::optional<QString>& special_name) {
    if (!special_name || passes_through(*special_name)) return special_name;
    if (const QString* english = lookup(_SPECIAL_FIXED, *special_name)) return *english;
    for (const SpecialPattern& p : special_patterns()) {
        const auto m = p.pattern.match(*special_name);
        if (!m.hasMatch()) continue;
        const auto n = p.number(m.capturedView(1));
        return n ? std::optional(_ord(*n) + p.ending) : special_name;
    }
    return special_name;
}

QString tr_color(const QString& color_name) {
    if (passes_through(color_name)) return color_name;
    const QString* english = lookup(_COLOR_EN, color_name);
    return english ? *english : color_name;
}

QString tr_reading(const QString& text) {
    if (passes_through(text)) return text;
    QString rendered = text;
    for (const auto& [korean, english] : _BIBLE_BOOKS) rendered.replace(korean, english);
    return rendered;
}

QString tr_lect_title(const QString& title) {
    if (passes_through(title)) return title;
    if (const QString* english = lookup(_SPECIAL_FIXED, title)) return *english;
    for (const TitlePrefix& prefix : title_prefixes()) {
        if (title.startsWith(prefix.korean)) return with_rest(prefix.english, QStringView(title).sliced(prefix.korean.size()));
    }
    if (const auto m = proper_pattern().match(title); m.hasMatch()) {
        return with_rest(u"Proper "_s + m.captured(1), QStringView(title).sliced(m.capturedEnd()));
    }
    return tr_reading(title);
}

}  // namespace harnoly::lang
