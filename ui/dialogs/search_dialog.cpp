// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/dialogs/search_dialog.hpp"

#include "core/records/search.hpp"
#include "core/records/snippet.hpp"
#include "text/lang.hpp"
#include "text/qt_text.hpp"
#include "ui/parts/error_report.hpp"
#include "ui/parts/sheets.hpp"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace harnoly::ui {
namespace {

// Runs a text search when Enter is pressed in the box and lists the hits with date, kind and
// marked snippet. The list and _dates are filled side by side, so a row number is enough to find
// the date that _choose_row() sends out through date_chosen. _limit sets how many hits are shown;
// the button for more raises it and runs the search again from the start.
QString kind_text(search::Kind kind) {
    switch (kind) {
        case search::Kind::note:
            return lang::t(u"search_note"_s);
        case search::Kind::sermon:
            return lang::t(u"search_sermon"_s);
        case search::Kind::event:
            return lang::t(u"search_event"_s);
    }
    return {};
}

}  // namespace

SearchDialog::SearchDialog(QWidget* parent) : QDialog(parent), _limit(search::kDefaultLimit) {
    setWindowTitle(lang::t(u"search_title"_s));
    setMinimumSize(520, 420);
    setStyleSheet(theme::sheets::dialog());

    auto* layout = new QVBoxLayout(this);
    query = new QLineEdit(this);
    query->setObjectName(u"search_edit"_s);
    query->setPlaceholderText(lang::t(u"search_ph"_s));
    query->setClearButtonEnabled(true);
    layout->addWidget(query);
    summary = new QLabel(this);
    summary->setObjectName(u"search_summary"_s);
    summary->setTextFormat(Qt::PlainText);
    layout->addWidget(summary);
    // Rows are plain text: the match sits between « and », never in markup.
    results = new QListWidget(this);
    results->setObjectName(u"search_results"_s);
    results->setWordWrap(true);
    layout->addWidget(results, 1);
    more = new QPushButton(lang::t(u"search_show_more"_s), this);
    more->setObjectName(u"search_more_btn"_s);
    more->setAutoDefault(false);  // Enter in the box runs a new query, never this
    more->hide();
    layout->addWidget(more);

    connect(query, &QLineEdit::returnPressed, this, [this] {
        // A new query must not inherit a limit raised for the one before it.
        _limit = search::kDefaultLimit;
        run_search();
    });
    connect(more, &QPushButton::clicked, this, [this] {
        // The whole search is repeated with the higher limit, so the list is rebuilt and not
        // appended to.
        _limit += search::kDefaultLimit;
        run_search();
    });
    connect(results, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { _choose_row(results->row(item)); });
    connect(results, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { _choose_row(results->row(item)); });
}

void SearchDialog::run_search() {
    // The old rows, their dates and the button go before the search, so a failure cannot leave
    // results of an earlier query on show.
    results->clear();
    _dates.clear();
    more->hide();
    std::vector<search::Hit> hits;
    // One row past the limit tells whether there are more.
    if (!report_failure(this, FailedAction::search,
                        [&] { hits = search::find(query->text().toStdString(), _limit + 1); })) {
        summary->clear();
        return;
    }
    // With a limit of 50, the search is asked for 51: 51 hits mean there are more and the last is
    // dropped, while 50 or fewer are the whole result.
    const bool cut = hits.size() > _limit;
    if (cut)
        hits.resize(_limit);
    for (const search::Hit& hit : hits) {
        // A hit whose date key does not parse gets neither a row nor a date, which keeps the two
        // in step.
        const auto d = date::parse_date_key(hit.date_key);
        if (!d)
            continue;
        // The marked snippet is isolated below so that right-to-left text in it does not reorder
        // the date and kind on the same row.
        const std::string marked = snippet::marked(hit.snippet, hit.match_start, hit.match_length, "«", "»");
        results->addItem(QString::fromStdString(hit.date_key) + u"  "_s + kind_text(hit.kind) + u"  "_s +
                         qt_text(bidi::isolate(marked)));
        _dates.push_back(*d);
    }
    if (cut) {
        summary->setText(lang::t(u"search_more_than"_s, {{u"n"_s, static_cast<int>(_limit)}}));
        more->show();
        return;
    }
    // The count is taken from _dates, so it covers the rows listed and not the hits skipped above.
    summary->setText(_dates.empty()
                         ? lang::t(u"search_none"_s)
                         : lang::t(u"search_count"_s, {{u"n"_s, static_cast<int>(_dates.size())}}));
}

void SearchDialog::_choose_row(int row) {
    // The row is checked before the cast, as a negative number would turn into a huge index.
    if (row >= 0 && static_cast<std::size_t>(row) < _dates.size())
        emit date_chosen(_dates[static_cast<std::size_t>(row)]);
}

}  // namespace harnoly::ui
