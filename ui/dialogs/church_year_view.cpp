// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/dialogs/church_year_view.hpp"

#include "core/calendar/denom.hpp"
#include "print/church_year_rows.hpp"
#include "text/lang.hpp"
#include "ui/parts/church_year_spin.hpp"
#include "ui/parts/error_report.hpp"
#include "ui/parts/sheets.hpp"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>

using namespace Qt::StringLiterals;

namespace harnoly::ui {
namespace {

// Shows one church year as a table and emits date_chosen when a row is clicked or activated. A new
// year in the spin box and relabel() both lead to show_rows(), which rebuilds the whole table and
// fills _dates alongside it, so that _choose_row() can turn a row number into a date. The values
// of Column are used both as table columns and as positions in kHeadingKeys, so the two lists must
// keep the same order.
enum Column {
    colour_column,
    date_column,
    name_column,
    ot_column,
    psalm_column,
    epistle_column,
    gospel_column,
    sermon_column,
    // Must stay last, as it sizes the table and kHeadingKeys. A column added without a heading key
    // still compiles, but leaves a null pointer at the end of the array.
    column_count
};

// "첫째 독서", not "구약": the column holds Acts through the Easter season.
constexpr std::array<const char*, column_count> kHeadingKeys{
    "sheet_col_color", "sheet_col_date", "sheet_col_day", "first_reading",
    "psalm",           "epistle",        "gospel",        "sheet_col_sermon"};

QIcon swatch(const QString& hex) {
    // A new pixmap's content is undefined until it is filled.
    QPixmap square(14, 14);
    square.fill(QColor(hex));
    return QIcon(square);
}

// Table items show their text as it is, never as markup.
QTableWidgetItem* item(const QString& text) {
    auto* cell = new QTableWidgetItem(text);
    // Replaces the default flags, leaving out editing, dragging and dropping.
    cell->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return cell;
}

}  // namespace

ChurchYearView::ChurchYearView(int year, QWidget* parent) : QDialog(parent) {
    setStyleSheet(theme::sheets::dialog());
    // Room for the readings on a 1366x768 screen, less the task bar and the title.
    resize(1200, 620);
    setMinimumSize(640, 360);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    year_spin = make_church_year_spin(year, this);
    year_spin->setObjectName(u"overview_year"_s);
    top->addWidget(year_spin);
    span_label = new QLabel(this);
    span_label->setObjectName(u"overview_span"_s);
    span_label->setTextFormat(Qt::PlainText);
    top->addWidget(span_label, 1);
    layout->addLayout(top);

    table = new QTableWidget(0, column_count, this);
    table->setObjectName(u"overview_table"_s);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setWordWrap(false);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(table, 1);
    hint_label = new QLabel(this);
    hint_label->setObjectName(u"overview_hint"_s);
    hint_label->setTextFormat(Qt::PlainText);
    layout->addWidget(hint_label);

    // The new value is not passed on; show_rows() reads the spin box itself, so relabel() can call
    // it too.
    connect(year_spin, &QSpinBox::valueChanged, this, &ChurchYearView::show_rows);
    connect(table, &QTableWidget::cellClicked, this, [this](int row, int) { _choose_row(row); });
    // Activation also covers the keyboard, where the user moves to a row and presses Enter.
    connect(table, &QTableWidget::itemActivated, this,
            [this](QTableWidgetItem* cell) { _choose_row(cell->row()); });
    // Gives the window its first texts and rows, so every widget it touches must exist by now.
    relabel();
}

void ChurchYearView::relabel() {
    setWindowTitle(lang::t(u"act_overview"_s));
    hint_label->setText(lang::t(u"overview_hint"_s));
    QStringList headings;
    for (const char* key : kHeadingKeys)
        headings << lang::t(QString::fromLatin1(key));
    table->setHorizontalHeaderLabels(headings);
    // The span and the row texts are built there, so a change of language needs them made again as
    // well.
    show_rows();
}

void ChurchYearView::show_rows() {
    // The old year is cleared before anything can fail; otherwise its rows would stay under the
    // new number in the spin box.
    table->setRowCount(0);
    _dates.clear();
    span_label->clear();
    // Read on each rebuild, so a changed setting takes effect the next time rows are shown.
    // Without the RCL the four reading columns are hidden, though their cells are still filled;
    // the sermon column stays either way.
    const bool use_rcl = denom::current().use_rcl;
    for (const int column : {ot_column, psalm_column, epistle_column, gospel_column})
        table->setColumnHidden(column, !use_rcl);
    std::vector<print::ChurchYearRow> rows;
    QString span;
    // Span and rows are both gathered before the widgets are filled. On failure the table, the
    // span and _dates all stay empty, so there is no row to choose.
    if (!report_failure(this, FailedAction::show_church_year, [&] {
            span = church_year_span_text(year_spin->value());
            rows = print::church_year_rows(print::church_year_span(year_spin->value()), true);
        })) {
        return;
    }
    span_label->setText(span);
    // The rows must exist before setItem, which cannot place a cell outside the table.
    table->setRowCount(static_cast<int>(rows.size()));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const print::ChurchYearRow& row = rows[static_cast<std::size_t>(i)];
        // Observances follow the day's name in one cell: name A with observances B and C reads "A
        // · B · C".
        QString name = row.name;
        for (const QString& observance : row.observances)
            name += u" · "_s + observance;
        auto* colour = item(row.colour_name);
        colour->setIcon(swatch(row.colour_hex));
        // The table takes ownership of each item placed in it.
        table->setItem(i, colour_column, colour);
        table->setItem(i, date_column, item(QString::fromStdString(date::date_key(row.date))));
        table->setItem(i, name_column, item(name));
        table->setItem(i, ot_column, item(row.ot));
        table->setItem(i, psalm_column, item(row.psalm));
        table->setItem(i, epistle_column, item(row.epistle));
        table->setItem(i, gospel_column, item(row.gospel));
        table->setItem(i, sermon_column, item(row.sermon_title));
        // One date per row, in the same order, so _dates[i] belongs to row i. Sorting the table
        // would break that match.
        _dates.push_back(row.date);
    }
    // Runs after the cells are filled, since the widths come from their contents.
    table->resizeColumnsToContents();
}

void ChurchYearView::_choose_row(int row) {
    // The sign is checked before the cast, which would turn -1 into a huge index. With three rows,
    // row 2 is the last one accepted and row 3 is ignored.
    if (row >= 0 && static_cast<std::size_t>(row) < _dates.size())
        emit date_chosen(_dates[static_cast<std::size_t>(row)]);
}

}  // namespace harnoly::ui
