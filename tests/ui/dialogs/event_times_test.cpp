// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The event dialog's times as the user moves them, and its error line as
// the fields are put right.
#include "core/calendar/date.hpp"
#include "text/lang.hpp"
#include "ui/dialogs/event/event_dialog.hpp"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;
using harnoly::ui::EventDialog;
namespace lang = harnoly::lang;

namespace {

class EventTimesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dialog.findChild<QCheckBox*>(u"all_day_box"_s)->setChecked(false);
        dialog.findChild<QCheckBox*>(u"end_box"_s)->setChecked(true);
    }
    QTimeEdit* start() { return dialog.findChild<QTimeEdit*>(u"start_edit"_s); }
    QTimeEdit* end() { return dialog.findChild<QTimeEdit*>(u"end_edit"_s); }
    QLabel* error() { return dialog.findChild<QLabel*>(u"error_lbl"_s); }
    void confirm() { dialog.findChild<QPushButton*>(u"add_btn"_s)->click(); }

    EventDialog dialog{harnoly::date::make(2027, 3, 14)};
};

// Each step: set the start (or the end), then the end the dialog shows.
TEST_F(EventTimesTest, MovingTheStartKeepsTheDuration) {
    struct Step {
        const char* what;
        QTime start;  // invalid: the end is set instead
        QTime end;    // set when the start is invalid, expected otherwise
    };
    const std::vector<Step> steps{
        {"evening service: the hour moves along", QTime(19, 30), QTime(20, 30)},
        {"the end set later: an hour and a half", QTime(), QTime(21, 0)},
        {"earlier, the same length", QTime(9, 0), QTime(10, 30)},
        {"late: the end stops at the day's last minute", QTime(23, 0), QTime(23, 59)},
        {"back: the shorter length stays", QTime(8, 0), QTime(8, 59)},
    };
    EXPECT_EQ(start()->time(), QTime(10, 0));
    EXPECT_EQ(end()->time(), QTime(11, 0));
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.start.isValid()) {
            start()->setTime(step.start);
            EXPECT_EQ(end()->time(), step.end);
        } else {
            end()->setTime(step.end);
        }
    }
    EXPECT_EQ(dialog.fields().start_time, "08:00");
    EXPECT_EQ(dialog.fields().end_time, "08:59");
}

// Stored times shown for editing keep their own end.
TEST(EventTimesEditTest, StoredTimesAreShownAsStored) {
    harnoly::database::EventRecord event;
    event.title = "구역 예배";
    event.start_time = "19:30";
    event.end_time = "21:00";
    EventDialog dialog(harnoly::date::make(2027, 3, 14), event, true);
    EXPECT_EQ(dialog.fields().start_time, "19:30");
    EXPECT_EQ(dialog.fields().end_time, "21:00");
}

TEST_F(EventTimesTest, TheErrorLineGoesOnceTheFieldsAreFixed) {
    dialog.findChild<QLineEdit*>(u"title_edit"_s)->setText(u"구역 예배"_s);
    end()->setTime(QTime(9, 0));  // before the start
    confirm();
    ASSERT_FALSE(error()->isHidden());
    EXPECT_EQ(error()->text(), lang::t(u"err_end_before_start"_s));
    start()->setTime(QTime(8, 30));  // an end before the start is left alone, and now it is after
    EXPECT_EQ(end()->time(), QTime(9, 0));
    EXPECT_TRUE(error()->isHidden());

    // Another problem named while one remains, gone when it is mended.
    dialog.findChild<QLineEdit*>(u"title_edit"_s)->clear();
    EXPECT_TRUE(error()->isHidden()) << "no line appears before a confirm";
    confirm();
    EXPECT_EQ(error()->text(), lang::t(u"err_blank_title"_s));
    end()->setTime(QTime(8, 0));
    EXPECT_EQ(error()->text(), lang::t(u"err_blank_title"_s));
    dialog.findChild<QLineEdit*>(u"title_edit"_s)->setText(u"심방"_s);
    EXPECT_FALSE(error()->isHidden());
    EXPECT_EQ(error()->text(), lang::t(u"err_end_before_start"_s));
    dialog.findChild<QCheckBox*>(u"end_box"_s)->setChecked(false);
    EXPECT_TRUE(error()->isHidden());
}

}  // namespace
