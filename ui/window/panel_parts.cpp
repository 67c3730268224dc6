// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/window/panel_parts.hpp"

#include "ui/parts/section_title.hpp"

#include <QFont>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWidget>

namespace harnoly::ui {

// Sets up a section's column, lets its title fold the other lines, and moves text in and out of
// text boxes. The document's modified flag ties the box helpers together: typing sets it, fill_box
// clears it and edited reads it.
PanelSection::PanelSection(QWidget* panel) : QObject(panel), _panel(panel), _column(new QVBoxLayout) {
    _column->setContentsMargins(0, 0, 0, 0);
    _column->setSpacing(kPanelSpacing);
}

SectionTitle* PanelSection::add_title(const QString& key) {
    auto* title = new SectionTitle(key, _panel);
    _column->addWidget(title);
    return title;
}

namespace {

// Goes down into nested layouts, so widgets in inner rows fold too; items with neither widget nor
// layout, such as spacers, are passed over.
void show_items(QLayout* layout, const QWidget* except, bool shown) {
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (QWidget* w = item->widget(); w != nullptr && w != except)
            w->setVisible(shown);
        if (QLayout* inner = item->layout())
            show_items(inner, except, shown);
    }
}

}  // namespace

void PanelSection::make_collapsible(SectionTitle* title) {
    title->make_collapsible();
    connect(title, &SectionTitle::open_changed, this,
            [this, title](bool open) { show_items(_column, title, open); });
}

void set_font(QWidget* w, int point_size, bool bold) {
    QFont font = w->font();
    font.setPointSize(point_size);
    font.setBold(bold);
    w->setFont(font);
}

void fill_box(QTextEdit* box, const QString& text) {
    // Holds back the box's own signals, such as textChanged, until the function returns.
    const QSignalBlocker quiet(box);
    box->setPlainText(text);
    box->document()->setModified(false);
}

std::string box_text(const QTextEdit* box) {
    QString text = box->document()->toRawText();
    // The raw text ends paragraphs with U+2029, so lines "a" and "b" arrive as one string with
    // that character between them and leave as "a\nb".
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text.toStdString();
}

bool edited(const QTextEdit* box) { return box->document()->isModified(); }

}  // namespace harnoly::ui
