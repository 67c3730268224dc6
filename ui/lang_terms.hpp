// English rendering of the Korean liturgical texts: seasons, special days,
// colours, Bible references and lectionary titles. In Korean mode, and for
// an empty text, every function returns its input; a text it does not know
// comes back unchanged in English mode too.
#pragma once

#include <QString>

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace harnoly::lang {

// "대림절 2주" -> "Advent Week 2", "성령강림절 후" -> "Ordinary Time".
QString tr_season(const QString& season_kr);
// "대림절 셋째 주일" -> "3rd Sunday of Advent", "부활주일" -> "Easter Sunday".
std::optional<QString> tr_special(const std::optional<QString>& special_name);
// "흰색/금색" -> "White/Gold".
QString tr_color(const QString& color_name);
// Replaces every Korean Bible book name: "이사야 9:2-7" -> "Isaiah 9:2-7".
QString tr_reading(const QString& text);
// "주현절 후 셋째 주일" -> "3rd Sunday after Epiphany", "성령강림절 후 고유 10" ->
// "Proper 10"; any other title only has its book names replaced.
QString tr_lect_title(const QString& title);

// English ordinal: "1st" .. "12th" from the table, otherwise the digits and "th".
QString _ord(int n);

using TextPairs = std::vector<std::pair<QString, QString>>;

struct TitleSeason {
    QString korean;
    QString english;
    QString preposition;
};

extern const TextPairs _SEASON_FIXED;
extern const TextPairs _SPECIAL_FIXED;
extern const TextPairs _COLOR_EN;
extern const std::array<QString, 13> _ORDINALS;
extern const std::vector<std::pair<QChar, int>> _KO_CHR;
extern const TextPairs _KO_ORD_WORD;
extern const std::vector<TitleSeason> _TITLE_SEASON;
// Longest Korean name first, so that 예레미야애가 is replaced before 예레미야.
extern const TextPairs _BIBLE_BOOKS;

}  // namespace harnoly::lang
