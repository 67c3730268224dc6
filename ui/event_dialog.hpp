// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The dialog that asks for a new church event.
#pragma once

#include <QColor>
#include <QDate>
#include <QDialog>
#include <QString>

#include <functional>

class QLayout;
class QLineEdit;
class QPushButton;

namespace harnoly::ui {

// Asks for a new event's title and colour; stores nothing itself.
class EventDialog : public QDialog {
    Q_OBJECT
public:
    // Answers the colour chooser: an invalid colour means it was cancelled.
    using ColorChooser = std::function<QColor(QWidget* parent, const QColor& initial)>;

    // `day` is the date the event will be added to; the dialog names it.
    explicit EventDialog(const QDate& day, QWidget* parent = nullptr);

    // The typed title without leading and trailing Unicode white space.
    QString title() const;
    // "#1565C0" until a colour is picked, then the picked colour as "#rrggbb".
    QString color() const;

    // Replaces the colour chooser (tests answer it); an empty function
    // restores QColorDialog. Returns the previous one.
    static ColorChooser set_color_chooser(ColorChooser chooser);

private:
    void _add_swatches(QLayout* row);
    void _pick_color();
    void _set_color(const QString& hex);
    void _style_color_btn();

    QString _color;
    QLineEdit* _title_edit = nullptr;
    QPushButton* _color_btn = nullptr;
};

}  // namespace harnoly::ui
