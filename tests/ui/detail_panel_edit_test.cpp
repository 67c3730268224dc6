// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Editing through the day panel: events, the note and the sermon text, and
// what happens when the database refuses.
#include "panel_fixture.hpp"

#include "text/failed_action.hpp"

#include <QLineEdit>
#include <QSignalSpy>

using namespace Qt::StringLiterals;
using harnoly::test::PanelRclOffTest;
using harnoly::test::PanelTest;
namespace database = harnoly::database;
namespace lang = harnoly::lang;
namespace theme = harnoly::theme;
namespace ui = harnoly::ui;
namespace date = harnoly::date;

namespace {

// Both are 1 February 2026. The tests give `kDay` to the panel and `kDate` to the database
// functions.
const harnoly::Date kDay = harnoly::date::make(2026, 2, 1);
const harnoly::Date kDate = date::make(2026, 2, 1);

TEST_F(PanelTest, EventRowsCarryTheirIdAndColourInTheOrderAdded) {
    database::add_event(kDate, "구역예배", "#AA0000");
    database::add_event(kDate, "당회", "#00aa00");
    database::add_event(kDate, "심방", "not a colour");
    // An event of the next day, which must not show up among the three rows expected below.
    database::add_event(date::make(2026, 2, 2), "다른 날");
    panel->load_date(kDay);

    EXPECT_EQ(event_rows(), (QStringList{u"● 구역예배"_s, u"● 당회"_s, u"● 심방"_s}));
    const auto stored = database::get_events(kDate);
    for (int i = 0; i < 3; ++i) {
        // Each row keeps its event's database id under `Qt::UserRole`, so rows can be matched to
        // stored events even when titles are the same.
        EXPECT_EQ(event_list()->item(i)->data(Qt::UserRole).toLongLong(), stored[static_cast<std::size_t>(i)].id);
    }
    // This red is dark enough to read, so it is shown exactly as stored.
    EXPECT_EQ(event_list()->item(0)->foreground().color(), QColor(0xAA, 0, 0));
    // Too light to read on the list: the same green, darker.
    const QColor green = event_list()->item(1)->foreground().color();
    EXPECT_EQ(green, harnoly::theme::list_text_colour(QColor(0, 0xAA, 0)));
    EXPECT_LT(green.lightness(), QColor(0, 0xAA, 0).lightness());
    // Only the lightness may change: the stored green has hue 120 and lightness 85, and the shown
    // one keeps the 120 with a lightness below 85.
    EXPECT_EQ(green.hslHue(), QColor(0, 0xAA, 0).hslHue());
    // A colour that does not parse draws in the list's own text colour.
    EXPECT_FALSE(event_list()->item(2)->data(Qt::ForegroundRole).isValid());
}

TEST_F(PanelTest, TheEventListGrowsWithItsRowsUpToALimit) {
    panel->load_date(kDay);
    const int empty = event_list()->height();
    for (int i = 0; i < 5; ++i) database::add_event(kDate, "일정");
    // The events went straight into the database, so the panel has to load again to list them.
    // Going by way of another date makes this a real change of date, not a reload of the same one.
    panel->load_date(harnoly::date::make(2026, 2, 2));
    panel->load_date(kDay);
    const int five = event_list()->height();
    EXPECT_GT(five, empty);
    // Five rows must fit without scrolling.
    EXPECT_GE(five, 5 * event_list()->sizeHintForRow(0));
    // Adds to the five already stored, which makes the 25 rows used in the upper bound below.
    for (int i = 0; i < 20; ++i) database::add_event(kDate, "일정");
    panel->load_date(harnoly::date::make(2026, 2, 2));
    panel->load_date(kDay);
    const int many = event_list()->height();
    EXPECT_GT(many, five);
    EXPECT_LT(many, 25 * event_list()->sizeHintForRow(0));  // the rest scrolls
}

TEST_F(PanelTest, SavingTellsTheWindowWhichDaysTextChanged) {
    panel->load_date(kDay);
    // The spy is attached after the load, so it counts only what the save emits.
    QSignalSpy saved(panel.get(), &ui::DetailPanel::texts_saved);
    type_into(note_edit(), u"심방"_s);
    click(u"save_btn"_s);
    ASSERT_EQ(saved.count(), 1);
    EXPECT_EQ(saved.at(0).at(0).value<harnoly::Date>(), kDay);
}

// The store refuses a title of spaces only; the panel reports it and lists nothing.
TEST_F(PanelTest, AddingAnEventWithABlankTitleIsReportedAndStoresNothing) {
    panel->load_date(kDay);
    QSignalSpy changed(panel.get(), &ui::DetailPanel::events_changed);
    // The answer has to be arranged before the click that opens the dialog, because the checks
    // after the click expect the dialog to be finished.
    answer_modal<ui::EventDialog>([](ui::EventDialog* dialog) {
        // U+3000 is the wide space used in East Asian text. With it in the title, trimming ASCII
        // spaces alone would not be enough to find the title empty.
        dialog->findChild<QLineEdit*>(u"title_edit"_s)->setText(u"  \u3000 "_s);
        dialog->findChild<QPushButton*>(u"add_btn"_s)->click();
    });
    click(u"add_event_btn"_s);

    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].action, ui::failed_action_text(ui::FailedAction::add_event));
    EXPECT_TRUE(reports[0].detail.contains(u"the title is empty"_s)) << reports[0].detail.toStdString();
    EXPECT_TRUE(database::get_events(kDate).empty());
    EXPECT_TRUE(event_rows().isEmpty());
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(PanelTest, AddingStoresTheTitleAndPickedColour) {
    panel->load_date(kDay);
    // The chooser is replaced so that no real colour dialog opens. It is shared by all event
    // dialogs, so the previous one is kept and put back after the click; otherwise later tests
    // would get this fixed colour too.
    const auto previous = ui::EventDialog::set_color_chooser([](QWidget*, const QColor&) { return QColor(0x12, 0x34, 0x56); });
    answer_modal<ui::EventDialog>([](ui::EventDialog* dialog) {
        // The spaces around the title are there to be trimmed: the stored title below has none.
        dialog->findChild<QLineEdit*>(u"title_edit"_s)->setText(u" 구역예배 "_s);
        dialog->findChild<QPushButton*>(u"color_btn"_s)->click();
        dialog->findChild<QPushButton*>(u"add_btn"_s)->click();
    });
    click(u"add_event_btn"_s);
    ui::EventDialog::set_color_chooser(previous);

    const auto stored = database::get_events(kDate);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].title, "구역예배");
    // The picked parts 0x12, 0x34 and 0x56 are stored as one hex string, "#123456".
    EXPECT_EQ(stored[0].color, "#123456");
    EXPECT_EQ(event_list()->item(0)->foreground().color(), QColor(0x12, 0x34, 0x56));
}

TEST_F(PanelTest, ADialogCancelledOrClosedStoresNothing) {
    panel->load_date(kDay);
    QSignalSpy changed(panel.get(), &ui::DetailPanel::events_changed);
    // Both ways out are tried with a title already typed, so an empty title cannot be the reason
    // that nothing is stored.
    const std::vector<std::pair<const char*, std::function<void(ui::EventDialog*)>>> ways{
        {"cancel button", [](ui::EventDialog* d) { d->findChild<QPushButton*>(u"cancel_btn"_s)->click(); }},
        {"close control", [](ui::EventDialog* d) { d->close(); }},
    };
    for (const auto& [way, answer] : ways) {
        SCOPED_TRACE(way);
        answer_modal<ui::EventDialog>([answer](ui::EventDialog* d) {
            d->findChild<QLineEdit*>(u"title_edit"_s)->setText(u"당회"_s);
            answer(d);
        });
        click(u"add_event_btn"_s);
        EXPECT_TRUE(database::get_events(kDate).empty());
        EXPECT_EQ(event_list()->count(), 0);
    }
    // The spy was attached before the loop, so this covers both ways of leaving the dialog.
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(PanelTest, DeleteRemovesTheCurrentRowsEventOnlyWhenThereIsOne) {
    database::add_event(kDate, "구역예배");
    database::add_event(kDate, "당회");
    panel->load_date(kDay);
    QSignalSpy changed(panel.get(), &ui::DetailPanel::events_changed);

    // Loading a date selects no row. Delete then has no event to act on, and must not fall back to
    // the first or last one.
    ASSERT_EQ(event_list()->currentRow(), -1);
    click(u"del_event_btn"_s);
    EXPECT_EQ(database::get_events(kDate).size(), 2u);
    EXPECT_EQ(changed.count(), 0);

    // Row 1 is the second event added, so the first one must be the one left.
    event_list()->setCurrentRow(1);
    click(u"del_event_btn"_s);
    const auto left = database::get_events(kDate);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].title, "구역예배");
    EXPECT_EQ(event_rows(), QStringList{u"● 구역예배"_s});
    ASSERT_EQ(changed.count(), 1);
    // The signal carries the day whose events changed, so a listener can tell which day to
    // refresh.
    EXPECT_EQ(changed[0][0].value<harnoly::Date>(), kDay);
}

TEST_F(PanelTest, EventActionsTheDatabaseRefusesAreReportedOnceAndChangeNothing) {
    database::add_event(kDate, "구역예배");
    panel->load_date(kDay);
    QSignalSpy changed(panel.get(), &ui::DetailPanel::events_changed);

    // Makes the add fail in the database itself, after the dialog was accepted with a proper
    // title.
    refuse("events");
    answer_modal<ui::EventDialog>([](ui::EventDialog* d) {
        d->findChild<QLineEdit*>(u"title_edit"_s)->setText(u"당회"_s);
        d->findChild<QPushButton*>(u"add_btn"_s)->click();
    });
    click(u"add_event_btn"_s);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].action, ui::failed_action_text(ui::FailedAction::add_event));
    EXPECT_EQ(database::get_events(kDate).size(), 1u);

    refuse("events", "DELETE");
    // A row must be current, or the click would do nothing and there would be no second report to
    // check.
    event_list()->setCurrentRow(0);
    click(u"del_event_btn"_s);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1].action, ui::failed_action_text(ui::FailedAction::delete_event));
    EXPECT_EQ(database::get_events(kDate).size(), 1u);
    EXPECT_EQ(event_rows(), QStringList{u"● 구역예배"_s});
    // Neither refused action may announce a change, since the stored events are the same as
    // before.
    EXPECT_EQ(changed.count(), 0);

    allow_all();  // the panel keeps working
    // No row is chosen again before this click, so it also shows that the refused delete left the
    // current row in place.
    click(u"del_event_btn"_s);
    EXPECT_TRUE(database::get_events(kDate).empty());
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(PanelTest, ASaveTheDatabaseRefusesKeepsTheTextAndTheStoredNote) {
    database::save_note(kDate, "이전 메모");
    panel->load_date(kDay);
    type_into(note_edit(), u" 그리고 새 줄"_s);

    refuse("notes");
    click(u"save_btn"_s);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].action, ui::failed_action_text(ui::FailedAction::save_note));
    // After a refused save the typed text is still in the editor, the database still holds the old
    // note, and the status line does not claim a save.
    EXPECT_EQ(note_edit()->toPlainText(), u"이전 메모 그리고 새 줄"_s);
    EXPECT_EQ(database::load_note(kDate), "이전 메모");
    EXPECT_EQ(text(u"save_status"_s), QString());

    allow_all();
    // Nothing is typed between the two clicks. The second save works only because the refused one
    // left the text in the editor.
    click(u"save_btn"_s);
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(database::load_note(kDate), "이전 메모 그리고 새 줄");
    EXPECT_EQ(text(u"save_status"_s), u"저장됨 ✓"_s);
}

TEST_F(PanelTest, TypedNoteIsSavedForItsOwnDateWhenAnotherDateLoads) {
    database::save_note(date::make(2026, 2, 2), "둘째 날 메모");
    panel->load_date(kDay);
    type_into(note_edit(), u"첫째 날 메모"_s);

    // The load has to write the typed text under the old date before it puts the new date's note
    // in the editor. In the wrong order the text would be lost or would land on 2 February.
    panel->load_date(harnoly::date::make(2026, 2, 2));
    EXPECT_EQ(note_edit()->toPlainText(), u"둘째 날 메모"_s);
    EXPECT_EQ(database::load_note(kDate), "첫째 날 메모");
    EXPECT_EQ(database::load_note(date::make(2026, 2, 2)), "둘째 날 메모");

    panel->load_date(kDay);
    EXPECT_EQ(note_edit()->toPlainText(), u"첫째 날 메모"_s);
}

TEST_F(PanelTest, AnUneditedNoteIsNotWrittenBackOnADateChange) {
    panel->load_date(kDay);
    // Written past the panel, whose editor still holds what it loaded before. If leaving the date
    // wrote unedited text back, this note would be overwritten.
    database::save_note(kDate, "다른 곳에서 쓴 메모");
    panel->load_date(harnoly::date::make(2026, 2, 2));
    EXPECT_EQ(database::load_note(kDate), "다른 곳에서 쓴 메모");

    panel->save_pending_edits();  // nothing edited: no write
    EXPECT_EQ(database::load_note(date::make(2026, 2, 2)), "");
}

TEST_F(PanelRclOffTest, TypedSermonTextIsSavedWhenAnotherDateLoadsAndByTheWindowOnClose) {
    panel->load_date(kDay);
    type_into(sermon_edit(), u"마태복음 5:1-12"_s);
    panel->load_date(harnoly::date::make(2026, 2, 2));
    EXPECT_EQ(database::load_sermon_text(kDate), "마태복음 5:1-12");
    // The sermon text and the note are stored apart: saving one must not put its text in the
    // other.
    EXPECT_EQ(database::load_note(kDate), "");

    type_into(note_edit(), u"둘째 날"_s);
    // Saves without a change of date, so the text must both reach the database and stay in the
    // editor.
    panel->save_pending_edits();
    EXPECT_EQ(database::load_note(date::make(2026, 2, 2)), "둘째 날");
    EXPECT_EQ(note_edit()->toPlainText(), u"둘째 날"_s);
}

TEST_F(PanelRclOffTest, ReloadingTheSameDateKeepsWhatIsTyped) {
    panel->load_date(kDay);
    type_into(note_edit(), u"쓰는 중"_s);
    type_into(sermon_edit(), u"요한복음 3:16"_s);

    switch_language();  // the panel reloads its date
    switch_theme();
    panel->load_date(kDay);  // as the window does after either switch
    EXPECT_EQ(note_edit()->toPlainText(), u"쓰는 중"_s);
    EXPECT_EQ(sermon_edit()->toPlainText(), u"요한복음 3:16"_s);
    // Reloading the same date neither saves nor discards: the text is still in the editor, and the
    // database has no note yet.
    EXPECT_EQ(database::load_note(kDate), "");

    panel->load_date(harnoly::date::make(2026, 2, 2));  // still counted as edited
    EXPECT_EQ(database::load_note(kDate), "쓰는 중");
    EXPECT_EQ(database::load_sermon_text(kDate), "요한복음 3:16");
}

// The other side of keeping typed text: with nothing edited, loading the same date reads the
// database again and shows what was stored in the meantime.
TEST_F(PanelTest, ReloadingAnUneditedDateShowsTheStoredNote) {
    panel->load_date(kDay);
    database::save_note(kDate, "나중에 저장된 메모");
    panel->load_date(kDay);
    EXPECT_EQ(note_edit()->toPlainText(), u"나중에 저장된 메모"_s);
}

TEST_F(PanelTest, ALoadThatFailsLeavesThePanelAsItWas) {
    database::add_event(kDate, "구역예배");
    panel->load_date(kDay);
    type_into(note_edit(), u"쓰는 중"_s);
    // Taken before anything is broken, to compare with what the panel shows after each failed
    // load.
    const QString heading = text(u"date_label"_s);
    const QString title = text(u"lect_title"_s);

    struct Case {
        const char* what;
        std::function<void()> break_it;
    };
    // A load can fail on writing the old date's text or on reading the new date's data. Both must
    // leave the panel on the old date with its old contents, never half changed.
    const std::vector<Case> cases{
        {"the typed note cannot be saved", [this] { refuse("notes"); }},
        {"the lectionary cannot be read",
         [] { harnoly::lectionary::set_file(harnoly::test::kUiFixtures / "missing_lectionary.json"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.break_it();
        EXPECT_ANY_THROW(panel->load_date(harnoly::date::make(2026, 4, 5)));
        EXPECT_EQ(panel->current_date(), kDay);
        EXPECT_EQ(text(u"date_label"_s), heading);
        EXPECT_EQ(text(u"lect_title"_s), title);
        EXPECT_EQ(event_rows(), QStringList{u"● 구역예배"_s});
        EXPECT_EQ(note_edit()->toPlainText(), u"쓰는 중"_s);
        // Holds for the lectionary case too, where the notes table accepts writes: the readings
        // have to be fetched before the typed note is saved, so that a failed load stores nothing.
        EXPECT_EQ(database::load_note(kDate), "");
        // Both breakages are undone after each case, whichever was used, so the next one fails for
        // its own reason alone.
        allow_all();
        harnoly::lectionary::set_file(harnoly::test::kUiFixtures / "lectionary_panel.json");
    }

    // With nothing broken the same load succeeds. It saves the note, so the failed attempts did
    // not clear the mark that it was edited.
    panel->load_date(harnoly::date::make(2026, 4, 5));  // the typed note was still pending
    EXPECT_EQ(database::load_note(kDate), "쓰는 중");
}

}  // namespace
