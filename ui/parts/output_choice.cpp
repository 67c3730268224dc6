// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/parts/output_choice.hpp"

#include "text/lang.hpp"
#include "ui/parts/ask.hpp"
#include "ui/parts/file_chooser.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace harnoly::ui {
namespace {

// The suffix is what follows the last dot: "plan" with "pdf" becomes "plan.pdf", while "plan.v2"
// stays as it is. An empty name must stay empty, or a cancel would turn into a file called ".pdf".
QString with_suffix(const QString& name, const QString& suffix) {
    if (name.isEmpty() || !QFileInfo(name).suffix().isEmpty())
        return name;
    return name + u'.' + suffix;
}

}  // namespace

QString choose_output(QWidget* parent, const QString& caption, const QString& suggested_name,
                      const QString& filter, const QString& suffix) {
    const QString chosen =
        choose_file(parent, FileChoice::save, caption, QDir::home().filePath(suggested_name), filter);
    const QString name = with_suffix(chosen, suffix);
    // The names differ only when a suffix was added. Any answer but 0 gives the name up, which the
    // caller sees as a cancel.
    if (name != chosen && QFileInfo::exists(name) &&
        ask(parent, lang::t(u"ask_replace"_s, {{u"file"_s, QDir::toNativeSeparators(name)}}),
            {lang::t(u"replace_btn"_s), lang::t(u"dlg_cancel"_s)}) != 0) {
        return {};
    }
    return name;
}

std::filesystem::path to_path(const QString& name) {
    return std::filesystem::path(QFile::encodeName(name).toStdString());
}

}  // namespace harnoly::ui
