#include "ui/detail_panel.hpp"
#include "ui/lang.hpp"
#include "ui/theme.hpp"

#include <QColorDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace harnoly::ui {
namespace {

EventDialog::ColorChooser& color_chooser() {
    static EventDialog::ColorChooser chooser;
    return chooser;
}

QLabel* make_label(const QString& key, QWidget* parent) {
    auto* label = new QLabel(lang::t(key), parent);
    label->setStyleSheet(QStringLiteral("font-size: 13px;"));
    return label;
}

}  // namespace

EventDialog::EventDialog(QWidget* parent)
    : QDialog(parent), _color(QString::fromUtf8(database::kDefaultEventColor.data(),
                                                static_cast<qsizetype>(database::kDefaultEventColor.size()))) {
    const theme::Palette& p = theme::palette();
    setWindowTitle(lang::t(QStringLiteral("dlg_title")));
    setMinimumWidth(340);
    setStyleSheet(QStringLiteral("QDialog { background: %1; } QLabel { color: %2; }").arg(p.surface, p.text));

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(8);
    layout->addWidget(make_label(QStringLiteral("dlg_event_lbl"), this));

    _title_edit = new QLineEdit(this);
    _title_edit->setObjectName(QStringLiteral("title_edit"));
    _title_edit->setPlaceholderText(lang::t(QStringLiteral("dlg_event_ph")));
    _title_edit->setFixedHeight(34);
    _title_edit->setStyleSheet(QStringLiteral("font-size: 13px;"));
    layout->addWidget(_title_edit);

    auto* color_row = new QHBoxLayout;
    color_row->addWidget(make_label(QStringLiteral("dlg_color_lbl"), this));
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
    add_btn->setDefault(true);
    add_btn->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 4px; "
                                          "padding: 5px 20px; font-size: 13px; }")
                               .arg(p.accent));
    auto* cancel_btn = new QPushButton(lang::t(QStringLiteral("dlg_cancel")), this);
    cancel_btn->setObjectName(QStringLiteral("cancel_btn"));
    cancel_btn->setFixedHeight(34);
    cancel_btn->setAutoDefault(false);
    cancel_btn->setStyleSheet(QStringLiteral("font-size: 13px;"));
    button_row->addWidget(add_btn);
    button_row->addWidget(cancel_btn);
    layout->addLayout(button_row);

    _style_color_btn();

    connect(_color_btn, &QPushButton::clicked, this, &EventDialog::_pick_color);
    connect(add_btn, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_btn, &QPushButton::clicked, this, &QDialog::reject);
}

QString EventDialog::title() const { return _title_edit->text().trimmed(); }

QString EventDialog::color() const { return _color; }

EventDialog::ColorChooser EventDialog::set_color_chooser(ColorChooser chooser) {
    return std::exchange(color_chooser(), std::move(chooser));
}

void EventDialog::_pick_color() {
    const QColor initial = QColor::fromString(_color);
    const QColor picked = color_chooser() ? color_chooser()(this, initial) : QColorDialog::getColor(initial, this);
    if (!picked.isValid()) return;
    _color = picked.name();
    _style_color_btn();
}

void EventDialog::_style_color_btn() {
    _color_btn->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 4px; "
                                             "padding: 4px 12px; font-size: 13px; }")
                                  .arg(_color));
}

}  // namespace harnoly::ui
