// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// A Sunday's announcements in the day panel: shown only on Sundays, saved
// as the note is (autosave, on leaving the day), reloaded, and kept as a
// draft when they cannot be saved.
#include "panel_fixture.hpp"

#include "core/records/announcements.hpp"
#include "core/records/drafts.hpp"

#include <QTest>

#include <string>

using namespace Qt::StringLiterals;
using harnoly::test::PanelTest;
namespace database = harnoly::database;
namespace drafts = harnoly::drafts;
namespace lang = harnoly::lang;
namespace date = harnoly::date;

namespace {

// These tests drive the day panel through its text box and check both ends: what the widgets show
// and what the database holds. A test loads a date into the panel first, since that decides where
// the box's text belongs. Typed text then reaches the database by one of three ways: the autosave
// once typing stops, a change of date, or a direct call to save_note. The fixture owns the panel
// and gathers error reports in `reports`, so an empty list there means that no failure was
// reported.
const harnoly::Date kSunday = date::make(2026, 2, 1);
const harnoly::Date kNextSunday = date::make(2026, 2, 8);
constexpr int kPatienceMs = 5000;  // far beyond the autosave's second

class AnnouncementsSectionTest : public PanelTest {
protected:
    QTextEdit* box() const { return child<QTextEdit>(u"announcements_edit"_s); }
    // isVisibleTo asks whether the box would be seen if the panel were, so the answer holds even
    // when the panel itself is not on screen.
    bool shown() const { return box()->isVisibleTo(panel.get()); }
};

TEST_F(AnnouncementsSectionTest, OnlyASundayShowsTheSection) {
    struct Case {
        harnoly::Date date;
        bool shown;
    };
    const Case cases[] = {
        {kSunday, true},
        {date::make(2026, 2, 2), false},   // Monday
        {date::make(2026, 2, 7), false},   // Saturday
        {date::make(2026, 2, 18), false},  // Ash Wednesday: a day of its own, still no Sunday
        {kNextSunday, true},
    };
    // Written straight to the database before any load, so the panel has to fetch it itself.
    database::save_announcements(kSunday, "첫 주일 소식");
    for (const Case& c : cases) {
        SCOPED_TRACE(date::date_key(c.date));
        panel->load_date(c.date);
        EXPECT_EQ(shown(), c.shown);
        // The text is checked on hidden days too: the first Sunday's words must not linger in the
        // box for the dates loaded after it.
        EXPECT_EQ(box()->toPlainText(), c.date == kSunday ? u"첫 주일 소식"_s : QString());
    }
    EXPECT_TRUE(reports.empty());
}

TEST_F(AnnouncementsSectionTest, TypedAnnouncementsSaveThemselvesAndComeBackWithTheirSunday) {
    panel->load_date(kSunday);
    type_into(box(), u"1. 설 명절 예배\n2. <b>바자회</b>"_s);
    EXPECT_EQ(database::load_announcements(kSunday), "");  // not before typing stops
    // qWaitFor keeps the event loop running so that the autosave's timer can fire, and returns as
    // soon as the text is stored.
    EXPECT_TRUE(QTest::qWaitFor([] { return !database::load_announcements(kSunday).empty(); }, kPatienceMs));
    EXPECT_EQ(database::load_announcements(kSunday), "1. 설 명절 예배\n2. <b>바자회</b>");
    EXPECT_EQ(text(u"save_status"_s), lang::t(u"saved"_s));

    // Going to another Sunday empties the box, so what appears on the way back must have come from
    // the database.
    panel->load_date(kNextSunday);
    EXPECT_EQ(box()->toPlainText(), QString());
    panel->load_date(kSunday);
    EXPECT_EQ(box()->toPlainText(), u"1. 설 명절 예배\n2. <b>바자회</b>"_s);
    EXPECT_TRUE(reports.empty());
}

TEST_F(AnnouncementsSectionTest, LeavingTheSundaySavesWhatWasTypedAtOnce) {
    panel->load_date(kSunday);
    type_into(box(), u"주차 안내"_s);
    panel->load_date(date::make(2026, 2, 3));
    EXPECT_EQ(database::load_announcements(kSunday), "주차 안내");
    EXPECT_FALSE(shown());
    EXPECT_TRUE(panel->unsaved_texts().empty()) << "a weekday keeps no announcements";
}

TEST_F(AnnouncementsSectionTest, WhatCannotBeSavedStaysInTheBoxAndGoesIntoTheDrafts) {
    panel->load_date(kSunday);
    // This letter is a single UTF-16 unit, so the string's length equals its number of code
    // points: one more than the limit.
    type_into(box(), QString(static_cast<qsizetype>(database::kMaxAnnouncementCodePoints) + 1, u'가'));
    panel->save_note();
    EXPECT_EQ(text(u"save_status"_s), lang::t(u"not_saved"_s));
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_TRUE(reports.front().detail.contains(u"at most 4000"_s)) << reports.front().detail.toStdString();
    EXPECT_EQ(database::load_announcements(kSunday), "");
    const std::vector<drafts::Draft> unsaved = panel->unsaved_texts();
    ASSERT_EQ(unsaved.size(), 1U);
    EXPECT_EQ(unsaved.front().kind, drafts::Kind::announcements);
    EXPECT_EQ(unsaved.front().date, kSunday);
    EXPECT_EQ(unsaved.front().text, box()->toPlainText().toStdString());

    // Inserting over a full selection replaces the overlong text, and the next save goes through
    // and clears the draft.
    box()->selectAll();
    box()->insertPlainText(u"짧게 고친 소식"_s);
    panel->save_note();
    EXPECT_EQ(database::load_announcements(kSunday), "짧게 고친 소식");
    EXPECT_TRUE(panel->unsaved_texts().empty());
}

}  // namespace
