// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "print/year_sheet.hpp"

#include "core/calendar/denom.hpp"
#include "palette/theme.hpp"
#include "print/church_year_rows.hpp"
#include "print/sheet_page.hpp"
#include "text/church_name.hpp"
#include "text/lang.hpp"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

namespace harnoly::print {
namespace {

using namespace Qt::StringLiterals;

// These values index kColumnShares, the left and width arrays of Layout, the texts from cells_of
// and the heading keys, so a column added or moved must change in all of them. The shares add up
// to 1, which makes the columns fill the page width exactly.
enum Column { date_column, name_column, colour_column, readings_column, sermon_column };
// Shares of the page width, left to right.
constexpr std::array<double, 5> kColumnShares{0.13, 0.25, 0.13, 0.33, 0.16};

// Used both for measuring in height_of and for drawing in paint_row; if the two differed, rows
// would overlap or leave gaps.
constexpr int kWrap = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

// A row's texts, one per column (the colour column holds the colour's name).
std::array<QString, 5> cells_of(const ChurchYearRow& row, bool use_rcl) {
    // The observances go into the same cell, each on a line of its own below the name, and so are
    // measured and drawn in the name's font.
    QString name = row.name;
    for (const QString& observance : row.observances)
        name += u"\n✦ "_s + observance;
    QString readings;
    // Without the RCL the readings cell stays empty, though its column keeps its width.
    if (use_rcl) {
        // The label of the first reading comes from the row, as it varies; the other three are
        // fixed. Pointers spare copying the texts.
        const std::pair<QString, const QString*> fields[] = {{row.first_reading_key, &row.ot},
                                                             {u"psalm"_s, &row.psalm},
                                                             {u"epistle"_s, &row.epistle},
                                                             {u"gospel"_s, &row.gospel}};
        for (const auto& [key, text] : fields) {
            if (!readings.isEmpty())
                readings += u'\n';
            readings += lang::t(key) + u"  "_s + *text;
        }
    }
    return {sheet_date_text(row.date), name, row.colour_name, readings, row.sermon_title};
}

// Fonts and measures shared by the measuring and the painting. Members are initialised in the
// order they are declared, so pt must stay above swatch and gap, which are computed from it.
struct Layout {
    const QPagedPaintDevice& device;
    QRectF page;
    double pt;
    QFont body, name, heading, header;
    std::array<double, 5> left{}, width{};
    double swatch, gap;

    Layout(const QPagedPaintDevice& d, const QRectF& area)
        : device(d),
          page(0, 0, area.width(), area.height()),
          pt(pixels_per_point(d)),
          body(sheet_font(d, 8)),
          name(sheet_font(d, 8.5, true)),
          heading(sheet_font(d, 8, true)),
          header(sheet_font(d, 10, true)),
          swatch(9 * pt),
          gap(4 * pt) {
        double x = page.left();
        for (std::size_t i = 0; i < kColumnShares.size(); ++i) {
            left[i] = x;
            width[i] = page.width() * kColumnShares[i];
            x += width[i];
        }
    }

    // The box is as good as endless downwards, so text is never cut at the bottom; the row's
    // height comes from height_of instead. A quarter of the largest double leaves room for adding
    // top without overflow. In the colour column the text starts 13 points in, past the swatch (9)
    // and a gap (4).
    QRectF text_box(int column, double top) const {
        const double indent = column == colour_column ? swatch + gap : 0;
        return QRectF(left[column] + indent, top, width[column] - indent - gap,
                      std::numeric_limits<double>::max() / 4);
    }

    // The tallest cell sets the row's height, with a gap above and below. Starting from the swatch
    // gives a row at least 9 + 2 * 4 = 17 points, and the swatch, drawn from 5 to 14 points down,
    // stays inside it.
    double height_of(const std::array<QString, 5>& cells) const {
        double tallest = swatch;
        for (int i = 0; i < 5; ++i) {
            // The choice of font must match the one in paint_row, or the measured height would not
            // fit the drawn text.
            const QFontMetricsF metrics(i == name_column ? name : body, &device);
            const QRectF box = text_box(i, 0);
            tallest = std::max(tallest, metrics.boundingRect(box, kWrap, cells[i]).height());
        }
        return tallest + 2 * gap;
    }
};

void paint_header(QPainter& painter, const Layout& layout, const QString& title, int page, int pages,
                  double height) {
    const theme::Palette& palette = theme::palette(kSheetDark);
    const QRectF band(layout.page.left(), layout.page.top(), layout.page.width(), height);
    painter.setFont(layout.header);
    painter.setPen(QColor(palette.text));
    painter.drawText(band, Qt::AlignLeft | Qt::AlignVCenter, title);
    painter.setFont(layout.body);
    painter.setPen(QColor(palette.text2));
    painter.drawText(band, Qt::AlignRight | Qt::AlignVCenter,
                     lang::t(QStringLiteral("sheet_page"),
                             {{QStringLiteral("n"), page}, {QStringLiteral("total"), pages}}));
}

// Returns the y where the first row starts. Its height is worked out by the same formula as
// `headings` in paint_year_sheet, which the page breaks count on.
double paint_column_headings(QPainter& painter, const Layout& layout, double top) {
    static const std::array<const char*, 5> keys{"sheet_col_date", "sheet_col_day", "sheet_col_color",
                                                 "sheet_col_readings", "sheet_col_sermon"};
    const double height = QFontMetricsF(layout.heading, &layout.device).height() + 2 * layout.gap;
    painter.setFont(layout.heading);
    painter.setPen(QColor(theme::palette(kSheetDark).text2));
    for (int i = 0; i < 5; ++i) {
        painter.drawText(QRectF(layout.left[i], top, layout.width[i], height),
                         Qt::AlignLeft | Qt::AlignVCenter, lang::t(QString::fromLatin1(keys[i])));
    }
    painter.setPen(QPen(QColor(theme::palette(kSheetDark).text3), 0.75 * layout.pt));
    painter.drawLine(QPointF(layout.page.left(), top + height), QPointF(layout.page.right(), top + height));
    return top + height;
}

// Expects the cells and height that were measured for this row; the text starts one gap below top,
// and the rule is drawn along the bottom edge.
void paint_row(QPainter& painter, const Layout& layout, const ChurchYearRow& row,
               const std::array<QString, 5>& cells, double top, double height) {
    const theme::Palette& palette = theme::palette(kSheetDark);
    const double inner = top + layout.gap;
    for (int i = 0; i < 5; ++i) {
        painter.setFont(i == name_column ? layout.name : layout.body);
        painter.setPen(QColor(i == name_column ? palette.text : palette.text2));
        // Overrides the pen set just above, so the date takes its weekday's colour.
        if (i == date_column)
            painter.setPen(theme::weekday_colour(date::sunday_first_index(row.date), kSheetDark));
        painter.drawText(layout.text_box(i, inner), kWrap, cells[i]);
    }
    painter.setPen(QPen(QColor(palette.border), 0.5 * layout.pt));
    painter.setBrush(QColor(row.colour_hex));
    painter.drawRect(QRectF(layout.left[colour_column], inner + layout.pt, layout.swatch, layout.swatch));
    painter.setPen(QPen(QColor(palette.border2), 0.5 * layout.pt));
    painter.drawLine(QPointF(layout.page.left(), top + height), QPointF(layout.page.right(), top + height));
}

}  // namespace

int paint_year_sheet(QPagedPaintDevice& device, int year, bool with_records) {
    // The rows are loaded before the device is set up, so an unsupported year or a failing store
    // throws with the page untouched.
    const ChurchYearSpan span = church_year_span(year);
    const std::vector<ChurchYearRow> rows = church_year_rows(span, with_records);
    const bool use_rcl = denom::current().use_rcl;
    const QString title = lang::sheet_heading() + u"  ·  "_s +
                          lang::t(QStringLiteral("sheet_church_year"),
                                  {{QStringLiteral("from"), year - 1}, {QStringLiteral("to"), year}}) +
                          u"  ·  "_s +
                          lang::t(QStringLiteral("lect_year"), {{QStringLiteral("y"), span.year_letter}});

    const QRectF area = set_up_a4(device, QPageLayout::Portrait);
    const Layout layout(device, area);
    const double header = 24 * layout.pt;
    const double headings = QFontMetricsF(layout.heading, &device).height() + 2 * layout.gap;

    // Rows to pages first, so that each header can give the page count.
    std::vector<std::array<QString, 5>> cells;
    std::vector<double> heights;
    // Holds the index of the first row of each page, and after the loop the row count as an end
    // mark: {0, 25, 50, 60} means three pages, the last with rows 50 to 59.
    std::vector<std::size_t> page_starts{0};
    double used = header + headings;
    for (const ChurchYearRow& row : rows) {
        cells.push_back(cells_of(row, use_rcl));
        heights.push_back(layout.height_of(cells.back()));
        // The second test lets a page break only before a row that is not the page's first. On a
        // page starting at row 25, row 25 makes cells.size() 26, not above 26, so it stays however
        // tall it is; row 26 makes it 27 and may move on. Without it, a row taller than a page
        // would leave a page with no rows.
        if (used + heights.back() > layout.page.height() && cells.size() > page_starts.back() + 1) {
            page_starts.push_back(cells.size() - 1);
            used = header + headings;
        }
        used += heights.back();
    }
    // With no rows the list is {0, 0}, which still gives one page with header and headings.
    page_starts.push_back(rows.size());
    const int pages = static_cast<int>(page_starts.size()) - 1;

    QPainter painter(&device);
    require_active(painter, "church-year sheet");
    for (int page = 0; page < pages; ++page) {
        // The painter opens the first page itself, so a new one is asked for only from the second
        // on.
        if (page > 0 && !device.newPage())
            throw std::runtime_error("church-year sheet: cannot start a new page");
        paint_header(painter, layout, title, page + 1, pages, header);
        double top = paint_column_headings(painter, layout, layout.page.top() + header);
        // Uses the texts and heights from the measuring pass, so each page holds just the rows
        // counted for it.
        for (std::size_t i = page_starts[page]; i < page_starts[page + 1]; ++i) {
            paint_row(painter, layout, rows[i], cells[i], top, heights[i]);
            top += heights[i];
        }
    }
    return pages;
}

}  // namespace harnoly::print
