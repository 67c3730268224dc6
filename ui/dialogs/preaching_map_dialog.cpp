// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/dialogs/preaching_map_dialog.hpp"

#include "core/records/sermon_series.hpp"
#include "core/system/output_file.hpp"
#include "print/pdf_file.hpp"
#include "text/history_text.hpp"
#include "text/lang.hpp"
#include "text/qt_text.hpp"
#include "ui/dialogs/preaching_map_view.hpp"
#include "ui/dialogs/series_planner.hpp"
#include "ui/parts/error_report.hpp"
#include "ui/parts/labels.hpp"
#include "ui/parts/output_choice.hpp"
#include "ui/parts/sheets.hpp"

#include <QBuffer>
#include <QFile>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include <string>
#include <utility>

using namespace Qt::StringLiterals;

namespace harnoly::ui {
namespace {

// Draws a map of books against years for the sermons in a chosen span, lists the sermons behind a
// chosen cell, and writes the map out as PNG or PDF. A change of either year or of the planner's
// series leads to show_map, which loads the coverage and gives it to the view together with the
// series. A chosen cell leads to list_cell, which keeps its lines in _cell_lines in list order, so
// that an activated row finds its date. Both exports paint through the view and so draw the map it
// last received.
constexpr int kYearsShown = 10;

QSpinBox* year_spin(const QString& name, int year, QWidget* parent) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(name);
    spin->setRange(date::kMinYear, date::kMaxYear);
    spin->setValue(year);
    spin->setKeyboardTracking(false);  // a year half typed is no span to draw
    return spin;
}

QString sermon_line(const preaching_map::SermonLine& line) {
    const QString title = line.title.empty() ? lang::t(u"history_untitled"_s) : qt_text(line.title);
    QString text = qt_text(date::date_key(line.date)) + u" · "_s + day_name_of(line.date) + u" · "_s + title;
    // The first line joins the same item after a line break, so list rows still match _cell_lines
    // one to one.
    if (!line.first_line.empty())
        text += u"\n"_s + qt_text(line.first_line);
    return text;
}

}  // namespace

PreachingMapDialog::PreachingMapDialog(int last_year, QWidget* parent) : QDialog(parent) {
    setStyleSheet(theme::sheets::dialog());
    setWindowTitle(lang::t(u"map_title"_s));
    resize(1300, 700);  // room for thirty years; a smaller screen scrolls the map
    setMinimumSize(640, 360);
    _build();
    // Both end years count, hence the 1 added: a last year of 2026 starts the span at 2017. The
    // values are set before the signals are connected, so the map is loaded once, by the call at
    // the end.
    map_from->setValue(std::max(date::kMinYear, last_year - kYearsShown + 1));
    map_to->setValue(last_year);
    connect(map_from, &QSpinBox::valueChanged, this, &PreachingMapDialog::show_map);
    connect(map_to, &QSpinBox::valueChanged, this, &PreachingMapDialog::show_map);
    connect(map_view, &PreachingMapView::cell_chosen, this, &PreachingMapDialog::list_cell);
    connect(map_sermons, &QListWidget::itemActivated, this, [this](const QListWidgetItem* item) {
        const int row = map_sermons->row(item);
        // row() gives -1 for an item that is not in the list, so the index is checked before it is
        // used on _cell_lines.
        if (row >= 0 && row < static_cast<int>(_cell_lines.size()))
            emit date_chosen(_cell_lines[static_cast<std::size_t>(row)].date);
    });
    connect(map_png, &QPushButton::clicked, this, [this] { _export(false); });
    connect(map_pdf, &QPushButton::clicked, this, [this] { _export(true); });
    connect(planner, &SeriesPlanner::series_changed, this, &PreachingMapDialog::show_map);
    show_map();
}

void PreachingMapDialog::_build() {
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    map_from = year_spin(u"map_from"_s, date::kMinYear, this);
    map_to = year_spin(u"map_to"_s, date::kMinYear, this);
    map_png = new QPushButton(lang::t(u"map_export_png"_s), this);
    map_png->setObjectName(u"map_png"_s);
    map_pdf = new QPushButton(lang::t(u"map_export_pdf"_s), this);
    map_pdf->setObjectName(u"map_pdf"_s);
    // Enter opens a listed sermon's day, never an export.
    for (QPushButton* button : {map_png, map_pdf})
        button->setAutoDefault(false);
    // Each key serves twice: "map_from" looks up the label's text and, with "_label" added, names
    // the label.
    for (const auto& [key, spin] : {std::pair{u"map_from"_s, map_from}, std::pair{u"map_to"_s, map_to}}) {
        QLabel* label = plain_label(key + u"_label"_s, this);
        label->setText(lang::t(key));
        top->addWidget(label);
        top->addWidget(spin);
    }
    top->addStretch(1);
    top->addWidget(map_png);
    top->addWidget(map_pdf);
    layout->addLayout(top);

    auto* middle = new QHBoxLayout;
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(u"map_scroll"_s);
    map_view = new PreachingMapView(scroll);
    // The scroll area takes ownership of the view. It is not set to resize its widget, so the view
    // keeps its own size and larger maps scroll.
    scroll->setWidget(map_view);
    middle->addWidget(scroll, 3);
    auto* side = new QVBoxLayout;
    map_cell = plain_label(u"map_cell"_s, this);
    map_cell->setWordWrap(true);
    side->addWidget(map_cell);
    map_sermons = new QListWidget(this);
    map_sermons->setObjectName(u"map_sermons"_s);
    map_sermons->setWordWrap(true);
    side->addWidget(map_sermons, 1);
    planner = new SeriesPlanner(this);
    side->addWidget(planner, 1);
    middle->addLayout(side, 1);
    layout->addLayout(middle, 1);

    map_unpreached = plain_label(u"map_unpreached"_s, this);
    map_unpreached->setWordWrap(true);
    layout->addWidget(map_unpreached);
    QLabel* hint = plain_label(u"map_hint"_s, this);
    hint->setText(lang::t(u"map_hint"_s));
    layout->addWidget(hint);
}

void PreachingMapDialog::show_map() {
    // The years may be given in either order; the smaller one begins the span.
    const int from = std::min(map_from->value(), map_to->value());
    // Caps the span at kMaxYears counting both ends, by cutting the later years. The year boxes
    // keep what was entered, so they can name a longer span than the one drawn.
    const int to =
        std::min(std::max(map_from->value(), map_to->value()), from + preaching_map::kMaxYears - 1);
    report_failure(this, FailedAction::show_history, [&] {
        preaching_map::Coverage map = preaching_map::coverage(from, to);
        // Reloaded before stored() is read below, so that the map is drawn with the reloaded
        // series.
        planner->reload();
        QStringList books;
        for (const int book : map.unpreached())
            books.push_back(book_name(book));
        map_unpreached->setText(books.isEmpty()
                                    ? lang::t(u"map_all_preached"_s)
                                    : lang::t(u"map_unpreached"_s, {{u"n"_s, static_cast<int>(books.size())},
                                                                    {u"books"_s, books.join(u", "_s)}}));
        // The coverage is moved into the view here, so the list of unpreached books has to be read
        // from it beforehand.
        map_view->show_map(std::move(map), planner->stored());
    });
}

void PreachingMapDialog::list_cell(int book, int year) {
    report_failure(this, FailedAction::show_history, [&] {
        // Fetched before anything changes: if this throws, the old heading, rows and _cell_lines
        // still belong together.
        std::vector<preaching_map::SermonLine> lines = preaching_map::sermons_naming(book, year);
        _cell_lines = std::move(lines);
        map_cell->setText(lang::t(u"map_cell"_s, {{u"year"_s, year},
                                                  {u"book"_s, book_name(book)},
                                                  {u"n"_s, static_cast<int>(_cell_lines.size())}}));
        map_sermons->clear();
        for (const preaching_map::SermonLine& line : _cell_lines)
            map_sermons->addItem(sermon_line(line));
    });
}

void PreachingMapDialog::write_png(const std::filesystem::path& path) const {
    QImage image(map_view->sizeHint(), QImage::Format_RGB32);
    {
        // The inner scope ends the painter before the image is encoded.
        QPainter painter(&image);
        map_view->paint_map(painter, true);
    }
    QByteArray bytes;
    // The PNG is encoded in memory first, so a failure to encode comes before the output file is
    // opened.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        throw std::runtime_error(path.string() + ": cannot encode the map as PNG");
    file_write::PendingFile pending(path, file_write::Existing::replace);
    QFile file;
    // QFile writes through the descriptor held by the pending file, and DontCloseHandle leaves
    // that descriptor open for commit(). A short write counts as a failure, and flush() brings out
    // errors that buffering would hold back.
    if (!file.open(pending.descriptor(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle) ||
        file.write(bytes) != bytes.size() || !file.flush())
        pending.fail("cannot write: " + file.errorString().toStdString());
    file.close();
    pending.commit();
}

void PreachingMapDialog::write_pdf(const std::filesystem::path& path) const {
    print::write_pdf(path, [this](QPagedPaintDevice& device) {
        // Set before the painter begins, because a page layout changed during painting does not
        // apply to the page already started.
        device.setPageOrientation(QPageLayout::Landscape);
        QPainter painter(&device);
        const QSize size = map_view->sizeHint();
        // The smaller ratio makes the whole map fit without distortion: a 1500 by 500 map on a
        // 3000 by 2000 page gives 2 and 4, so it is drawn at 2, as 3000 by 1000. The casts avoid
        // integer division.
        const double scale = std::min(painter.viewport().width() / static_cast<double>(size.width()),
                                      painter.viewport().height() / static_cast<double>(size.height()));
        painter.scale(scale, scale);
        map_view->paint_map(painter, true);
    });
}

void PreachingMapDialog::_export(bool pdf) {
    report_failure(this, FailedAction::export_map, [&] {
        // The years come from the coverage in the view, not from the year boxes, so the name
        // matches the span drawn even when it was swapped or cut.
        const QString file_name = u"harnoly-preaching-%1-%2.%3"_s.arg(map_view->coverage().from_year)
                                      .arg(map_view->coverage().to_year)
                                      .arg(pdf ? u"pdf"_s : u"png"_s);
        const QString name =
            choose_output(this, lang::t(pdf ? u"map_export_pdf"_s : u"map_export_png"_s), file_name,
                          lang::t(pdf ? u"pdf_filter"_s : u"png_filter"_s), pdf ? u"pdf"_s : u"png"_s);
        // An empty name means no file was chosen, so nothing is written and the label stays as it
        // was.
        if (name.isEmpty())
            return;
        pdf ? write_pdf(to_path(name)) : write_png(to_path(name));
        // Reached only when the writing has not thrown. The message takes the place of the cell
        // heading until another cell is chosen.
        map_cell->setText(lang::t(pdf ? u"done_pdf"_s : u"done_png"_s, {{u"file"_s, name}}));
    });
}

}  // namespace harnoly::ui
