// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "text/reading_text.hpp"

#include "core/calendar/bible_books.hpp"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace harnoly::ui {
namespace {

// The book name a part of a reading opens with: the text before the first
// white space (one-word Korean names), or nothing when it opens with verses.
QStringView book_of(QStringView part) {
    part = part.trimmed();
    if (part.isEmpty() || part.front().isDigit() || part.front() == u'(')
        return {};
    const qsizetype space = part.indexOf(u' ');
    return space < 0 ? part : part.first(space);
}

}  // namespace

bool opens_with_old_testament(QStringView korean) {
    const QString book = book_of(korean).toString();
    for (const bible::Book& known : bible::kBooks) {
        if (known.old_testament &&
            book == QString::fromUtf8(known.ko.data(), static_cast<qsizetype>(known.ko.size()))) {
            return true;
        }
    }
    return false;
}

QString join_alternatives(QStringView korean, const QString& shown, const QString& or_word) {
    const QList<QStringView> raw = korean.split(u';');
    const QStringList parts = shown.split(u';');
    if (raw.size() != parts.size())
        return shown;
    QString joined = parts.front();
    for (qsizetype i = 1; i < parts.size(); ++i) {
        if (book_of(raw[i]).isEmpty())
            joined += u';' + parts[i];
        else
            joined += or_word + parts[i].trimmed();
    }
    return joined;
}

}  // namespace harnoly::ui
