// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/dialogs/search_dialog.hpp"

#include "core/calendar/scripture.hpp"
#include "core/records/search.hpp"
#include "core/records/snippet.hpp"
#include "text/lang.hpp"
#include "text/lang_terms.hpp"
#include "text/qt_text.hpp"
#include "text/today.hpp"
#include "ui/parts/error_report.hpp"
#include "ui/parts/sheets.hpp"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace harnoly::ui {
namespace {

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

// The years around `d` whose readings are looked through, as harnoly-cli scripture's.
constexpr int kReadingYears = 3;

// A typed reference ("사 9:6", "Ps 23") or a reading as the lectionary writes
// it ("이사야 9:2-7"); nothing for other text.
std::optional<std::vector<scripture::Passage>> passages_of(const QString& query) {
    const std::string text = query.trimmed().toStdString();
    if (text.empty())
        return std::nullopt;
    try {
        const scripture::Reference ref = scripture::parse_reference(text);
        const int verse = ref.verse.value_or(1);
        return std::vector<scripture::Passage>{{.book = ref.book,
                                                .from_chapter = ref.chapter,
                                                .from_verse = verse,
                                                .to_chapter = ref.chapter,
                                                .to_verse = ref.verse ? verse : scripture::kWholeChapter}};
    } catch (const std::invalid_argument&) {
    }
    try {
        return scripture::parse_reading(text);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

// "2026-12-25  성서정과  성탄절 · 구약 이사야 9:2-7"
QString reading_row(const scripture::Hit& hit) {
    return QString::fromStdString(date::date_key(hit.date)) + u"  "_s + lang::t(u"search_reading"_s) +
           u"  "_s + lang::name_text(hit.name) + u" · "_s + lang::t(QString::fromStdString(hit.field)) +
           u" "_s + lang::tr_reading(qt_text(hit.reading));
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

    query->installEventFilter(this);
    connect(query, &QLineEdit::returnPressed, this, [this] {
        _limit = search::kDefaultLimit;
        run_search();
    });
    connect(more, &QPushButton::clicked, this, [this] {
        _limit += search::kDefaultLimit;
        run_search();
    });
    connect(results, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { _choose_row(results->row(item)); });
    connect(results, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { _choose_row(results->row(item)); });
}

void SearchDialog::run_search() {
    results->clear();
    _dates.clear();
    more->hide();
    _add_reading_rows(query->text(), std::nullopt);
    std::vector<search::Hit> hits;
    // One row past the limit tells whether there are more.
    if (!report_failure(this, FailedAction::search,
                        [&] { hits = search::find(query->text().toStdString(), _limit + 1); })) {
        summary->clear();
        return;
    }
    const bool cut = hits.size() > _limit;
    if (cut)
        hits.resize(_limit);
    for (const search::Hit& hit : hits) {
        const auto d = date::parse_date_key(hit.date_key);
        if (!d)
            continue;
        const std::string marked = snippet::marked(hit.snippet, hit.match_start, hit.match_length, "«", "»");
        _add_row(*d, QString::fromStdString(hit.date_key) + u"  "_s + kind_text(hit.kind) + u"  "_s +
                         qt_text(bidi::isolate(marked)));
    }
    if (cut) {
        summary->setText(lang::t(u"search_more_than"_s, {{u"n"_s, static_cast<int>(_limit)}}));
        more->show();
        return;
    }
    summary->setText(_dates.empty()
                         ? lang::t(u"search_none"_s)
                         : lang::t(u"search_count"_s, {{u"n"_s, static_cast<int>(_dates.size())}}));
}

void SearchDialog::find_reading(const QString& reading, Date except) {
    query->setText(lang::tr_reading(reading));
    results->clear();
    _dates.clear();
    more->hide();
    _add_reading_rows(reading, except);
    summary->setText(_dates.empty()
                         ? lang::t(u"search_none"_s)
                         : lang::t(u"search_count"_s, {{u"n"_s, static_cast<int>(_dates.size())}}));
}

void SearchDialog::_add_reading_rows(const QString& text, std::optional<Date> except) {
    const auto passages = passages_of(text);
    if (!passages)
        return;
    const int year = date::year_of(except.value_or(today()));
    std::vector<scripture::Hit> hits;
    report_failure(this, FailedAction::search, [&] {
        hits = scripture::find_passages(*passages, std::max(date::kMinYear, year - kReadingYears),
                                        std::min(date::kMaxYear, year + kReadingYears));
    });
    for (const scripture::Hit& hit : hits) {
        if (hit.date != except)
            _add_row(hit.date, reading_row(hit));
    }
}

void SearchDialog::_add_row(Date d, const QString& text) {
    results->addItem(text);
    _dates.push_back(d);
}

void SearchDialog::focus_query() {
    query->setFocus(Qt::ShortcutFocusReason);
    query->selectAll();
}

// Down from the box goes into the results, on the first row.
bool SearchDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == query && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down && results->count() > 0) {
        results->setFocus(Qt::TabFocusReason);
        if (results->currentRow() < 0)
            results->setCurrentRow(0);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void SearchDialog::_choose_row(int row) {
    if (row >= 0 && static_cast<std::size_t>(row) < _dates.size())
        emit date_chosen(_dates[static_cast<std::size_t>(row)]);
}

}  // namespace harnoly::ui
