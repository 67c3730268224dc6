// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The event dialog's colour swatches and its colour chooser button.
#include "ui/dialogs/event/event_colour_section.hpp"

#include "core/calendar/liturgical.hpp"
#include "text/lang.hpp"
#include "text/lang_terms.hpp"
#include "text/qt_text.hpp"
#include "ui/parts/sheets.hpp"

#include <QButtonGroup>
#include <QColorDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace harnoly::ui {
namespace {

// Offered beside the seven liturgical colours.
constexpr std::array<const char*, 5> kMoreSwatches{"#1565C0", "#00838F", "#EF6C00", "#6D4C41", "#546E7A"};

EventColourSection::Chooser& color_chooser() {
    static EventColourSection::Chooser chooser;
    return chooser;
}

}  // namespace

EventColourSection::EventColourSection(const QString& hex, QWidget* parent) : EventDialogSection(parent) {
    add_caption(u"dlg_color_lbl"_s);
    auto* swatch_row = new QHBoxLayout;
    swatch_row->setSpacing(4);
    _add_swatches(swatch_row);
    swatch_row->addStretch();
    rows()->addLayout(swatch_row);

    auto* button_row = new QHBoxLayout;
    _button = new QPushButton(lang::t(u"dlg_color_btn"_s), this);
    _button->setObjectName(u"color_btn"_s);
    _button->setFixedHeight(32);
    _button->setAutoDefault(false);  // Enter in the title field confirms rather than opening the chooser
    button_row->addWidget(_button);
    button_row->addStretch();
    rows()->addLayout(button_row);

    _set_color(hex);
    connect(_button, &QPushButton::clicked, this, &EventColourSection::_pick_color);
}

EventColourSection::Chooser EventColourSection::set_chooser(Chooser chooser) {
    return std::exchange(color_chooser(), std::move(chooser));
}

// One small button per colour: the liturgical ones named, the others by their code.
void EventColourSection::_add_swatches(QLayout* row) {
    _swatches = new QButtonGroup(this);
    _swatches->setExclusive(false);  // a colour from the chooser leaves every swatch unchecked
    const auto add = [this, row](const QString& hex, const QString& name) {
        auto* swatch = new QPushButton(this);
        swatch->setObjectName(QStringLiteral("swatch_") + hex.mid(1).toLower());
        swatch->setFixedSize(26, 26);
        swatch->setAutoDefault(false);
        swatch->setToolTip(name);
        swatch->setStyleSheet(theme::sheets::colour_swatch(hex));
        swatch->setCheckable(true);
        _swatches->addButton(swatch);
        connect(swatch, &QPushButton::clicked, this, [this, hex] { _set_color(hex); });
        row->addWidget(swatch);
    };
    for (const liturgical::LiturgicalColor& colour : liturgical::COLORS) {
        add(qt_text(colour.hex), lang::color_text(colour));
    }
    for (const char* hex : kMoreSwatches)
        add(QString::fromLatin1(hex), QString::fromLatin1(hex));
}

// The full chooser opens over the dialog rather than over this section.
void EventColourSection::_pick_color() {
    const QColor initial = QColor::fromString(_color);
    const QColor picked =
        color_chooser() ? color_chooser()(window(), initial) : QColorDialog::getColor(initial, window());
    if (picked.isValid())
        _set_color(picked.name());
}

// The chooser button wears the chosen colour, its text readable on it, and
// the swatch of that colour, if there is one, shows as chosen.
void EventColourSection::_set_color(const QString& hex) {
    _color = hex;
    _button->setStyleSheet(theme::sheets::chosen_colour(_color));
    const QString name = u"swatch_"_s + hex.mid(1).toLower();
    for (QAbstractButton* swatch : _swatches->buttons())
        swatch->setChecked(swatch->objectName() == name);
}

}  // namespace harnoly::ui
