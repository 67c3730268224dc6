// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The event dialog's alerts: none by default, the ticked choices and the
// minutes of one's own reach the store, an edit shows them again, and
// imported alerts no choice shows are kept and named.
#include "core/records/events.hpp"
#include "text/lang.hpp"
#include "ui/dialogs/event/event_dialog.hpp"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

using namespace Qt::StringLiterals;
using harnoly::database::EventFields;
using harnoly::database::EventRecord;
using harnoly::ui::EventDialog;

namespace {

// Confirms the dialog through its add button and returns what the store was given. An empty result
// means the confirm was refused before the store was called, so callers assert has_value() first.
// The dialog keeps a store that refers to this function's local, so a further confirm on the same
// dialog needs a new set_store() before it.
std::optional<EventFields> stored_from(EventDialog& dialog) {
    std::optional<EventFields> stored;
    dialog.set_store([&stored](const EventFields& f) { stored = f; });
    dialog.show();
    dialog.findChild<QPushButton*>(u"add_btn"_s)->click();
    return stored;
}

// The start time makes this a timed event, which the test of the all-day note relies on, and the
// title lets the dialog pass its blank-title check on confirm.
EventRecord record_with(std::vector<int> alerts) {
    EventRecord record;
    record.title = "당회";
    record.color = "#1565C0";
    record.start_time = "19:00";
    record.alerts = std::move(alerts);
    return record;
}

TEST(EventAlertSectionTest, ANewEventHasNoAlertUntilOneIsTicked) {
    EventDialog dialog(harnoly::date::make(2027, 3, 14));
    dialog.findChild<QLineEdit*>(u"title_edit"_s)->setText(u"당회"_s);
    EXPECT_TRUE(dialog.fields().alerts.empty());
    dialog.findChild<QCheckBox*>(u"alert_10"_s)->setChecked(true);
    dialog.findChild<QCheckBox*>(u"alert_1440"_s)->setChecked(true);
    dialog.findChild<QCheckBox*>(u"alert_custom"_s)->setChecked(true);
    dialog.findChild<QSpinBox*>(u"alert_minutes"_s)->setValue(45);
    const std::optional<EventFields> stored = stored_from(dialog);
    ASSERT_TRUE(stored.has_value());
    // The result runs from the longest lead time to the shortest, not in ticking order, and the
    // custom minutes are sorted in with the rest: 45 lands between 1440 and 10.
    EXPECT_EQ(stored->alerts, (std::vector<int>{1440, 45, 10}));
}

struct EditCase {
    // Minutes before the start; a negative number lies after it.
    std::vector<int> alerts;
    std::vector<const char*> ticked;
    int custom;  // 0: the custom box unticked
    bool kept_shown;
};

TEST(EventAlertSectionTest, AnEditShowsTheStoredAlertsAndKeepsTheOthers) {
    // An alert with a box of its own ticks that box, and the one custom field takes the first
    // positive alert left over. In {900, 120, 10}, 10 has its box, 900 fills the custom field and
    // 120 is left for the kept label. A negative alert such as -540 is kept without filling the
    // field.
    const EditCase cases[] = {
        {{}, {}, 0, false},
        {{0}, {"alert_0"}, 0, false},
        {{1440, 60, 30}, {"alert_1440", "alert_60", "alert_30"}, 0, false},
        {{120, 10}, {"alert_10"}, 120, false},
        {{900, 120, 10}, {"alert_10"}, 900, true},
        {{-540}, {}, 0, true},
    };
    for (const EditCase& c : cases) {
        EventDialog edit(harnoly::date::make(2027, 3, 14), record_with(c.alerts), true);
        for (const char* name : {"alert_0", "alert_10", "alert_30", "alert_60", "alert_1440"}) {
            // Compared as string_view, since == on two const char* would compare addresses and not
            // text.
            const bool ticked = std::find_if(c.ticked.begin(), c.ticked.end(), [&](const char* t) {
                                    return std::string_view(t) == name;
                                }) != c.ticked.end();
            EXPECT_EQ(edit.findChild<QCheckBox*>(QString::fromUtf8(name))->isChecked(), ticked) << name;
        }
        EXPECT_EQ(edit.findChild<QCheckBox*>(u"alert_custom"_s)->isChecked(), c.custom != 0);
        if (c.custom != 0) {
            EXPECT_EQ(edit.findChild<QSpinBox*>(u"alert_minutes"_s)->value(), c.custom);
        }
        // The dialog is not shown until stored_from() runs, so isVisible() would be false here
        // whatever the label's state; isVisibleTo() answers as if the dialog were shown.
        EXPECT_EQ(edit.findChild<QLabel*>(u"alert_kept"_s)->isVisibleTo(&edit), c.kept_shown);
        const std::optional<EventFields> again = stored_from(edit);
        ASSERT_TRUE(again.has_value());
        EXPECT_EQ(again->alerts, c.alerts) << "saved unchanged";
    }
}

TEST(EventAlertSectionTest, TheNoteOnAllDayEventsShowsForThoseOnly) {
    EventDialog timed(harnoly::date::make(2027, 3, 14), record_with({10}), true);
    auto* note = timed.findChild<QLabel*>(u"alert_note"_s);
    EXPECT_FALSE(note->isVisibleTo(&timed));
    timed.findChild<QCheckBox*>(u"all_day_box"_s)->setChecked(true);
    EXPECT_TRUE(note->isVisibleTo(&timed));
    EventDialog fresh(harnoly::date::make(2027, 3, 14));
    EXPECT_TRUE(fresh.findChild<QLabel*>(u"alert_note"_s)->isVisibleTo(&fresh))
        << "a new event starts all day";
}

TEST(EventAlertSectionTest, KeptAlertsAreNamedInTheLanguageOfTheMoment) {
    // The custom field takes 900, so the label names just the other two, and -540 reads as 540
    // minutes after the start.
    EventDialog edit(harnoly::date::make(2027, 3, 14), record_with({900, 120, -540}), true);
    EXPECT_EQ(edit.findChild<QLabel*>(u"alert_kept"_s)->text(),
              u"가져온 알림도 그대로 둡니다: 120분 전, 540분 후"_s);
    harnoly::lang::toggle();
    EventDialog english(harnoly::date::make(2027, 3, 14), record_with({900, 120, -540}), true);
    EXPECT_EQ(english.findChild<QLabel*>(u"alert_kept"_s)->text(),
              u"Imported alerts kept as they are: 120 min before, 540 min after"_s);
    EXPECT_EQ(english.findChild<QCheckBox*>(u"alert_1440"_s)->text(), u"1 day before"_s);
    // The language is shared by the whole process, so it is switched back for the tests that run
    // later.
    harnoly::lang::toggle();
}

}  // namespace
