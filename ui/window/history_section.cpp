// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/window/history_section.hpp"

#include "core/calendar/liturgical.hpp"
#include "text/history_text.hpp"
#include "text/lang.hpp"
#include "text/lang_terms.hpp"
#include "text/qt_text.hpp"
#include "ui/parts/labels.hpp"
#include "ui/parts/restyle.hpp"
#include "ui/parts/section_title.hpp"
#include "ui/parts/sheets.hpp"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace harnoly::ui {
namespace {

// Fills a section of the day panel with the series a day belongs to and the sermons listed for its
// readings. Data moves in two steps: read() gathers everything for a date without touching a
// widget, then show_day() moves the result into _shown and _list() draws it. _shown stays the one
// source for the widgets: relabel() redraws from it in a new language, and _open() finds in it the
// date of a chosen row. The constructor shows an empty result, so the section starts hidden.
constexpr int kRowsShown = 4;

// Two lines to a row: date, day name and title, then the reason. The dash is added together with
// the first line, so an entry without one ends cleanly after the reason.
QString entry_text(const history::Entry& entry) {
    const QString title = entry.title.empty() ? lang::t(u"history_untitled"_s) : qt_text(entry.title);
    QString text = qt_text(date::date_key(entry.date)) + u" · "_s + day_name_of(entry.date) + u" · "_s +
                   title + u"\n"_s + reason_label(entry);
    if (!entry.first_line.empty())
        text += u" — "_s + qt_text(entry.first_line);
    return text;
}

// One line per series in the order found, then the crossing: two series and a crossing give three
// lines. Nothing found gives an empty text, and _list() hides the label then.
QString series_text(const std::vector<std::pair<series::Series, int>>& found,
                    const std::optional<series::Crossing>& crossing) {
    QStringList lines;
    for (const auto& [s, week] : found) {
        lines.push_back(lang::t(u"history_series"_s, {{u"name"_s, qt_text(s.name)},
                                                      {u"week"_s, week},
                                                      {u"n"_s, s.sundays},
                                                      {u"passage"_s, passage_label(s.passage)}}));
    }
    if (crossing)
        lines.push_back(lang::t(u"history_series_crossing"_s, {{u"day"_s, lang::name_text(crossing->name)}}));
    return lines.join(u'\n');
}

}  // namespace

HistorySection::HistorySection(bool use_rcl, QWidget* panel) : PanelSection(panel), _use_rcl(use_rcl) {
    QVBoxLayout* layout = column();
    _title = add_title(u"sec_history"_s);
    history_series = plain_label(u"history_series"_s, panel);
    history_series->setWordWrap(true);
    layout->addWidget(history_series);
    history_none = plain_label(u"history_none"_s, panel);
    layout->addWidget(history_none);
    history_list = new QListWidget(panel);
    history_list->setObjectName(u"history_list"_s);
    history_list->setWordWrap(true);
    history_list->setTextElideMode(Qt::ElideRight);
    history_list->setAlternatingRowColors(true);
    history_list->setSpacing(1);
    set_font(history_list, 11);
    layout->addWidget(history_list);
    connect(history_list, &QListWidget::itemClicked, this, &HistorySection::_open);
    // Activation covers the keyboard, where no click is sent.
    connect(history_list, &QListWidget::itemActivated, this, &HistorySection::_open);
    show_day({});
}

HistorySection::Found HistorySection::read(Date d) const {
    Found found;
    found.reads_its_own = liturgical::get_liturgical_day(d).reads_its_own();
    // The flag alone makes _list() hide everything, so neither the history nor the series are
    // looked up for such a day.
    if (!found.reads_its_own)
        return found;
    found.entries = history_of(d, _use_rcl);
    found.series = series::on(d);
    if (!found.series.empty())
        found.crossing = series::crossing_on(d);
    return found;
}

void HistorySection::show_day(Found found) {
    _shown = std::move(found);
    _list();
}

void HistorySection::_list() {
    const bool shown = _shown.reads_its_own;
    _title->setVisible(shown);
    history_series->setVisible(shown && !_shown.series.empty());
    history_series->setText(series_text(_shown.series, _shown.crossing));
    history_none->setVisible(shown && _shown.entries.empty());
    history_none->setText(lang::t(u"history_none"_s));
    history_list->setVisible(shown && !_shown.entries.empty());
    history_list->clear();
    for (std::size_t i = 0; i < _shown.entries.size(); ++i) {
        auto* item = new QListWidgetItem(entry_text(_shown.entries[i]), history_list);
        // The row carries its index into _shown.entries. The two stay in step because show_day()
        // replaces the entries and rebuilds the rows in one go.
        item->setData(Qt::UserRole, QVariant::fromValue(static_cast<qulonglong>(i)));
    }
    // As tall as the first rows; more scroll.
    int height = 2 * history_list->frameWidth();
    // Six entries give the height of the first four rows, two entries that of both. With none the
    // loop adds nothing, and the minimum of two text lines below applies.
    for (int row = 0; row < std::min(kRowsShown, history_list->count()); ++row)
        height += history_list->sizeHintForRow(row);
    history_list->setFixedHeight(std::max(height, history_list->fontMetrics().lineSpacing() * 2));
}

void HistorySection::_open(const QListWidgetItem* item) {
    if (item == nullptr)
        return;
    const auto index = item->data(Qt::UserRole).toULongLong();
    // Opening the day lists its own history: the list is rebuilt after this click is over.
    if (index < _shown.entries.size()) {
        // Copied into the queued call, because _shown may hold another day by the time it runs.
        // Should the section be destroyed first, Qt drops the call.
        const Date d = _shown.entries[index].date;
        QMetaObject::invokeMethod(
            this, [this, d] { emit date_chosen(d); }, Qt::QueuedConnection);
    }
}

void HistorySection::relabel() {
    _title->relabel();
    _list();
}

void HistorySection::restyle() {
    _title->restyle();
    set_style(history_none, theme::sheets::text(theme::sheets::Text::faint));
    set_style(history_series, theme::sheets::text(theme::sheets::Text::body));
}

}  // namespace harnoly::ui
