#include "ui/reading_text.hpp"

#include <QStringList>

#include <array>

using namespace Qt::StringLiterals;

namespace harnoly::ui {
namespace {

// The Korean names the lectionary file uses.
const std::array<QString, 39> kOldTestament{
    u"창세기"_s,   u"출애굽기"_s, u"레위기"_s,   u"민수기"_s,     u"신명기"_s, u"여호수아"_s, u"사사기"_s,
    u"룻기"_s,     u"사무엘상"_s, u"사무엘하"_s, u"열왕기상"_s,   u"열왕기하"_s, u"역대상"_s, u"역대하"_s,
    u"에스라"_s,   u"느헤미야"_s, u"에스더"_s,   u"욥기"_s,       u"시편"_s,   u"잠언"_s,     u"전도서"_s,
    u"아가"_s,     u"이사야"_s,   u"예레미야"_s, u"예레미야애가"_s, u"에스겔"_s, u"다니엘"_s, u"호세아"_s,
    u"요엘"_s,     u"아모스"_s,   u"오바댜"_s,   u"요나"_s,       u"미가"_s,   u"나훔"_s,     u"하박국"_s,
    u"스바냐"_s,   u"학개"_s,     u"스가랴"_s,   u"말라기"_s,
};

// The book name a part of a reading opens with: the text before the first
// white space (one-word Korean names), or nothing when it opens with verses.
QStringView book_of(QStringView part) {
    part = part.trimmed();
    if (part.isEmpty() || part.front().isDigit() || part.front() == u'(') return {};
    const qsizetype space = part.indexOf(u' ');
    return space < 0 ? part : part.first(space);
}

}  // namespace

bool opens_with_old_testament(QStringView korean) {
    const QStringView book = book_of(korean);
    for (const QString& name : kOldTestament) {
        if (book == name) return true;
    }
    return false;
}

QString join_alternatives(QStringView korean, const QString& shown, const QString& or_word) {
    const QList<QStringView> raw = korean.split(u';');
    const QStringList parts = shown.split(u';');
    if (raw.size() != parts.size()) return shown;
    QString joined = parts.front();
    for (qsizetype i = 1; i < parts.size(); ++i) {
        if (book_of(raw[i]).isEmpty()) joined += u';' + parts[i];
        else joined += or_word + parts[i].trimmed();
    }
    return joined;
}

}  // namespace harnoly::ui
