// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/parts/app_style.hpp"

#include "palette/theme.hpp"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QStyleOption>

namespace harnoly::ui {
namespace {

// Check boxes and radio buttons with an edge in the theme's faint text
// colour (3:1 and more on a dialog in both themes) and the accent when on;
// spin and combo boxes with that edge over their frame; everything else as
// the platform's style draws it.
class ThemedIndicators : public QProxyStyle {
public:
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control != CC_SpinBox && control != CC_ComboBox)
            return;
        const theme::Palette& p = theme::palette();
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(QColor((option->state & State_Enabled) != 0 ? p.text3 : p.border2), 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
        painter->restore();
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_IndicatorCheckBox && element != PE_IndicatorRadioButton) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const theme::Palette& p = theme::palette();
        const bool enabled = (option->state & State_Enabled) != 0;
        const bool on = (option->state & (State_On | State_NoChange)) != 0;
        const QColor accent(enabled ? p.accent : p.border2);
        const QColor edge(on ? accent : QColor(enabled ? p.text3 : p.border2));
        const QRectF box = QRectF(option->rect).adjusted(1, 1, -1, -1);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(edge, 1.5));
        if (element == PE_IndicatorRadioButton) {
            painter->setBrush(QColor(p.surface));
            painter->drawEllipse(box);
            if (on) {
                painter->setPen(Qt::NoPen);
                painter->setBrush(accent);
                painter->drawEllipse(box.adjusted(3, 3, -3, -3));
            }
        } else {
            painter->setBrush(on ? accent : QColor(p.surface));
            painter->drawRoundedRect(box, 2, 2);
            if (on)
                _draw_mark(painter, box, (option->state & State_NoChange) != 0, QColor(p.on_accent));
        }
        painter->restore();
    }

private:
    // A tick, or a bar for a partly checked box.
    static void _draw_mark(QPainter* painter, const QRectF& box, bool partly, const QColor& colour) {
        painter->setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->setBrush(Qt::NoBrush);
        const auto at = [&box](double x, double y) {
            return QPointF(box.left() + x * box.width(), box.top() + y * box.height());
        };
        if (partly) {
            painter->drawLine(at(0.25, 0.5), at(0.75, 0.5));
            return;
        }
        QPainterPath tick(at(0.22, 0.52));
        tick.lineTo(at(0.42, 0.72));
        tick.lineTo(at(0.78, 0.3));
        painter->drawPath(tick);
    }
};

}  // namespace

void apply_app_style() {
    // The style reads the theme at each paint, so it is set once.
    static const bool installed = [] {
        QApplication::setStyle(new ThemedIndicators);
        return true;
    }();
    (void)installed;
    const QString qss = theme::global_qss();
    if (qApp->styleSheet() != qss)
        qApp->setStyleSheet(qss);
}

}  // namespace harnoly::ui
