// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Editing through the day panel: events, the note and the sermon text, and
// what happens when the database refuses.
#include "panel_fixture.hpp"

#include "text/failed_action.hpp"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using harnoly::test::PanelRclOffTest;
using harnoly::test::PanelTest;
namespace database = harnoly::database;
namespace lang = harnoly::lang;
namespace theme = harnoly::theme;
namespace ui = harnoly::ui;
namespace date = harnoly::date;

namespace {

// Drives the day panel through its buttons, rows and boxes, then compares the list, the database,
// the signals and the reports. Events go through a modal EventDialog whose answer is prepared
// before the click that opens it. Questions about deleting or about a series take their reply from
// answers, as an index into the choices, and are logged in questions. Texts are stored for edited
// boxes alone, by the save button, a date change or save_pending_edits. Refusals set in the
// database show what survives a failure.
const harnoly::Date kDay = harnoly::date::make(2026, 2, 1);
const harnoly::Date kDate = date::make(2026, 2, 1);

TEST_F(PanelTest, EventRowsShowTimeTitleAndPlaceAllDayFirstInTheirColour) {
    database::add_event(kDate, "구역예배", "#AA0000");
    database::add_event(kDate, "당회", "#00aa00");
    database::add_event(kDate, "심방", "not a colour");
    database::add_event(date::make(2026, 2, 2), "다른 날");
    database::add_event(kDate,
                        {.title = "새벽기도", .start_time = "05:30", .end_time = "06:30", .place = "본당"});
    // Added last but listed before the 05:30 event, so timed rows follow their start time and not
    // the order of adding. 1 February 2026 is a Sunday, so the weekly rule falls on this day.
    database::add_event(kDate, {.title = "성가대", .start_time = "04:00", .rule = "FREQ=WEEKLY;BYDAY=SU"});
    panel->load_date(kDay);

    // A row is the time or 종일, two spaces and the title, then ↻ for a repeating event or a dot and
    // the place. All-day events keep the order in which they were added.
    EXPECT_EQ(event_rows(), (QStringList{u"종일  구역예배"_s, u"종일  당회"_s, u"종일  심방"_s,
                                         u"04:00  성가대 ↻"_s, u"05:30–06:30  새벽기도 · 본당"_s}));
    EXPECT_EQ(event_list()->item(0)->foreground().color(), QColor(0xAA, 0, 0));
    // Too light to read on the list: the same green, darker.
    const QColor green = event_list()->item(1)->foreground().color();
    EXPECT_EQ(green, harnoly::theme::list_text_colour(QColor(0, 0xAA, 0)));
    EXPECT_LT(green.lightness(), QColor(0, 0xAA, 0).lightness());
    EXPECT_EQ(green.hslHue(), QColor(0, 0xAA, 0).hslHue());
    // A colour that does not parse draws in the list's own text colour.
    EXPECT_FALSE(event_list()->item(2)->data(Qt::ForegroundRole).isValid());
}

TEST_F(PanelTest, TheEventListGrowsWithItsRowsUpToALimit) {
    panel->load_date(kDay);
    const int empty = event_list()->height();
    for (int i = 0; i < 5; ++i)
        database::add_event(kDate, "일정");
    // The events were written without the panel's knowledge; leaving the day and coming back
    // builds the list again.
    panel->load_date(harnoly::date::make(2026, 2, 2));
    panel->load_date(kDay);
    const int five = event_list()->height();
    EXPECT_GT(five, empty);
    // Five rows must fit without scrolling, so the list is at least five row heights tall.
    EXPECT_GE(five, 5 * event_list()->sizeHintForRow(0));
    for (int i = 0; i < 20; ++i)
        database::add_event(kDate, "일정");
    panel->load_date(harnoly::date::make(2026, 2, 2));
    panel->load_date(kDay);
    const int many = event_list()->height();
    EXPECT_GT(many, five);
    // 5 + 20 = 25 events are stored by now; a list that showed each of them would reach 25 row
    // heights.
    EXPECT_LT(many, 25 * event_list()->sizeHintForRow(0));  // the rest scrolls
}

TEST_F(PanelTest, SavingTellsTheWindowWhichDaysTextChanged) {
    panel->load_date(kDay);
    QSignalSpy saved(panel.get(), &ui::DetailPanel::texts_saved);
    type_into(note_edit(), u"심방"_s);
    click(u"save_btn"_s);
    ASSERT_EQ(saved.count(), 1);
    EXPECT_EQ(saved.at(0).at(0).value<harnoly::Date>(), kDay);
}

// A title of spaces only is refused in the dialog, which stays open with its reason.
TEST_F(PanelTest, AddingAnEventWithABlankTitleIsRefusedInTheDialogAndStoresNothing) {
    panel->load_date(kDay);
    QSignalSpy changed(panel.get(), &ui::DetailPanel::events_changed);
    QString reason;
    answer_modal<ui::EventDialog>([&reason](ui::EventDialog* dialog) {
        // Mixes ordinary spaces with U+3000, the ideographic space, so a check that knew ASCII
        // blanks alone would let this title through.
        dialog->findChild<QLineEdit*>(u"title_edit"_s)->setText(u"  \u3000 "_s);
        dialog->findChild<QPushButton*>(u"add_btn"_s)->click();
        // Read while the dialog is still open. Had the dialog accepted the title and closed, the
        // reason would stay empty and the comparison below would fail.
        reason = dialog->isVisible() ? dialog->findChild<QLabel*>(u"error_lbl"_s)->text() : QString();
        // Ends the modal dialog; without it the click on the add button would never return.
        dialog->reject();
    });
    click(u"add_event_btn"_s);

    EXPECT_EQ(reason, lang::t(u"err_blank_title"_s));
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(database::get_events(kDate).empty());
    EXPECT_TRUE(event_rows().isEmpty());
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(PanelTest, AddingStoresTheTitleAndPickedColour) {
    panel->load_date(kDay);
    const auto previous =
        ui::EventDialog::set_color_chooser([](QWidget*, const QColor&) { return QColor(0x12, 0x34, 0x56); });
    answer_modal<ui::EventDialog>([](ui::EventDialog* dialog) {
        // The blanks around the title must be gone from the stored record.
        dialog->findChild<QLineEdit*>(u"title_edit"_s)->setText(u" 구역예배 "_s);
        dialog->findChild<QPushButton*>(u"color_btn"_s)->click();
        dialog->findChild<QPushButton*>(u"add_btn"_s)->click();
    });
    click(u"add_event_btn"_s);
    ui::EventDialog::set_color_chooser(previous);

    const auto stored = database::get_events(kDate);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].title, "구역예배");
    // The three components 0x12, 0x34 and 0x56 are stored as two hex digits each.
    EXPECT_EQ(stored[0].color, "#123456");
    EXPECT_EQ(event_list()->item(0)->foreground().color(), QColor(0x12, 0x34, 0x56));
}

TEST_F(PanelTest, ADialogCancelledOrClosedStoresNothing) {
    panel->load_date(kDay);
    QSignalSpy changed(panel.get(), &ui::DetailPanel::events_changed);
    const std::vector<std::pair<const char*, std::function<void(ui::EventDialog*)>>> ways{
        {"cancel button", [](ui::EventDialog* d) { d->findChild<QPushButton*>(u"cancel_btn"_s)->click(); }},
        {"close control", [](ui::EventDialog* d) { d->close(); }},
    };
    for (const auto& [way, answer] : ways) {
        SCOPED_TRACE(way);
        answer_modal<ui::EventDialog>([answer](ui::EventDialog* d) {
            // A valid title is filled in, so an empty database afterwards is due to the cancelling
            // and not to the refusal of a blank title.
            d->findChild<QLineEdit*>(u"title_edit"_s)->setText(u"당회"_s);
            answer(d);
        });
        click(u"add_event_btn"_s);
        EXPECT_TRUE(database::get_events(kDate).empty());
        EXPECT_EQ(event_list()->count(), 0);
    }
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(PanelTest, DeleteRemovesTheCurrentRowsEventOnlyWhenThereIsOne) {
    database::add_event(kDate, "구역예배");
    database::add_event(kDate, "당회");
    panel->load_date(kDay);
    QSignalSpy changed(panel.get(), &ui::DetailPanel::events_changed);

    // Loading a day selects no row, so the first click on delete has nothing to act on and must
    // neither remove an event nor signal.
    ASSERT_EQ(event_list()->currentRow(), -1);
    click(u"del_event_btn"_s);
    EXPECT_EQ(database::get_events(kDate).size(), 2u);
    EXPECT_EQ(changed.count(), 0);

    // Row 1 is 당회, the second event added; deleting it must leave the first, which a mistaken
    // fall-back to row 0 would not.
    event_list()->setCurrentRow(1);
    click(u"del_event_btn"_s);
    const auto left = database::get_events(kDate);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].title, "구역예배");
    EXPECT_EQ(event_rows(), QStringList{u"종일  구역예배"_s});
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].value<harnoly::Date>(), kDay);
}

// A box reads stored text back with its own line breaks: writing what was not
// edited would turn CRLF and U+2028 into plain line feeds.
TEST_F(PanelTest, AnUneditedBoxIsNeverWrittenSoItsStoredTextStaysByteForByte) {
    const std::string note = "첫 줄\r\n둘째\u00a0줄\u2028셋째";
    const database::Sermon sermon{"제목\u00a0하나", "본문\r\n끝\r\n"};
    database::save_note(kDate, note);
    database::save_sermon(kDate, sermon.title, sermon.text);
    panel->load_date(kDay);
    // Two occasions to save are tried, the button here and the date change below, and neither may
    // write a box that was not edited.
    click(u"save_btn"_s);
    panel->load_date(date::make(2026, 2, 2));
    EXPECT_EQ(database::load_note(kDate), note);
    EXPECT_EQ(database::load_sermon(kDate), sermon);
}

TEST_F(PanelTest, DeleteAsksFirstAndTheDeleteKeyDoesTheSame) {
    database::add_event(kDate, "구역예배");
    panel->load_date(kDay);
    event_list()->setCurrentRow(0);

    // An index into the question's choices, here 삭제 and 취소, so 1 is cancel. It serves for one
    // question.
    answers = {1};  // cancel
    click(u"del_event_btn"_s);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].text, u"‘구역예배’ 일정을 삭제할까요?"_s);
    EXPECT_EQ(questions[0].choices, (QStringList{u"삭제"_s, u"취소"_s}));
    EXPECT_EQ(database::get_events(kDate).size(), 1u);

    event_list()->setFocus();
    // The queued answer is used up, so this second question gets the fixture's default, which
    // confirms the deletion.
    QTest::keyClick(event_list(), Qt::Key_Delete);
    EXPECT_EQ(questions.size(), 2u);
    EXPECT_TRUE(database::get_events(kDate).empty());
    EXPECT_TRUE(event_rows().isEmpty());
}

TEST_F(PanelTest, EditingASingleEventByDoubleClickRoundTripsEveryField) {
    database::add_event(kDate,
                        {.title = "당회", .start_time = "19:00", .place = "소예배실", .details = "안건 셋"});
    panel->load_date(kDay);
    QSignalSpy changed(panel.get(), &ui::DetailPanel::events_changed);
    QString shown_title;
    QString shown_place;
    answer_modal<ui::EventDialog>([&](ui::EventDialog* d) {
        shown_title = d->title();
        shown_place = d->findChild<QLineEdit*>(u"place_edit"_s)->text();
        // Only the title is changed. Time, place and details come back unchanged in the stored
        // record only if the dialog was filled with them and returns them.
        d->findChild<QLineEdit*>(u"title_edit"_s)->setText(u"임시 당회"_s);
        d->findChild<QPushButton*>(u"add_btn"_s)->click();
    });
    QListWidgetItem* row = event_list()->item(0);
    event_list()->setCurrentItem(row);
    // Emits the list's signal directly, which reaches the panel's handler without needing the
    // row's position on the screen.
    emit event_list()->itemDoubleClicked(row);

    EXPECT_EQ(shown_title, u"당회"_s);
    EXPECT_EQ(shown_place, u"소예배실"_s);
    const auto stored = database::get_events(kDate);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].title, "임시 당회");
    EXPECT_EQ(stored[0].start_time, "19:00");
    EXPECT_EQ(stored[0].place, "소예배실");
    EXPECT_EQ(stored[0].details, "안건 셋");
    EXPECT_EQ(event_rows(), QStringList{u"19:00  임시 당회 · 소예배실"_s});
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(questions.empty());  // a single event needs no scope
}

// A retreat from 1 to 3 February, renamed from its second day: it still
// begins on the 1st and covers the same days.
TEST_F(PanelTest, AnEventOfSeveralDaysShowsOnEachDayAndIsEditedFromItsFirst) {
    // The end date is inclusive: 1 to 3 February is three days, so the loop below checks offsets 0
    // to 2 and offset 3 must be empty.
    database::add_event(kDate, {.title = "수련회", .end_date = "2026-02-03"});
    const harnoly::Date second = date::add_days(kDate, 1);
    panel->load_date(second);
    ASSERT_EQ(event_rows().size(), 1);
    answer_modal<ui::EventDialog>([](ui::EventDialog* d) {
        d->findChild<QLineEdit*>(u"title_edit"_s)->setText(u"청년 수련회"_s);
        d->findChild<QPushButton*>(u"add_btn"_s)->click();
    });
    event_list()->setCurrentRow(0);
    click(u"edit_event_btn"_s);
    for (int i = 0; i < 3; ++i) {
        const auto on_day = database::get_events(date::add_days(kDate, i));
        ASSERT_EQ(on_day.size(), 1u) << i;
        EXPECT_EQ(on_day[0].title, "청년 수련회");
        // The edit was made from the 2nd, but the start must stay on the 1st; taking the shown day
        // as the start would shift the event.
        EXPECT_EQ(on_day[0].start_date, date::date_key(kDate));
    }
    EXPECT_TRUE(database::get_events(date::add_days(kDate, 3)).empty());
}

// Weekly on Sundays from 1 February 2026; the panel shows 8 February.
TEST_F(PanelTest, AnOccurrenceOfASeriesAsksThisOneOrTheWholeSeries) {
    const harnoly::Date second = date::make(2026, 2, 8);
    const harnoly::Date third = date::make(2026, 2, 15);
    // Prepares the dialog's answer and opens nothing, so it must be called before the click on the
    // edit button.
    const auto rename_to = [](const QString& title) {
        answer_modal<ui::EventDialog>([title](ui::EventDialog* d) {
            d->findChild<QLineEdit*>(u"title_edit"_s)->setText(title);
            d->findChild<QPushButton*>(u"add_btn"_s)->click();
        });
    };
    // A load leaves no row selected, so a row is chosen again before an edit or a delete.
    const auto choose_row = [this] { event_list()->setCurrentRow(0); };
    const auto titles_on = [](harnoly::Date d) {
        std::vector<std::string> titles;
        for (const auto& e : database::get_events(d))
            titles.push_back(e.title);
        return titles;
    };
    database::add_event(kDate, {.title = "주일 성경공부", .rule = "FREQ=WEEKLY;BYDAY=SU"});
    panel->load_date(second);

    // Index 0 limits the change to 8 February; the Sundays before and after it must keep the old
    // title.
    answers = {0};  // this one
    choose_row();
    rename_to(u"연합 성경공부"_s);
    click(u"edit_event_btn"_s);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].choices.at(0), u"이 일정만"_s);
    EXPECT_EQ(titles_on(second), std::vector<std::string>{"연합 성경공부"});
    EXPECT_EQ(titles_on(third), std::vector<std::string>{"주일 성경공부"});
    EXPECT_EQ(titles_on(kDate), std::vector<std::string>{"주일 성경공부"});

    panel->load_date(third);
    // Asked from the 15th, but index 1 reaches back to the first occurrence on the 1st as well.
    // The 8th was changed on its own before and keeps its title.
    answers = {1};  // the whole series
    choose_row();
    rename_to(u"청년 성경공부"_s);
    click(u"edit_event_btn"_s);
    EXPECT_EQ(titles_on(kDate), std::vector<std::string>{"청년 성경공부"});
    EXPECT_EQ(titles_on(third), std::vector<std::string>{"청년 성경공부"});
    EXPECT_EQ(titles_on(second), std::vector<std::string>{"연합 성경공부"});  // the changed one stays

    // Takes the 15th out of the series while the 22nd goes on.
    answers = {0};  // delete this one
    choose_row();
    click(u"del_event_btn"_s);
    EXPECT_TRUE(titles_on(third).empty());
    EXPECT_EQ(titles_on(date::make(2026, 2, 22)), std::vector<std::string>{"청년 성경공부"});

    panel->load_date(date::make(2026, 2, 22));
    answers = {2};  // cancel
    choose_row();
    click(u"del_event_btn"_s);
    EXPECT_EQ(titles_on(date::make(2026, 2, 22)).size(), 1u);
    // The cancelled question left the row selected, so the next click needs no new choice.
    // Deleting the series from the 22nd also removes its first occurrence on the 1st.
    answers = {1};  // delete the series
    click(u"del_event_btn"_s);
    EXPECT_TRUE(titles_on(date::make(2026, 2, 22)).empty());
    EXPECT_TRUE(titles_on(kDate).empty());
    EXPECT_TRUE(reports.empty());
}

TEST_F(PanelTest, WithTheLectionaryOnTheSermonTitleAndTextAreKeptUnderTheReadings) {
    panel->load_date(kDay);
    auto* title = child<QLineEdit>(u"sermon_title_edit"_s);
    // isVisibleTo asks whether the box would show if the panel did, so the answer does not depend
    // on the panel being on screen.
    EXPECT_TRUE(title->isVisibleTo(panel.get()));
    EXPECT_TRUE(sermon_edit()->isVisibleTo(panel.get()));
    // QLineEdit::setText clears the modified flag, and a box that does not count as edited would
    // not be saved; insert sets the flag as typing does.
    title->insert(u"빛의 자녀"_s);  // as typed: the box counts as edited
    type_into(sermon_edit(), u"에베소서 5장 묵상"_s);
    panel->load_date(date::make(2026, 2, 2));  // leaving saves what was typed
    EXPECT_EQ(database::load_sermon(kDate), (database::Sermon{"빛의 자녀", "에베소서 5장 묵상"}));
    // No note was written, so the sermon by itself makes the day count as a written one.
    EXPECT_TRUE(database::get_written_days(2026, 2).contains("2026-02-01"));

    panel->load_date(kDay);
    EXPECT_EQ(title->text(), u"빛의 자녀"_s);
    EXPECT_EQ(sermon_edit()->toPlainText(), u"에베소서 5장 묵상"_s);
}

TEST_F(PanelTest, EventActionsTheDatabaseRefusesAreReportedOnceAndChangeNothing) {
    database::add_event(kDate, "구역예배");
    panel->load_date(kDay);
    QSignalSpy changed(panel.get(), &ui::DetailPanel::events_changed);

    // A refused add keeps the dialog open with the typed title and says why.
    refuse("events");
    QString kept_title;
    QString reason;
    answer_modal<ui::EventDialog>([&](ui::EventDialog* d) {
        d->findChild<QLineEdit*>(u"title_edit"_s)->setText(u"당회"_s);
        d->findChild<QPushButton*>(u"add_btn"_s)->click();
        // Title and reason are taken before reject, while the dialog is still open after the
        // refused add.
        kept_title = d->isVisible() ? d->title() : QString();
        reason = d->findChild<QLabel*>(u"error_lbl"_s)->text();
        d->reject();
    });
    click(u"add_event_btn"_s);
    EXPECT_EQ(kept_title, u"당회"_s);
    EXPECT_TRUE(reason.startsWith(ui::failed_action_text(ui::FailedAction::add_event)))
        << reason.toStdString();
    // The dialog has already shown the reason, so the failure must not be reported a second time
    // outside it.
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(database::get_events(kDate).size(), 1u);

    // Narrows the refusal to deletions. No dialog is open to show the reason this time, so it
    // arrives as a report.
    refuse("events", "DELETE");
    event_list()->setCurrentRow(0);
    click(u"del_event_btn"_s);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].action, ui::failed_action_text(ui::FailedAction::delete_event));
    EXPECT_EQ(database::get_events(kDate).size(), 1u);
    EXPECT_EQ(event_rows(), QStringList{u"종일  구역예배"_s});
    EXPECT_EQ(changed.count(), 0);

    allow_all();  // the panel keeps working
    // No row is chosen again: this works because the failed deletion left both the row and its
    // selection in place.
    click(u"del_event_btn"_s);
    EXPECT_TRUE(database::get_events(kDate).empty());
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(PanelTest, ASaveTheDatabaseRefusesKeepsTheTextAndTheStoredNote) {
    database::save_note(kDate, "이전 메모");
    panel->load_date(kDay);
    type_into(note_edit(), u" 그리고 새 줄"_s);

    // Refused after the load, so the panel holds the earlier note and the typed addition when the
    // save fails.
    refuse("notes");
    click(u"save_btn"_s);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].action, ui::failed_action_text(ui::FailedAction::save_note));
    EXPECT_EQ(note_edit()->toPlainText(), u"이전 메모 그리고 새 줄"_s);
    EXPECT_EQ(database::load_note(kDate), "이전 메모");
    EXPECT_EQ(text(u"save_status"_s), u"저장 안 됨"_s);

    allow_all();
    click(u"save_btn"_s);
    // Still the one report from the failed attempt, so the second save added none.
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(database::load_note(kDate), "이전 메모 그리고 새 줄");
    EXPECT_EQ(text(u"save_status"_s), u"저장됨 ✓"_s);
}

TEST_F(PanelTest, TypedNoteIsSavedForItsOwnDateWhenAnotherDateLoads) {
    // The other day has a note of its own, so text saved under the wrong date would overwrite it
    // and show up below.
    database::save_note(date::make(2026, 2, 2), "둘째 날 메모");
    panel->load_date(kDay);
    type_into(note_edit(), u"첫째 날 메모"_s);

    // The pending text has to be written while the panel still stands on the 1st; if the date
    // moved first, it would land on the 2nd.
    panel->load_date(harnoly::date::make(2026, 2, 2));
    EXPECT_EQ(note_edit()->toPlainText(), u"둘째 날 메모"_s);
    EXPECT_EQ(database::load_note(kDate), "첫째 날 메모");
    EXPECT_EQ(database::load_note(date::make(2026, 2, 2)), "둘째 날 메모");

    panel->load_date(kDay);
    EXPECT_EQ(note_edit()->toPlainText(), u"첫째 날 메모"_s);
}

TEST_F(PanelTest, AnUneditedNoteIsNotWrittenBackOnADateChange) {
    panel->load_date(kDay);
    // Stored after the load, so the box still holds the older, empty text. Writing that back on
    // the date change would wipe this note.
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
    // The note box was not edited, so saving the sermon must leave the note empty.
    EXPECT_EQ(database::load_note(kDate), "");

    type_into(note_edit(), u"둘째 날"_s);
    // Saves without leaving the day, so the box must go on showing the same text.
    panel->save_pending_edits();
    EXPECT_EQ(database::load_note(date::make(2026, 2, 2)), "둘째 날");
    EXPECT_EQ(note_edit()->toPlainText(), u"둘째 날"_s);
}

TEST_F(PanelRclOffTest, ReloadingTheSameDateKeepsWhatIsTyped) {
    panel->load_date(kDay);
    type_into(note_edit(), u"쓰는 중"_s);
    type_into(sermon_edit(), u"요한복음 3:16"_s);

    // With edits pending, a reload of the same date must neither refill the boxes from the
    // database nor save them; the empty stored note below shows the latter.
    switch_language();  // the panel reloads its date
    switch_theme();
    panel->load_date(kDay);  // as the window does after either switch
    EXPECT_EQ(note_edit()->toPlainText(), u"쓰는 중"_s);
    EXPECT_EQ(sermon_edit()->toPlainText(), u"요한복음 3:16"_s);
    EXPECT_EQ(database::load_note(kDate), "");

    panel->load_date(harnoly::date::make(2026, 2, 2));  // still counted as edited
    EXPECT_EQ(database::load_note(kDate), "쓰는 중");
    EXPECT_EQ(database::load_sermon_text(kDate), "요한복음 3:16");
}

TEST_F(PanelTest, ReloadingAnUneditedDateShowsTheStoredNote) {
    panel->load_date(kDay);
    // The counterpart with nothing typed: a reload of the same date must then fetch the stored
    // text afresh.
    database::save_note(kDate, "나중에 저장된 메모");
    panel->load_date(kDay);
    EXPECT_EQ(note_edit()->toPlainText(), u"나중에 저장된 메모"_s);
}

TEST_F(PanelTest, ALoadThatFailsLeavesThePanelAsItWas) {
    database::add_event(kDate, "구역예배");
    panel->load_date(kDay);
    type_into(note_edit(), u"쓰는 중"_s);
    // Heading and reading title are noted before anything breaks, to show later that a failed load
    // replaced neither.
    const QString heading = text(u"date_label"_s);
    const QString title = text(u"lect_title"_s);

    struct Case {
        const char* what;
        std::function<void()> break_it;
    };
    // Two ways for the move to 5 April to fail: the pending note cannot be written, or the new
    // day's readings cannot be read.
    const std::vector<Case> cases{
        {"the typed note cannot be saved", [this] { refuse("notes"); }},
        {"the lectionary cannot be read",
         [] { harnoly::lectionary::set_file(harnoly::test::kUiFixtures / "missing_lectionary.json"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.break_it();
        // The exception has to reach the caller, and the panel must still stand on its old day
        // with its old contents.
        EXPECT_ANY_THROW(panel->load_date(harnoly::date::make(2026, 4, 5)));
        EXPECT_EQ(panel->current_date(), kDay);
        EXPECT_EQ(text(u"date_label"_s), heading);
        EXPECT_EQ(text(u"lect_title"_s), title);
        EXPECT_EQ(event_rows(), QStringList{u"종일  구역예배"_s});
        EXPECT_EQ(note_edit()->toPlainText(), u"쓰는 중"_s);
        // In the lectionary case notes can be written, yet nothing may be stored: a failed change
        // of date leaves the text pending.
        EXPECT_EQ(database::load_note(kDate), "");
        // Both causes are undone after each round, so the second case fails for its own reason
        // alone.
        allow_all();
        harnoly::lectionary::set_file(harnoly::test::kUiFixtures / "lectionary_panel.json");
    }

    // The text typed at the start has outlasted two failed loads and is now stored under 1
    // February, the day it was typed for.
    panel->load_date(harnoly::date::make(2026, 4, 5));  // the typed note was still pending
    EXPECT_EQ(database::load_note(kDate), "쓰는 중");
}

}  // namespace
