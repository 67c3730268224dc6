// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "text/church_name.hpp"

#include "text/code_points.hpp"
#include "text/lang.hpp"

#include <QSettings>

using namespace Qt::StringLiterals;

namespace harnoly::lang {
namespace {

const QString kChurchName = u"church/name"_s;

// One line of plain text: a name from a settings file is data like any other.
QString one_line(const QString& text) {
    QString line;
    for (const QChar c : text)
        line += c.category() == QChar::Other_Control || c == u'\u2028' || c == u'\u2029' ? u' ' : c;
    return ui::left_code_points(line.simplified(), kChurchNameMax);
}

}  // namespace

QString church_name() { return one_line(QSettings().value(kChurchName).toString()); }

void store_church_name(const QString& name) {
    QSettings settings;
    const QString line = one_line(name);
    if (line.isEmpty())
        settings.remove(kChurchName);
    else
        settings.setValue(kChurchName, line);
}

QString window_title() {
    const QString name = church_name();
    return name.isEmpty() ? app_title() : name + u" — "_s + app_title();
}

QString sheet_heading() {
    const QString name = church_name();
    return name.isEmpty() ? app_title().trimmed() : name;
}

}  // namespace harnoly::lang
