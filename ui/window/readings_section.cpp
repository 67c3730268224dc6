// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/window/readings_section.hpp"

#include "core/calendar/lectionary.hpp"
#include "text/lang.hpp"
#include "text/qt_text.hpp"
#include "text/readings_availability.hpp"
#include "ui/parts/labels.hpp"
#include "ui/parts/restyle.hpp"
#include "ui/parts/section_title.hpp"
#include "ui/parts/sheets.hpp"
#include "ui/window/panel_parts.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <string>

using namespace Qt::StringLiterals;

namespace harnoly::ui {
namespace {

// Builds the four reading rows and fills them from a DaySummary. What a row shows and what a click
// sends differ: the label takes the summary's passage text, while the click sends the string kept
// in _readings, looked up from the lectionary by key and year letter. Rows, labels and readings
// are paired by one index. Clicks reach the section through an event filter on each value label.
// The RCL flag is fixed at construction, and without it show_day returns before touching a widget.
std::string utf8(const QString& text) { return text.toStdString(); }

// This order must match _values, _readings, lectionary::kReadingFields and the setText calls in
// _show_readings, all paired with it by index. Each key also serves as the row's first language
// key and as the suffix of its name label's object name.
const std::array<QString, 4> READING_KEYS{u"ot"_s, u"psalm"_s, u"epistle"_s, u"gospel"_s};

// The name label beside a reading's value label, in the same row widget.
QLabel* reading_name_of(const QLabel* value, const QString& key) {
    // Works only while the value label sits in the row widget made by _reading_row. The key is the
    // fixed one from READING_KEYS, not the one whose text is shown: row 0 stays ReadingLabel_ot
    // even when it reads as first_reading. Null when no child has that name.
    return value->parentWidget()->findChild<QLabel*>(u"ReadingLabel_"_s + key, Qt::FindDirectChildrenOnly);
}

}  // namespace

ReadingsSection::ReadingsSection(bool use_rcl, QWidget* panel) : PanelSection(panel), _use_rcl(use_rcl) {
    QVBoxLayout* layout = column();
    _title = add_title(u"sec_lectionary"_s);
    make_collapsible(_title);
    // The year and the entry's title share a line: the laptop screen needs the height.
    auto* title_row = new QHBoxLayout;
    title_row->setSpacing(8);
    year_letter_label = plain_label(u"year_letter_label"_s, panel);
    year_letter_label->setFixedHeight(22);
    title_row->addWidget(year_letter_label);
    lect_title = plain_label(u"lect_title"_s, panel);
    lect_title->setFixedHeight(22);
    title_row->addWidget(lect_title, 1);
    layout->addLayout(title_row);

    lect_box = new QWidget(panel);
    lect_box->setObjectName(u"LectBox"_s);
    lect_box->setAttribute(
        Qt::WA_StyledBackground);  // a plain QWidget paints its style-sheet background only so
    auto* box_layout = new QVBoxLayout(lect_box);
    box_layout->setSpacing(2);
    box_layout->setContentsMargins(8, 4, 8, 4);
    for (std::size_t i = 0; i < READING_KEYS.size(); ++i)
        _values[i] = _reading_row(READING_KEYS[i]);
    layout->addWidget(lect_box);
    // Comes last because it dereferences the widgets made above.
    _update_rcl_visibility();
}

void ReadingsSection::_update_rcl_visibility() {
    // The casts give the braced list one element type, which the loop could not deduce from mixed
    // pointer types. Hiding lect_box hides the rows too, as they are its children.
    for (QWidget* w : {static_cast<QWidget*>(_title), static_cast<QWidget*>(year_letter_label),
                       static_cast<QWidget*>(lect_title), lect_box}) {
        w->setVisible(_use_rcl);
    }
}

QLabel* ReadingsSection::_reading_row(const QString& key) {
    auto* row = new QWidget(lect_box);
    // Lets the background of lect_box show through behind the row.
    set_style(row, u"background: transparent;"_s);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);

    auto* name = plain_label(u"ReadingLabel_"_s + key, row);
    name->setText(lang::t(key));
    name->setFixedWidth(92);  // room for "First Reading"
    name->setAlignment(Qt::AlignTop);
    name->setProperty("lang_key", key);

    auto* value = plain_label(u"ReadingValue"_s, row);
    value->setWordWrap(true);
    // QLabel has no signal for a plain click, so the label's events pass through eventFilter,
    // which finds the row by comparing pointers with _values.
    value->installEventFilter(this);

    layout->addWidget(name);
    layout->addWidget(value, 1);
    // Uses the layout the constructor gave lect_box, so that must be set before the first row is
    // made.
    lect_box->layout()->addWidget(row);
    return value;
}

void ReadingsSection::show_day(const DaySummary& summary) {
    if (!_use_rcl)
        return;
    year_letter_label->setText(lang::t(u"lect_year"_s, {{u"y"_s, summary.year_letter}}));
    lect_title->setText(summary.lect_title);
    // Christmas Day's readings are titled "Christmas Day": the heading says it already.
    lect_title->setVisible(!summary.title_repeats_name);
    _show_readings(summary);
}

// The summary's readings, already joined and labelled as every view shows them.
void ReadingsSection::_show_readings(const DaySummary& summary) {
    _make_clickable(available_readings(utf8(summary.lectionary_key), utf8(summary.year_letter)));
    _values[0]->setText(summary.ot);
    _values[1]->setText(summary.psalm);
    _values[2]->setText(summary.epistle);
    _values[3]->setText(summary.gospel);
    // Stored before the refresh, which reads it for row 0.
    _first_reading_key = summary.first_reading_key;
    _refresh_reading_labels();
}

// The readings that have passages answer a click, and look like it.
void ReadingsSection::_make_clickable(const lectionary::ReadingSet* entry) {
    for (std::size_t i = 0; i < _values.size(); ++i) {
        // A null entry leaves this pointer null, so no row becomes clickable. Otherwise the member
        // pointer picks row i's field, and an empty optional there means that row has no passages.
        const std::optional<std::string>* reading =
            entry ? &(entry->*lectionary::kReadingFields[i].member) : nullptr;
        // Assigned for each row on each call, also when empty: otherwise a click could still send
        // the passages of the day shown before.
        _readings[i] = reading && *reading ? qt_text(**reading) : QString();
        const bool clickable = !_readings[i].isEmpty();
        _values[i]->setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
        _values[i]->setToolTip(clickable ? lang::t(u"reading_tip"_s) : QString());
    }
}

// A left click on a reading asks for the other days that read it.
bool ReadingsSection::eventFilter(QObject* watched, QEvent* event) {
    // The type is tested first, since the cast holds only for a mouse event.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (std::size_t i = 0; i < _values.size(); ++i) {
            if (watched == _values[i] && !_readings[i].isEmpty()) {
                emit reading_chosen(_readings[i]);
                // True ends the event here, so the label itself does not get this release. A click
                // on a row with an empty reading falls through to the base class instead.
                return true;
            }
        }
    }
    return PanelSection::eventFilter(watched, event);
}

void ReadingsSection::_refresh_reading_labels() {
    for (std::size_t i = 0; i < READING_KEYS.size(); ++i) {
        // Only row 0 changes its name: with _first_reading_key at "first_reading" it takes that
        // text, while the lookup below still goes by "ot".
        const QString& key = i == 0 ? _first_reading_key : READING_KEYS[i];
        if (QLabel* name = reading_name_of(_values[i], READING_KEYS[i]))
            name->setText(lang::t(key));
    }
}

void ReadingsSection::relabel() {
    _title->relabel();
    _refresh_reading_labels();
}

void ReadingsSection::restyle() {
    namespace sheets = theme::sheets;
    using sheets::Text;
    _title->restyle();
    set_style(year_letter_label, sheets::text(Text::faint));
    set_style(lect_title, sheets::text(Text::lect_title));
    set_style(lect_box, sheets::lectionary_box());
    for (std::size_t i = 0; i < READING_KEYS.size(); ++i) {
        if (QLabel* name = reading_name_of(_values[i], READING_KEYS[i]))
            set_style(name, sheets::text(Text::reading_name));
        set_style(_values[i], sheets::text(Text::reading_value));
    }
}

}  // namespace harnoly::ui
