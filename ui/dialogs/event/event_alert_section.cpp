// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The event dialog's alert choices.
#include "ui/dialogs/event/event_alert_section.hpp"

#include "core/records/event_alerts.hpp"
#include "text/lang.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace harnoly::ui {
namespace {

// Spreads an event's alerts, each a number of minutes before the start, over check boxes and one
// free number, and gathers them again. An offset goes to the fixed box that has it, else to the
// single custom field, else to _others. alerts() joins the three, so an offset no control can show
// survives an edit, and _show_kept names it under the boxes.
struct Choice {
    int minutes;
    const char16_t* key;
    const char16_t* name;
};

constexpr Choice kChoices[] = {
    {0, u"alert_at_start", u"alert_0"},    {10, u"alert_10_min", u"alert_10"},
    {30, u"alert_30_min", u"alert_30"},    {60, u"alert_1_hour", u"alert_60"},
    {1440, u"alert_1_day", u"alert_1440"},
};

}  // namespace

EventAlertSection::EventAlertSection(QWidget* parent) : EventDialogSection(parent) {
    add_caption(u"dlg_alerts"_s);
    _add_choices();
    _all_day_note = event_dialog_label(lang::t(u"alert_all_day_note"_s), this);
    _all_day_note->setObjectName(u"alert_note"_s);
    _all_day_note->setWordWrap(true);
    rows()->addWidget(_all_day_note);
    _kept = event_dialog_label(QString(), this);
    _kept->setObjectName(u"alert_kept"_s);
    _kept->setWordWrap(true);
    _kept->hide();
    rows()->addWidget(_kept);
}

void EventAlertSection::_add_choices() {
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    // Cells fill three to a row: the five fixed choices take cells 0 to 4, and the custom pair
    // lands in cell 5, row 1, column 2.
    int at = 0;
    for (const Choice& choice : kChoices) {
        auto* box = new QCheckBox(lang::t(QString::fromUtf16(choice.key)), this);
        box->setObjectName(QString::fromUtf16(choice.name));
        grid->addWidget(box, at / 3, at % 3);
        _choices.emplace_back(choice.minutes, box);
        ++at;
    }
    auto* custom_row = new QHBoxLayout;
    _custom = new QCheckBox(lang::t(u"alert_custom"_s), this);
    _custom->setObjectName(u"alert_custom"_s);
    _minutes = new QSpinBox(this);
    _minutes->setObjectName(u"alert_minutes"_s);
    // set_alerts reads these limits back to decide whether an offset fits the field. Zero is left
    // out because a fixed box has it.
    _minutes->setRange(1, database::kMaxAlertMinutesBefore);
    _minutes->setValue(15);
    _minutes->setSuffix(lang::t(u"alert_custom_suffix"_s));
    _minutes->setEnabled(false);
    connect(_custom, &QCheckBox::toggled, _minutes, &QSpinBox::setEnabled);
    custom_row->addWidget(_custom);
    custom_row->addWidget(_minutes, 1);
    grid->addLayout(custom_row, at / 3, at % 3);
    rows()->addLayout(grid);
}

// Starts from the offsets without a control, so storing an untouched dialog does not drop them.
std::vector<int> EventAlertSection::alerts() const {
    std::vector<int> alerts = _others;
    for (const auto& [minutes, box] : _choices) {
        if (box->isChecked())
            alerts.push_back(minutes);
    }
    if (_custom->isChecked())
        alerts.push_back(_minutes->value());
    return database::sorted_alerts(std::move(alerts));
}

void EventAlertSection::set_alerts(const std::vector<int>& alerts) {
    _others.clear();
    // The loop below reads this box as the mark that the field is taken, so it has to be cleared
    // first.
    _custom->setChecked(false);
    for (auto& [minutes, box] : _choices)
        box->setChecked(std::find(alerts.begin(), alerts.end(), minutes) != alerts.end());
    for (const int minutes : alerts) {
        const bool chosen = std::any_of(_choices.begin(), _choices.end(),
                                        [minutes](const auto& choice) { return choice.first == minutes; });
        if (chosen)
            continue;
        // The first offset that fits takes the field. With 1440, 45, 20 and -5, where 45 is in
        // range, 1440 ticks its box, 45 goes here, and 20 and -5 go to _others.
        if (!_custom->isChecked() && minutes >= _minutes->minimum() && minutes <= _minutes->maximum()) {
            _custom->setChecked(true);
            _minutes->setValue(minutes);
        } else {
            _others.push_back(minutes);
        }
    }
    _show_kept();
}

void EventAlertSection::show_all_day_note(bool shown) { _all_day_note->setVisible(shown); }

void EventAlertSection::_show_kept() {
    QStringList names;
    for (const int minutes : _others) {
        // The sign picks the wording and the number loses it: -5 is named as 5 minutes after the
        // start.
        names.push_back(lang::t(minutes >= 0 ? u"alert_minutes_before"_s : u"alert_minutes_after"_s,
                                {{u"n"_s, std::abs(minutes)}}));
    }
    _kept->setText(lang::t(u"alert_kept"_s, {{u"list"_s, names.join(u", "_s)}}));
    _kept->setVisible(!_others.empty());
}

}  // namespace harnoly::ui
