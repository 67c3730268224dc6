// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/dialogs/series_planner.hpp"

#include "text/history_text.hpp"
#include "text/lang.hpp"
#include "text/lang_terms.hpp"
#include "text/qt_date.hpp"
#include "text/qt_text.hpp"
#include "text/today.hpp"
#include "ui/parts/error_report.hpp"
#include "ui/parts/labels.hpp"

#include <QDateEdit>
#include <QFormLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace harnoly::ui {
namespace {

// Lets the user plan sermon series, lists the stored ones and shows which special days a series
// crosses. _add() and _delete() change the store, then call reload(), which refills _stored and
// the list in the same order, so that a row number is also an index into _stored. The label
// series_warnings is shared: it holds either what is wrong with the form or the crossings of a
// series. Listeners hear of a change through series_changed, sent after the list has been
// refilled.
QString series_line(const series::Series& s) {
    return lang::t(u"series_line"_s, {{u"name"_s, qt_text(s.name)},
                                      {u"passage"_s, passage_label(s.passage)},
                                      {u"first"_s, qt_text(date::date_key(s.first_sunday))},
                                      {u"n"_s, s.sundays}});
}

// Turns the reason make_series() gives for refusing the form into a message. The limits named in
// the messages are the constants that also bound the form's boxes, so the two agree.
QString problem_text(series::Problem problem) {
    switch (problem) {
        case series::Problem::empty_name:
            return lang::t(u"series_empty_name"_s);
        case series::Problem::long_name:
            return lang::t(u"series_long_name"_s, {{u"n"_s, static_cast<int>(series::kMaxNameLength)}});
        case series::Problem::not_a_sunday:
            return lang::t(u"series_not_sunday"_s);
        case series::Problem::sundays_out_of_range:
            return lang::t(u"series_sundays_range"_s, {{u"n"_s, series::kMaxSundays}});
        case series::Problem::no_passage:
            return lang::t(u"series_no_passage"_s);
    }
    return {};
}

}  // namespace

SeriesPlanner::SeriesPlanner(QWidget* parent) : QWidget(parent) {
    setObjectName(u"series_planner"_s);
    // The form comes first because the connections below need the buttons and the list it creates.
    _build_form();
    connect(series_add, &QPushButton::clicked, this, &SeriesPlanner::_add);
    connect(series_delete, &QPushButton::clicked, this, &SeriesPlanner::_delete);
    // The row is -1 when the list has no current row, for instance after it is cleared, so it is
    // checked before it is used as an index. Looking up crossings may fail, hence the report.
    connect(series_list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row < static_cast<int>(_stored.size()))
            report_failure(this, FailedAction::show_history,
                           [&] { _show_crossings(_stored[static_cast<std::size_t>(row)]); });
    });
}

void SeriesPlanner::_build_form() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    QLabel* heading = plain_label(u"series_section"_s, this);
    heading->setText(lang::t(u"series_section"_s));
    heading->setFont(point_font(12, true));
    layout->addWidget(heading);
    auto* form = new QFormLayout;
    series_name = new QLineEdit(this);
    series_name->setObjectName(u"series_name"_s);
    series_name->setMaxLength(static_cast<int>(series::kMaxNameLength));
    // Starts on today if today is a Sunday, else on the next one. The box still accepts other
    // weekdays; make_series() is left to refuse them.
    series_first = new QDateEdit(to_qdate(date::sunday_on_or_after(today())), this);
    series_first->setObjectName(u"series_first"_s);
    series_first->setCalendarPopup(true);
    series_first->setDisplayFormat(u"yyyy-MM-dd"_s);
    series_sundays = new QSpinBox(this);
    series_sundays->setObjectName(u"series_sundays"_s);
    series_sundays->setRange(1, series::kMaxSundays);
    series_sundays->setValue(8);
    series_passage = new QLineEdit(this);
    series_passage->setObjectName(u"series_passage"_s);
    form->addRow(lang::t(u"series_name"_s), series_name);
    form->addRow(lang::t(u"series_first"_s), series_first);
    form->addRow(lang::t(u"series_sundays"_s), series_sundays);
    form->addRow(lang::t(u"series_passage"_s), series_passage);
    layout->addLayout(form);
    series_add = new QPushButton(lang::t(u"series_add"_s), this);
    series_add->setObjectName(u"series_add"_s);
    layout->addWidget(series_add);
    series_list = new QListWidget(this);
    series_list->setObjectName(u"series_list"_s);
    series_list->setMinimumHeight(90);
    layout->addWidget(series_list, 1);
    series_delete = new QPushButton(lang::t(u"delete"_s), this);
    series_delete->setObjectName(u"series_delete"_s);
    layout->addWidget(series_delete);
    for (QPushButton* button : {series_add, series_delete})
        button->setAutoDefault(false);  // Enter in the dialog's lists must not plan or delete
    series_warnings = plain_label(u"series_warnings"_s, this);
    series_warnings->setWordWrap(true);
    layout->addWidget(series_warnings);
}

void SeriesPlanner::reload() {
    // Reading into a local first means that a throw leaves both _stored and the list as they were.
    std::vector<series::Series> stored = series::all();
    _stored = std::move(stored);
    series_list->clear();
    // Rows follow the order of _stored; sorting or filtering the list alone would make _delete()
    // and the selection pick the wrong series.
    for (const series::Series& s : _stored)
        series_list->addItem(series_line(s));
}

void SeriesPlanner::_add() {
    series::Series planned;
    // Mistakes in the form are answered in the label and nothing is stored; the input stays for
    // correction. Failures of the store itself go through report_failure() below.
    try {
        planned = series::make_series(series_name->text().toStdString(), from_qdate(series_first->date()),
                                      series_sundays->value(), series_passage->text().toStdString());
    } catch (const series::SeriesError& e) {
        series_warnings->setText(problem_text(e.problem));  // the form says what to correct
        return;
    }
    report_failure(this, FailedAction::save_series, [&] {
        // If storing throws, the steps after it are skipped and the typed name remains for another
        // try.
        series::add(planned);
        reload();
        // Just the name is cleared; date, number of Sundays and passage stay as a start for the
        // next series.
        series_name->clear();
        // Shown after reload(), so that the label ends with the crossings of the new series
        // whatever the refilled list has signalled.
        _show_crossings(planned);
        emit series_changed();
    });
}

void SeriesPlanner::_delete() {
    const int row = series_list->currentRow();
    // Without a selected row currentRow() is -1 and there is nothing to delete.
    if (row < 0 || row >= static_cast<int>(_stored.size()))
        return;
    report_failure(this, FailedAction::save_series, [&] {
        // The id is taken from _stored before reload() replaces it.
        series::remove(_stored[static_cast<std::size_t>(row)].id);
        reload();
        // The label may still show the crossings of the deleted series.
        series_warnings->clear();
        emit series_changed();
    });
}

void SeriesPlanner::_show_crossings(const series::Series& s) {
    QStringList lines;
    for (const series::Crossing& c : series::crossings(s)) {
        lines.push_back(lang::t(u"series_crossing"_s, {{u"date"_s, qt_text(date::date_key(c.date))},
                                                       {u"day"_s, lang::name_text(c.name)}}));
    }
    // One crossing goes on each line; with none the label says so, which tells a checked series
    // from an empty label.
    series_warnings->setText(lines.isEmpty() ? lang::t(u"series_no_crossing"_s) : lines.join(u'\n'));
}

}  // namespace harnoly::ui
