// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/app/update_progress_dialog.hpp"

#include "text/lang.hpp"
#include "ui/parts/sheets.hpp"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace harnoly::ui {
namespace {

// The bar counts in whole numbers, so a fraction from 0 to 1 is shown in thousandths.
constexpr int kSteps = 1000;

}  // namespace

UpdateProgressDialog::UpdateProgressDialog(std::filesystem::path records, QWidget* parent)
    : QDialog(parent), _records(std::move(records)) {
    setObjectName(u"update_progress"_s);
    setWindowTitle(lang::t(u"updating_title"_s));
    // Removing the button covers only the title bar; closeEvent refuses close requests that come
    // another way, such as a window manager's shortcut.
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    setStyleSheet(theme::sheets::dialog());
    auto* layout = new QVBoxLayout(this);
    _text = new QLabel(this);
    _text->setObjectName(u"update_text"_s);
    // Plain text, so characters in the path that look like markup are shown as they are.
    _text->setTextFormat(Qt::PlainText);
    _text->setWordWrap(true);
    _bar = new QProgressBar(this);
    _bar->setObjectName(u"update_bar"_s);
    _bar->setRange(0, kSteps);
    layout->addWidget(_text);
    layout->addWidget(_bar);
    resize(480, sizeHint().height());
}

// Touches widgets, so it must run on the GUI thread; open_showing_progress queues each report from
// its worker to get here.
void UpdateProgressDialog::show_progress(const database::UpdateProgress& progress) {
    _text->setText(lang::t(u"updating_records"_s, {{u"file"_s, QString::fromStdString(_records.string())},
                                                   {u"from"_s, progress.from_version},
                                                   {u"to"_s, progress.to_version}}));
    // Rounded, not cut: 0.4567 gives 456.7 and so 457, where the cast alone would give 456.
    _bar->setValue(static_cast<int>(std::lround(progress.fraction * kSteps)));
}

// The update goes on whatever the user presses: the window stays until it ends.
void UpdateProgressDialog::closeEvent(QCloseEvent* event) { event->ignore(); }

// QDialog answers Escape with reject(), which hides the window without asking closeEvent, so the
// key has to be stopped here. The hide() in open_showing_progress is not affected and still takes
// the window down.
void UpdateProgressDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

}  // namespace harnoly::ui
