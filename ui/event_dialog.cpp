// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/event_dialog.hpp"

#include "core/database.hpp"
#include "core/date.hpp"
#include "core/liturgical.hpp"
#include "text/lang.hpp"
#include "text/lang_terms.hpp"
#include "text/qt_date.hpp"
#include "ui/contrast.hpp"
#include "ui/sheets.hpp"

#include <QColorDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <utility>

namespace harnoly::ui {
namespace {

// Offered beside the seven liturgical colours.
constexpr std::array<const char*, 5> kMoreSwatches{"#1565C0", "#00838F", "#EF6C00", "#6D4C41", "#546E7A"};

// Asks for an event's title and colour and leaves storing them to the caller, who reads title and
// color. The swatches and the colour chooser both end in _set_color, which keeps _color and the
// look of the chooser button in step. The chooser is one static function object shared by all
// these dialogs, so a replacement stays in force until set_color_chooser is called again.
EventDialog::ColorChooser& color_chooser() {
    static EventDialog::ColorChooser chooser;
    return chooser;
}

// Passes the length along because a string_view need not end in a null character.
QString text_of(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QLabel* make_label(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    // Keeps Qt from guessing that a text with angle brackets is rich text.
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(theme::sheets::text(theme::sheets::Text::dialog_label));
    return label;
}

QString day_text(const QDate& day) {
    const Date d = from_qdate(day);
    return lang::fmt_date(date::year_of(d), date::month_of(d), date::day_of(d), date::sunday_first_index(d), false);
}

}  // namespace

// _color gets its default before the body runs, since _style_color_btn reads it at the end. A
// dialog in which no colour is picked returns that default.
EventDialog::EventDialog(const QDate& day, QWidget* parent)
    : QDialog(parent), _color(QString::fromUtf8(database::kDefaultEventColor.data(),
                                                static_cast<qsizetype>(database::kDefaultEventColor.size()))) {
    setWindowTitle(lang::t(QStringLiteral("dlg_title")));
    setMinimumWidth(340);
    setStyleSheet(theme::sheets::dialog());

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(8);
    auto* day_label = make_label(lang::t(QStringLiteral("dlg_adds_to"), {{QStringLiteral("date"), day_text(day)}}), this);
    day_label->setObjectName(QStringLiteral("day_lbl"));
    layout->addWidget(day_label);
    layout->addWidget(make_label(lang::t(QStringLiteral("dlg_event_lbl")), this));

    _title_edit = new QLineEdit(this);
    _title_edit->setObjectName(QStringLiteral("title_edit"));
    _title_edit->setPlaceholderText(lang::t(QStringLiteral("dlg_event_ph")));
    _title_edit->setFixedHeight(34);
    _title_edit->setStyleSheet(theme::sheets::text(theme::sheets::Text::dialog_label));
    layout->addWidget(_title_edit);

    layout->addWidget(make_label(lang::t(QStringLiteral("dlg_color_lbl")), this));
    auto* swatch_row = new QHBoxLayout;
    swatch_row->setSpacing(4);
    _add_swatches(swatch_row);
    // The stretch takes up the spare width, so the swatches stay together at the start of the row.
    swatch_row->addStretch();
    layout->addLayout(swatch_row);

    auto* color_row = new QHBoxLayout;
    _color_btn = new QPushButton(lang::t(QStringLiteral("dlg_color_btn")), this);
    _color_btn->setObjectName(QStringLiteral("color_btn"));
    _color_btn->setFixedHeight(32);
    _color_btn->setAutoDefault(false);  // Enter in the title field adds rather than opening the chooser
    color_row->addWidget(_color_btn);
    color_row->addStretch();
    layout->addLayout(color_row);

    auto* button_row = new QHBoxLayout;
    button_row->addStretch();
    auto* add_btn = new QPushButton(lang::t(QStringLiteral("dlg_add")), this);
    add_btn->setObjectName(QStringLiteral("add_btn"));
    add_btn->setFixedHeight(34);
    // Enter in the title field presses this button and so accepts the dialog.
    add_btn->setDefault(true);
    add_btn->setStyleSheet(theme::sheets::button(theme::sheets::Button::accent));
    auto* cancel_btn = new QPushButton(lang::t(QStringLiteral("dlg_cancel")), this);
    cancel_btn->setObjectName(QStringLiteral("cancel_btn"));
    cancel_btn->setFixedHeight(34);
    // Buttons in a QDialog are auto-default unless told otherwise, and one with the focus would
    // take Enter over from the add button.
    cancel_btn->setAutoDefault(false);
    cancel_btn->setStyleSheet(theme::sheets::text(theme::sheets::Text::dialog_label));
    button_row->addWidget(add_btn);
    button_row->addWidget(cancel_btn);
    layout->addLayout(button_row);

    // Needs both _color and _color_btn, so it must come after the button is made.
    _style_color_btn();

    connect(_color_btn, &QPushButton::clicked, this, &EventDialog::_pick_color);
    connect(add_btn, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_btn, &QPushButton::clicked, this, &QDialog::reject);
}

// One small button per colour: the liturgical ones named, the others by their code.
void EventDialog::_add_swatches(QLayout* row) {
    const auto add = [this, row](const QString& hex, const QString& name) {
        auto* swatch = new QPushButton(this);
        // The name is the code without its # and in lower case: "#1565C0" gives "swatch_1565c0".
        // Two swatches of the same colour would share a name.
        swatch->setObjectName(QStringLiteral("swatch_") + hex.mid(1).toLower());
        swatch->setFixedSize(26, 26);
        // Switched off for the same reason as on the other buttons: Enter should go on adding the
        // event.
        swatch->setAutoDefault(false);
        swatch->setToolTip(name);
        swatch->setStyleSheet(theme::sheets::colour_swatch(hex));
        // hex is captured by copy, because the click comes long after this call and its arguments
        // are gone.
        connect(swatch, &QPushButton::clicked, this, [this, hex] { _set_color(hex); });
        row->addWidget(swatch);
    };
    for (const liturgical::LiturgicalColor& colour : liturgical::COLORS) {
        add(text_of(colour.hex), lang::color_text(colour));
    }
    for (const char* hex : kMoreSwatches) add(QString::fromLatin1(hex), QString::fromLatin1(hex));
}

// A title of white space only comes back empty.
QString EventDialog::title() const { return _title_edit->text().trimmed(); }

QString EventDialog::color() const { return _color; }

EventDialog::ColorChooser EventDialog::set_color_chooser(ColorChooser chooser) {
    // Returns the old chooser while putting the new one in its place, so a test can pass the
    // returned value back in to undo its change.
    return std::exchange(color_chooser(), std::move(chooser));
}

void EventDialog::_pick_color() {
    const QColor initial = QColor::fromString(_color);
    // An empty std::function tests false and leads to Qt's own dialog. Both ways start from the
    // current colour.
    const QColor picked = color_chooser() ? color_chooser()(this, initial) : QColorDialog::getColor(initial, this);
    // Cancelling gives an invalid colour, which leaves the current one as it is. QColor::name
    // writes lower-case "#rrggbb", while a swatch passes its code on as spelled in its table, so
    // compare colours without regard to case.
    if (picked.isValid()) _set_color(picked.name());
}

void EventDialog::_set_color(const QString& hex) {
    // Stored first, because _style_color_btn takes the colour from _color.
    _color = hex;
    _style_color_btn();
}

// The chooser button wears the chosen colour, its text readable on it.
void EventDialog::_style_color_btn() {
    _color_btn->setStyleSheet(theme::sheets::chosen_colour(_color));
}

}  // namespace harnoly::ui
