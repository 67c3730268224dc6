// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Typed text saves itself, and a text saved meanwhile by another writer is
// put to the user instead of being overwritten.
#include "panel_fixture.hpp"

#include "text/failed_action.hpp"
#include "ui/dialogs/conflict_dialog.hpp"

#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;
using harnoly::test::PanelTest;
namespace database = harnoly::database;
namespace lang = harnoly::lang;
namespace ui = harnoly::ui;
namespace date = harnoly::date;

namespace {

// Types into the panel's note and sermon boxes, lets a pause, a loss of focus, the save button or
// a change of date store the text, and compares the database with the status mark and the reports.
// A conflict is staged by writing to the database after load_date, so the stored text no longer
// matches what the panel read. The answer to a modal dialog has to be set up before the action
// that opens it, because that action does not return until the dialog closes.
const harnoly::Date kDay = date::make(2026, 2, 1);
// An upper limit, not a delay: qWaitFor returns as soon as its condition holds, so a passing test
// does not spend this time.
constexpr int kPatienceMs = 5000;  // far beyond the autosave's second

class AutosaveTest : public PanelTest {
protected:
    QString mark() const { return text(u"save_status"_s); }
};

TEST_F(AutosaveTest, TypedTextSavesItselfOnceTypingStops) {
    database::save_note(kDay, "stored");
    panel->load_date(kDay);
    EXPECT_EQ(mark(), QString());  // loading is not typing
    // Created after the load, so it counts what typing causes and nothing from loading.
    QSignalSpy saved(panel.get(), &ui::DetailPanel::texts_saved);

    type_into(note_edit(), u" 심방"_s);
    type_into(child<QTextEdit>(u"sermon_edit"_s), u"요한복음 3:16"_s);
    EXPECT_EQ(mark(), lang::t(u"saving"_s));
    EXPECT_EQ(database::load_note(kDay), "stored");  // not before typing stops

    // qWaitFor keeps the event loop running, which a timer needs in order to fire; a plain sleep
    // would hold the autosave back.
    EXPECT_TRUE(QTest::qWaitFor([] { return database::load_note(kDay) == "stored 심방"; }, kPatienceMs));
    EXPECT_EQ(database::load_sermon(kDay).text, "요한복음 3:16");
    EXPECT_EQ(mark(), lang::t(u"saved"_s));
    // The note and the sermon were both edited, yet one pause stores them together and signals
    // once.
    EXPECT_EQ(saved.count(), 1);
    EXPECT_FALSE(note_edit()->document()->isModified());
    EXPECT_TRUE(reports.empty());
}

TEST_F(AutosaveTest, LeavingTheBoxSavesAtOnce) {
    panel->load_date(kDay);
    // Covers both kinds of box, the multi-line editor and the single-line title, which take typed
    // text in different ways.
    for (QWidget* box : {static_cast<QWidget*>(note_edit()),
                         static_cast<QWidget*>(child<QLineEdit>(u"sermon_title_edit"_s))}) {
        SCOPED_TRACE(box->objectName().toStdString());
        if (auto* text_box = qobject_cast<QTextEdit*>(box))
            type_into(text_box, u"메모"_s);
        else
            QTest::keyClicks(box, u"Title"_s);
        // A made-up event spares the test from depending on which window the desktop has
        // activated. It is delivered synchronously and nothing waits afterwards, so the save has
        // to happen while the event is handled.
        QFocusEvent focus_out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(box, &focus_out);
    }
    EXPECT_EQ(database::load_note(kDay), "메모");
    EXPECT_EQ(database::load_sermon(kDay).title, "Title");
    EXPECT_EQ(mark(), lang::t(u"saved"_s));
}

// An autosave that fails says so beside the button, opens no message box,
// keeps the text and tries again at the next pause.
TEST_F(AutosaveTest, AFailedAutosaveMarksTheTextNotSavedAndTheNextPauseSavesIt) {
    panel->load_date(kDay);
    // Refused only after the load, so the failure can come from nothing but the autosave.
    refuse_writes();
    type_into(note_edit(), u"잃으면 안 되는 메모"_s);
    EXPECT_TRUE(QTest::qWaitFor([this] { return mark() == lang::t(u"not_saved"_s); }, kPatienceMs));
    EXPECT_TRUE(child<QLabel>(u"save_status"_s)->toolTip().contains(u"another program is using the file"_s));
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(note_edit()->toPlainText(), u"잃으면 안 되는 메모"_s);

    allow_all();
    // One more character starts a new pause. The note stored then must hold the earlier text too,
    // which shows that the failed attempt dropped nothing.
    type_into(note_edit(), u"."_s);
    EXPECT_TRUE(
        QTest::qWaitFor([] { return database::load_note(kDay) == "잃으면 안 되는 메모."; }, kPatienceMs));
    EXPECT_EQ(mark(), lang::t(u"saved"_s));
}

// What is stored is what the box holds: no-break spaces and line separators
// stay as they are, even in text that was edited.
TEST_F(AutosaveTest, EditedTextIsStoredAsTheBoxHoldsIt) {
    // QTextDocument::toPlainText turns U+00A0 into a space and U+2028 into a line feed, so saving
    // through it would break the rows that hold them. The third row checks that a typed line break
    // is stored as a line feed.
    const struct {
        const char* stored;
        QString typed;
        const char* saved;
    } cases[] = {
        {"a\u00A0b", u"c"_s, "a\u00A0bc"},
        {"줄\u2028바꿈", u"!"_s, "줄\u2028바꿈!"},
        {"", u"첫 줄\n둘째 줄"_s, "첫 줄\n둘째 줄"},
        {"x", u"\u00A0y"_s, "x\u00A0y"},
    };
    harnoly::Date day = kDay;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        database::save_note(day, c.stored);
        panel->load_date(day);
        type_into(note_edit(), c.typed);
        click(u"save_btn"_s);
        EXPECT_EQ(database::load_note(day), c.saved);
        day = date::add_days(day, 1);
    }
}

TEST_F(AutosaveTest, ANoteSavedElsewhereIsShownBesideThisOneAndTheUserChoosesWhatStays) {
    using Choice = ui::ConflictDialog::Choice;
    // Each row gives a choice and the note it must leave. For "both", this window's text comes
    // first, then a blank line, then the stored text.
    const struct {
        const char* name;
        std::optional<Choice> choice;  // none: the dialog is closed without a choice
        const char* stored;            // afterwards
    } cases[] = {
        {"both", Choice::both, "원래 메모 + 이 창\n\n다른 창의 메모"},
        {"mine", Choice::mine, "원래 메모 + 이 창"},
        {"stored", Choice::stored, "다른 창의 메모"},
        {"undecided", std::nullopt, "다른 창의 메모"},
    };
    harnoly::Date day = kDay;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reports.clear();
        database::save_note(day, "원래 메모");
        panel->load_date(day);
        database::save_note(day, "다른 창의 메모");  // another window saves
        type_into(note_edit(), u" + 이 창"_s);

        QString shown_mine;
        QString shown_stored;
        // The handler reads both texts before it presses a button. It may write to locals by
        // reference because the click below is still waiting while it runs.
        answer_modal<ui::ConflictDialog>([&](ui::ConflictDialog* dialog) {
            shown_mine = dialog->findChild<QPlainTextEdit*>(u"mine_text"_s)->toPlainText();
            shown_stored = dialog->findChild<QPlainTextEdit*>(u"stored_text"_s)->toPlainText();
            if (!c.choice) {
                dialog->reject();
                return;
            }
            const QString button = *c.choice == Choice::both   ? u"keep_both_btn"_s
                                   : *c.choice == Choice::mine ? u"keep_mine_btn"_s
                                                               : u"keep_stored_btn"_s;
            dialog->findChild<QPushButton*>(button)->click();
        });
        click(u"save_btn"_s);

        EXPECT_EQ(shown_mine, u"원래 메모 + 이 창"_s);
        EXPECT_EQ(shown_stored, u"다른 창의 메모"_s);
        EXPECT_EQ(database::load_note(day), c.stored);
        if (c.choice) {
            EXPECT_TRUE(reports.empty());
            EXPECT_EQ(note_edit()->toPlainText(), QString::fromUtf8(c.stored));
            EXPECT_FALSE(note_edit()->document()->isModified());
        } else {
            // Nothing is written and nothing dropped: the typed text waits in its box.
            ASSERT_EQ(reports.size(), 1u);
            EXPECT_EQ(reports[0].action, ui::failed_action_text(ui::FailedAction::save_note));
            EXPECT_EQ(note_edit()->toPlainText(), u"원래 메모 + 이 창"_s);
            EXPECT_TRUE(note_edit()->document()->isModified());
            EXPECT_EQ(mark(), lang::t(u"not_saved"_s));
            // The text is still unsaved, so the load at the end of this round tries to save it and
            // meets the same conflict. Without a second answer that dialog would stay open.
            answer_modal<ui::ConflictDialog>([](ui::ConflictDialog* dialog) {
                dialog->findChild<QPushButton*>(u"keep_mine_btn"_s)->click();
            });
        }
        day = date::add_days(day, 1);  // a date change saves what is pending
        panel->load_date(day);
    }
    // Day offset 3 is the "undecided" row, the fourth in the table. Its text was finally stored by
    // the date change, once "mine" had been chosen.
    EXPECT_EQ(database::load_note(date::add_days(kDay, 3)), "원래 메모 + 이 창");
}

TEST_F(AutosaveTest, ASermonChangedElsewhereKeepsBothTitlesAndTextsWhenAskedTo) {
    database::save_sermon(kDay, "제목", "원고");
    panel->load_date(kDay);
    database::save_sermon(kDay, "다른 제목", "원고");  // only the title changed elsewhere
    type_into(sermon_edit(), u" 보탬"_s);
    answer_modal<ui::ConflictDialog>(
        [](ui::ConflictDialog* dialog) { dialog->findChild<QPushButton*>(u"keep_both_btn"_s)->click(); });
    click(u"save_btn"_s);
    // Titles are joined with a slash and texts with a blank line, mine first. The stored text 원고
    // is appended whole, although it had not changed since the load.
    EXPECT_EQ(database::load_sermon(kDay), (database::Sermon{"제목 / 다른 제목", "원고 보탬\n\n원고"}));
    EXPECT_EQ(child<QLineEdit>(u"sermon_title_edit"_s)->text(), u"제목 / 다른 제목"_s);
    EXPECT_TRUE(reports.empty());
}

// Another writer that stored the very text typed here is no conflict.
TEST_F(AutosaveTest, TheSameTextSavedElsewhereAsksNothing) {
    panel->load_date(kDay);
    // The panel loaded an empty note, so the stored text has changed since, but it equals what is
    // about to be typed. No dialog answer is prepared, as none may open.
    database::save_note(kDay, "같은 글");
    type_into(note_edit(), u"같은 글"_s);
    click(u"save_btn"_s);
    EXPECT_EQ(database::load_note(kDay), "같은 글");
    EXPECT_EQ(mark(), lang::t(u"saved"_s));
    EXPECT_TRUE(reports.empty());
}

}  // namespace
