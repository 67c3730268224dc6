// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "print/sheet_page.hpp"

#include "text/lang.hpp"

#include <QMarginsF>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>

#include <stdexcept>
#include <string>

namespace harnoly::print {

QRectF set_up_a4(QPagedPaintDevice& device, QPageLayout::Orientation orientation) {
    const QPageLayout layout(QPageSize(QPageSize::A4), orientation, QMarginsF(12, 12, 12, 12),
                             QPageLayout::Millimeter);
    device.setPageLayout(layout);
    return layout.paintRectPixels(device.logicalDpiX()).toRectF();
}

double pixels_per_point(const QPagedPaintDevice& device) { return device.logicalDpiY() / 72.0; }

QFont sheet_font(const QPagedPaintDevice& device, double points, bool bold) {
    QFont font;
    // Latin letters and digits from a Latin face: set in the CJK face, Qt's
    // PDF writer loses the digits' text (they print, but cannot be copied).
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans CJK KR"),
                      QStringLiteral("Noto Sans KR"), QStringLiteral("NanumGothic")});
    // A pixel size keeps the face the same on a 1200 dpi PDF and a 600 dpi printer.
    font.setPixelSize(std::max(1, static_cast<int>(points * pixels_per_point(device) + 0.5)));
    font.setBold(bold);
    return font;
}

QString sheet_date_text(Date d) {
    const int month = date::month_of(d);
    return lang::t(QStringLiteral("sheet_date"),
                   {{QStringLiteral("month"),
                     lang::is_en() ? lang::MONTHS_EN.at(month - 1).left(3) : QString::number(month)},
                    {QStringLiteral("day"), date::day_of(d)},
                    {QStringLiteral("weekday"), lang::weekdays().at(date::sunday_first_index(d))}});
}

void require_active(const QPainter& painter, const char* what) {
    if (!painter.isActive())
        throw std::runtime_error(std::string(what) + ": cannot paint on the page");
}

}  // namespace harnoly::print
