// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/dialogs/about_dialog.hpp"

#include "core/calendar/denom.hpp"
#include "core/calendar/lectionary.hpp"
#include "core/records/database.hpp"
#include "core/system/version.hpp"
#include "text/lang.hpp"
#include "ui/parts/sheets.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <filesystem>

namespace harnoly::ui {
namespace {

// Fills the dialog with one read-only label per line: the application title, the version, the
// licence, the configuration, lectionary and database paths, and a closing RCL text. Each text is
// looked up with lang::t, with its value converted to a QString and passed in by name, and
// add_line puts it at the end of the layout, so the order of the calls is the order on screen.
// Everything is read once, in the constructor; an open dialog does not follow a later change of
// file or language.
QString from_view(std::string_view text) {
    // The size is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString from_path(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

// Paths and titles are data: shown as plain text and selectable for copying.
QLabel* add_line(QVBoxLayout* layout, const char* name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Without wrapping, a long path would force the dialog to be at least as wide as that path.
    label->setWordWrap(true);
    layout->addWidget(label);
    return label;
}

QString with_path(const QString& key, const std::filesystem::path& path) {
    return lang::t(key, {{QStringLiteral("path"), from_path(path)}});
}

}  // namespace

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("about_dialog"));
    setWindowTitle(lang::t(QStringLiteral("about_title")));
    setMinimumWidth(480);
    setStyleSheet(theme::sheets::dialog());

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    QLabel* name = add_line(layout, "about_name", lang::app_title(), this);
    // font() returns a const reference, so size and weight are changed on a copy and set back,
    // which keeps the label's font family.
    QFont name_font = name->font();
    name_font.setPointSize(15);
    name_font.setBold(true);
    name->setFont(name_font);
    add_line(layout, "about_version",
             lang::t(QStringLiteral("about_version"), {{QStringLiteral("version"), from_view(version())}}),
             this);
    add_line(layout, "about_license",
             lang::t(QStringLiteral("about_license"), {{QStringLiteral("license"), from_view(kLicense)}}),
             this);
    layout->addSpacing(8);
    QLabel* files = add_line(layout, "about_files", lang::t(QStringLiteral("about_files")), this);
    QFont files_font = files->font();
    files_font.setBold(true);
    files->setFont(files_font);
    add_line(layout, "about_denom", with_path(QStringLiteral("about_denom"), denom::current_file()), this);
    add_line(layout, "about_lectionary", with_path(QStringLiteral("about_lectionary"), lectionary::file()),
             this);
    add_line(layout, "about_database", with_path(QStringLiteral("about_database"), database::db_path()),
             this);
    layout->addSpacing(8);
    add_line(layout, "about_rcl", lang::t(QStringLiteral("about_rcl")), this);

    auto* button_row = new QHBoxLayout;
    button_row->addStretch();
    auto* close_btn = new QPushButton(lang::t(QStringLiteral("about_close")), this);
    close_btn->setObjectName(QStringLiteral("about_close"));
    // As the default button, it also answers the Enter key.
    close_btn->setDefault(true);
    button_row->addWidget(close_btn);
    layout->addLayout(button_row);

    connect(close_btn, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace harnoly::ui
