// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The event dialog: its fields, their checks, and how it is answered.
#include "ui/dialogs/event/event_dialog.hpp"
#include "core/calendar/liturgical.hpp"
#include "palette/theme.hpp"
#include "text/lang.hpp"
#include "text/qt_date.hpp"
#include "ui/parts/qt_translations.hpp"

#include <QCoreApplication>
#include <QLabel>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTimeEdit>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <vector>

using namespace Qt::StringLiterals;
using harnoly::ui::EventDialog;
namespace lang = harnoly::lang;

namespace {

// Holds one dialog for a new event and can replace the colour chooser, so that no real colour
// window opens. The chooser and the language outlive a single test, so TearDown() puts both back;
// a test may therefore call lang::toggle() and leave the way back to the fixture.
class EventDialogTest : public ::testing::Test {
protected:
    // The tests compare Korean texts, and `dialog` is built with the fixture, before SetUp() runs,
    // so a language left on English would already be in its labels.
    void SetUp() override { ASSERT_FALSE(lang::is_en()) << "an earlier test left English on"; }
    void TearDown() override {
        EventDialog::set_color_chooser(_previous);
        if (lang::is_en())
            lang::toggle();
    }

    // Answers the colour chooser with `answers` in turn, recording what it was given.
    void answer_chooser(std::vector<QColor> answers) {
        _previous = EventDialog::set_color_chooser([this, answers](QWidget* parent, const QColor& initial) {
            parents.push_back(parent);
            initials.push_back(initial);
            // The call was recorded just above, so the first call has size 1 and takes answer 0. A
            // call beyond the given answers throws from at() and does not read past the end.
            return answers.at(initials.size() - 1);
        });
    }

    QLineEdit* title_edit() { return dialog.findChild<QLineEdit*>(u"title_edit"_s); }
    QPushButton* button(const QString& name) { return dialog.findChild<QPushButton*>(name); }

    EventDialog dialog{harnoly::date::make(2027, 3, 14)};
    std::vector<QWidget*> parents;
    std::vector<QColor> initials;

private:
    EventDialog::ColorChooser _previous;
};

TEST_F(EventDialogTest, TitleLosesLeadingAndTrailingUnicodeWhiteSpace) {
    struct Case {
        QString typed;
        QString title;
    };
    // Besides plain spaces and tabs, the rows cover the ideographic space U+3000, the no-break
    // space U+00A0, the em space U+2003 and the line separator U+2028. The space inside a title
    // stays, and a title of nothing but white space becomes empty.
    const std::vector<Case> cases{
        {u"구역예배"_s, u"구역예배"_s},
        {u"  당회  "_s, u"당회"_s},
        {u"\t심방\t"_s, u"심방"_s},
        {u"\u3000성가대 연습\u3000"_s, u"성가대 연습"_s},
        {u"\u00A0\u2003새벽기도\u2028"_s, u"새벽기도"_s},
        {u"   "_s, QString()},
        {u"\u3000\t \u3000"_s, QString()},
    };
    for (const Case& c : cases) {
        title_edit()->setText(c.typed);
        EXPECT_EQ(dialog.title(), c.title) << c.typed.toStdString();
    }
}

TEST_F(EventDialogTest, ColourIsTheDefaultUntilOneIsPicked) {
    EXPECT_EQ(dialog.color(), u"#1565C0"_s);
    EXPECT_TRUE(button(u"color_btn"_s)->styleSheet().contains(u"background: #1565C0"_s));

    // The second answer is an invalid QColor, which is how Qt's colour dialog reports a cancel.
    answer_chooser({QColor(0xAB, 0xCD, 0xEF), QColor()});
    button(u"color_btn"_s)->click();
    // A colour from the full chooser comes back in lower case, while the default and the swatches
    // keep the upper-case spelling they were given.
    EXPECT_EQ(dialog.color(), u"#abcdef"_s);
    const QString picked_style = button(u"color_btn"_s)->styleSheet();
    EXPECT_TRUE(picked_style.contains(u"background: #abcdef"_s));

    button(u"color_btn"_s)->click();  // cancelled
    EXPECT_EQ(dialog.color(), u"#abcdef"_s);
    // The whole style sheet is compared, so a cancel may not restyle the button in other ways
    // either.
    EXPECT_EQ(button(u"color_btn"_s)->styleSheet(), picked_style);

    // Asserted, not expected, because the lines below index into both vectors.
    ASSERT_EQ(initials.size(), 2u);
    EXPECT_EQ(initials[0], QColor(0x15, 0x65, 0xC0));  // preset to the colour of the moment
    EXPECT_EQ(initials[1], QColor(0xAB, 0xCD, 0xEF));
    EXPECT_EQ(parents[0], &dialog);
}

TEST_F(EventDialogTest, AddAcceptsAndCancelOrCloseRejects) {
    struct Case {
        const char* way;
        // A plain function pointer is enough, as the lambdas in the table capture nothing.
        void (*answer)(EventDialog&);
        int result;
    };
    const std::vector<Case> cases{
        {"add", [](EventDialog& d) { d.findChild<QPushButton*>(u"add_btn"_s)->click(); }, QDialog::Accepted},
        {"cancel", [](EventDialog& d) { d.findChild<QPushButton*>(u"cancel_btn"_s)->click(); },
         QDialog::Rejected},
        {"close control", [](EventDialog& d) { d.close(); }, QDialog::Rejected},
    };
    for (const Case& c : cases) {
        EventDialog d(harnoly::date::make(2026, 1, 1));
        // With a blank title the add button would refuse and leave the dialog open.
        d.findChild<QLineEdit*>(u"title_edit"_s)->setText(u"구역 예배"_s);
        d.show();
        c.answer(d);
        EXPECT_EQ(d.result(), c.result) << c.way;
        // QDialog's result starts out equal to Rejected, so the result alone would not show that
        // cancel or close did anything; the hidden dialog does.
        EXPECT_FALSE(d.isVisible()) << c.way;
    }
}

TEST_F(EventDialogTest, BuiltInTheLanguageAndPaletteOfTheMoment) {
    EXPECT_EQ(dialog.windowTitle(), u"일정 추가"_s);
    EXPECT_EQ(dialog.minimumWidth(), 380);
    EXPECT_EQ(title_edit()->placeholderText(), lang::t(u"dlg_event_ph"_s));
    EXPECT_TRUE(title_edit()->text().isEmpty());
    // The expected colours are read from the palette in force, so the test holds for whichever
    // theme is active.
    EXPECT_TRUE(dialog.styleSheet().contains(harnoly::theme::palette().surface));
    EXPECT_TRUE(button(u"add_btn"_s)->styleSheet().contains(harnoly::theme::palette().accent));

    EXPECT_EQ(dialog.findChild<QLabel*>(u"day_lbl"_s)->text(), u"2027년 3월 14일 (일)에 추가합니다"_s);

    lang::toggle();
    // A second dialog is built after the switch, because the texts under test are those a dialog
    // takes on when it is constructed.
    EventDialog english(harnoly::date::make(2026, 12, 20));
    EXPECT_EQ(english.findChild<QLabel*>(u"day_lbl"_s)->text(), u"Adds to Sun, December 20, 2026"_s);
    EXPECT_EQ(english.windowTitle(), u"Add Event"_s);
    EXPECT_EQ(english.findChild<QPushButton*>(u"add_btn"_s)->text(), u"Add"_s);
    EXPECT_EQ(english.findChild<QPushButton*>(u"cancel_btn"_s)->text(), u"Cancel"_s);
    EXPECT_EQ(english.findChild<QPushButton*>(u"color_btn"_s)->text(), u"More…"_s);
}

TEST_F(EventDialogTest, SwatchesOfferTheLiturgicalColoursAndAFewMore) {
    // The swatches are found by the prefix of their object names, so one added to the dialog under
    // that prefix changes the count expected below.
    const QList<QPushButton*> swatches = dialog.findChildren<QPushButton*>(QRegularExpression(u"^swatch_"_s));
    EXPECT_EQ(swatches.size(), 12);
    for (const harnoly::liturgical::LiturgicalColor& colour : harnoly::liturgical::COLORS) {
        // The hex text is passed with its length, so the conversion does not depend on a
        // terminating null.
        const QString hex = QString::fromLatin1(colour.hex.data(), static_cast<qsizetype>(colour.hex.size()));
        // A swatch is named after its colour without the # and in lower case: #1565C0 becomes
        // swatch_1565c0.
        QPushButton* swatch = button(u"swatch_"_s + hex.mid(1).toLower());
        ASSERT_NE(swatch, nullptr) << colour.key;
        EXPECT_FALSE(swatch->toolTip().isEmpty());
        swatch->click();
        // The dialog gives the colour back in the table's own spelling, not the lower-case form
        // used in the object name.
        EXPECT_EQ(dialog.color(), hex);
        EXPECT_TRUE(button(u"color_btn"_s)->styleSheet().contains(u"background: "_s + hex));
    }
    EXPECT_EQ(button(u"swatch_f5f5f5"_s)->toolTip(), u"흰색"_s);
    // On the white swatch's colour the chooser's text turns dark.
    button(u"swatch_f5f5f5"_s)->click();
    EXPECT_FALSE(button(u"color_btn"_s)->styleSheet().contains(u"color: #ffffff"_s));
    EXPECT_TRUE(parents.empty());  // the full chooser only behind its button
}

// The chosen colour shows as the one checked swatch: at the start, after a
// click, and none for a colour from the full chooser.
TEST_F(EventDialogTest, TheChosenColourIsTheCheckedSwatch) {
    // Returns the names of the checked swatches as a list, so comparing with a single name also
    // fails when two are checked at once.
    const auto checked = [this] {
        QStringList names;
        for (QPushButton* swatch : dialog.findChildren<QPushButton*>(QRegularExpression(u"^swatch_"_s))) {
            if (swatch->isChecked())
                names << swatch->objectName();
        }
        return names;
    };
    EXPECT_EQ(checked(), QStringList{u"swatch_"_s + dialog.color().mid(1).toLower()}) << "the default colour";
    button(u"swatch_c62828"_s)->click();
    EXPECT_EQ(checked(), QStringList{u"swatch_c62828"_s});
    // A checkable button on its own would be unchecked by a second click; here the choice has to
    // survive it, since the dialog's colour does not change.
    button(u"swatch_c62828"_s)->click();  // a second click keeps it chosen
    EXPECT_EQ(checked(), QStringList{u"swatch_c62828"_s});
    EXPECT_EQ(dialog.color(), u"#C62828"_s);
    answer_chooser({QColor(0xAB, 0xCD, 0xEF)});
    button(u"color_btn"_s)->click();
    // #abcdef belongs to no swatch, so the one checked before must be released, not left as a
    // false sign of the current colour.
    EXPECT_TRUE(checked().isEmpty());
    EXPECT_THAT(button(u"swatch_1565c0"_s)->styleSheet().toStdString(),
                testing::HasSubstr("QPushButton:checked"));

    harnoly::database::EventRecord stored;
    stored.title = "성가대";
    stored.color = "#2E7D32";
    EventDialog editing(harnoly::date::make(2026, 12, 20), stored, false);
    EXPECT_TRUE(editing.findChild<QPushButton*>(u"swatch_2e7d32"_s)->isChecked())
        << "an edited event's colour";
}

TEST_F(EventDialogTest, FieldsThatCannotBeStoredKeepTheDialogOpenWithTheReason) {
    struct Case {
        const char* what;
        QString title;
        bool timed;
        // Left as null times in the all-day rows, where they are not read.
        QTime start, end;
        QString reason_key;
    };
    // The emoji takes two UTF-16 units, so 201 of them have a QString length of 402. Together with
    // the 200 accepted at the end of the test, length 400, this shows that the limit of 200 counts
    // code points and not QChars.
    const std::vector<Case> cases{
        {"blank", u"   "_s, false, {}, {}, u"err_blank_title"_s},
        {"ideographic spaces", u"\u3000\u3000"_s, false, {}, {}, u"err_blank_title"_s},
        {"201 code points", u"😀"_s.repeated(201), false, {}, {}, u"err_long_title"_s},
        {"end before start", u"새벽기도"_s, true, QTime(6, 0), QTime(5, 30), u"err_end_before_start"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EventDialog d(harnoly::date::make(2026, 1, 1));
        bool stored = false;
        d.set_store([&stored](const harnoly::database::EventFields&) { stored = true; });
        d.findChild<QLineEdit*>(u"title_edit"_s)->setText(c.title);
        d.findChild<QCheckBox*>(u"all_day_box"_s)->setChecked(!c.timed);
        if (c.timed) {
            d.findChild<QTimeEdit*>(u"start_edit"_s)->setTime(c.start);
            d.findChild<QCheckBox*>(u"end_box"_s)->setChecked(true);
            // The end is set after the start because moving the start can carry the end along to
            // keep the duration, which would overwrite an end set earlier.
            d.findChild<QTimeEdit*>(u"end_edit"_s)->setTime(c.end);
        }
        // The dialog has to be on screen before the checks below, as isVisible() on the error
        // label is false while its window is hidden.
        d.show();
        d.findChild<QPushButton*>(u"add_btn"_s)->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_FALSE(stored);
        const QLabel* error = d.findChild<QLabel*>(u"error_lbl"_s);
        EXPECT_TRUE(error->isVisible());
        // The first five characters identify the message, so the test does not depend on how the
        // rest of the text is filled in.
        EXPECT_TRUE(error->text().startsWith(lang::t(c.reason_key).left(5))) << error->text().toStdString();
        // The typed text stays exactly as it was, outer spaces included, although the title that
        // was checked is the trimmed one.
        EXPECT_EQ(d.findChild<QLineEdit*>(u"title_edit"_s)->text(), c.title);
    }
    // 200 code points are fine.
    EventDialog fits(harnoly::date::make(2026, 1, 1));
    fits.findChild<QLineEdit*>(u"title_edit"_s)->setText(u"😀"_s.repeated(200));
    fits.show();
    fits.findChild<QPushButton*>(u"add_btn"_s)->click();
    EXPECT_EQ(fits.result(), QDialog::Accepted);
}

TEST_F(EventDialogTest, AFailingStoreKeepsTheDialogAndTheTypedTitle) {
    // The dialog has to catch what the store throws: the exception must not leave click(), and its
    // message has to appear in the error line for the user to see.
    dialog.set_store(
        [](const harnoly::database::EventFields&) { throw std::runtime_error("database is locked"); });
    title_edit()->setText(u"당회"_s);
    dialog.show();
    button(u"add_btn"_s)->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(title_edit()->text(), u"당회"_s);
    EXPECT_TRUE(dialog.findChild<QLabel*>(u"error_lbl"_s)->text().contains(u"database is locked"_s));
}

TEST_F(EventDialogTest, EveryFieldReachesTheStoreAndAnEditShowsThemAgain) {
    title_edit()->setText(u"  새벽기도회 "_s);
    dialog.findChild<QCheckBox*>(u"all_day_box"_s)->setChecked(false);
    dialog.findChild<QTimeEdit*>(u"start_edit"_s)->setTime(QTime(5, 30));
    dialog.findChild<QCheckBox*>(u"end_box"_s)->setChecked(true);
    dialog.findChild<QTimeEdit*>(u"end_edit"_s)->setTime(QTime(6, 30));
    dialog.findChild<QLineEdit*>(u"place_edit"_s)->setText(u"본당"_s);
    dialog.findChild<QPlainTextEdit*>(u"details_edit"_s)->setPlainText(u"인도: 김 목사\n특송"_s);
    button(u"swatch_6a1b9a"_s)->click();
    // Monday to Saturday, ten times, from a Monday: a series falls on its own date.
    dialog.findChild<QDateEdit*>(u"date_edit"_s)->setDate(QDate(2027, 3, 15));
    auto* repeat = dialog.findChild<QComboBox*>(u"repeat_kind"_s);
    // Entries are picked by position: index 2 is the weekly choice here, and index 2 of the end
    // list below ends the series by count, as the stored rule shows. Reordering either list breaks
    // this test.
    repeat->setCurrentIndex(2);
    // The weekday boxes are numbered from Monday as 0, so i < 6 ticks Monday to Saturday and
    // leaves Sunday out.
    for (int i = 0; i < 7; ++i)
        dialog.findChild<QCheckBox*>(u"repeat_weekday_%1"_s.arg(i))->setChecked(i < 6);
    dialog.findChild<QComboBox*>(u"repeat_end"_s)->setCurrentIndex(2);
    dialog.findChild<QSpinBox*>(u"repeat_count"_s)->setValue(10);

    std::optional<harnoly::database::EventFields> stored;
    dialog.set_store([&stored](const harnoly::database::EventFields& f) { stored = f; });
    dialog.show();
    button(u"add_btn"_s)->click();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(stored->title, "새벽기도회");
    EXPECT_EQ(stored->start_time, "05:30");
    EXPECT_EQ(stored->end_time, "06:30");
    EXPECT_EQ(stored->place, "본당");
    EXPECT_EQ(stored->details, "인도: 김 목사\n특송");
    EXPECT_EQ(stored->color, "#6A1B9A");
    // The days follow the order of the week, and the count of 10 limits occurrences, not weeks.
    EXPECT_EQ(stored->rule, "FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR,SA;COUNT=10");

    harnoly::database::EventRecord record;
    record.title = stored->title;
    record.color = stored->color;
    record.start_time = stored->start_time;
    record.end_time = stored->end_time;
    record.place = stored->place;
    record.details = stored->details;
    record.rule = stored->rule;
    // With the last argument true the dialog offers the repeat choices for the whole series; with
    // false it is built without them, as for `one` below.
    EventDialog edit(harnoly::date::make(2027, 3, 15), record, true);
    EXPECT_EQ(edit.windowTitle(), u"일정 수정"_s);
    EXPECT_EQ(edit.findChild<QPushButton*>(u"add_btn"_s)->text(), u"저장"_s);
    std::optional<harnoly::database::EventFields> again;
    edit.set_store([&again](const harnoly::database::EventFields& f) { again = f; });
    edit.show();
    edit.findChild<QPushButton*>(u"add_btn"_s)->click();
    ASSERT_TRUE(again.has_value());
    // Nothing is touched in between, so any difference would come from how the dialog reads a
    // record into its widgets and back.
    EXPECT_EQ(again->title, stored->title);
    EXPECT_EQ(again->start_time, stored->start_time);
    EXPECT_EQ(again->end_time, stored->end_time);
    EXPECT_EQ(again->place, stored->place);
    EXPECT_EQ(again->details, stored->details);
    EXPECT_EQ(again->color, stored->color);
    EXPECT_EQ(again->rule, stored->rule);

    // A rule the choices cannot say is kept as it was; one occurrence edits without a repeat.
    record.rule = "FREQ=MONTHLY;BYDAY=2TU,4TU";
    // 9 March 2027 is the second Tuesday, so the date does fall on the rule. It is kept as custom
    // because no single choice names two weekdays of the month.
    EventDialog custom(harnoly::date::make(2027, 3, 9), record, true);
    custom.set_store([&again](const harnoly::database::EventFields& f) { again = f; });
    custom.show();
    custom.findChild<QPushButton*>(u"add_btn"_s)->click();
    // `again` still holds the weekly rule from the earlier edit, so this also fails if the store
    // is not called.
    EXPECT_EQ(again->rule, "FREQ=MONTHLY;BYDAY=2TU,4TU");
    EventDialog one(harnoly::date::make(2027, 3, 9), record, false);
    // The repeat list is not merely hidden but absent, so code that looks it up must allow for
    // null.
    EXPECT_EQ(one.findChild<QComboBox*>(u"repeat_kind"_s), nullptr);
    // The record still carries a rule, yet an edit of one occurrence gives an empty one.
    EXPECT_EQ(one.fields().rule, "");
}

// A retreat over three days, and a night meeting that ends the next morning.
TEST_F(EventDialogTest, ALastDayMakesAnEventOfSeveralDaysAndAnEditShowsIt) {
    struct Case {
        bool timed;
        QTime start, end;
        QDate last_day;
        std::string end_time, end_date;
    };
    // In the second row 09:00 comes before 20:00 but is accepted, since the last day is the day
    // after. The third row has no last day, so the end date stays empty and the event remains on
    // one day.
    const Case cases[] = {
        {false, {}, {}, QDate(2027, 3, 16), "", "2027-03-16"},
        {true, QTime(20, 0), QTime(9, 0), QDate(2027, 3, 15), "09:00", "2027-03-15"},
        {true, QTime(20, 0), QTime(21, 0), {}, "21:00", ""},
    };
    for (const Case& c : cases) {
        EventDialog added{harnoly::date::make(2027, 3, 14)};
        added.findChild<QLineEdit*>(u"title_edit"_s)->setText(u"청년부 수련회"_s);
        added.findChild<QCheckBox*>(u"all_day_box"_s)->setChecked(!c.timed);
        if (c.timed) {
            added.findChild<QTimeEdit*>(u"start_edit"_s)->setTime(c.start);
            added.findChild<QCheckBox*>(u"end_box"_s)->setChecked(true);
            added.findChild<QTimeEdit*>(u"end_edit"_s)->setTime(c.end);
        }
        auto* box = added.findChild<QCheckBox*>(u"end_date_box"_s);
        auto* last_day = added.findChild<QDateEdit*>(u"end_date_edit"_s);
        ASSERT_NE(last_day, nullptr);
        EXPECT_FALSE(last_day->isEnabled());
        // The earliest last day is the day after the start: for the 14th it is the 15th. An event
        // within a single day is expressed by leaving the box unticked.
        EXPECT_EQ(last_day->minimumDate(), QDate(2027, 3, 15));
        box->setChecked(c.last_day.isValid());
        if (c.last_day.isValid())
            last_day->setDate(c.last_day);
        std::optional<harnoly::database::EventFields> stored;
        added.set_store([&stored](const harnoly::database::EventFields& f) { stored = f; });
        added.show();
        added.findChild<QPushButton*>(u"add_btn"_s)->click();
        ASSERT_TRUE(stored.has_value()) << c.end_date;
        EXPECT_EQ(stored->end_date, c.end_date);
        EXPECT_EQ(stored->end_time, c.end_time);

        harnoly::database::EventRecord record;
        record.title = stored->title;
        record.start_time = stored->start_time;
        record.end_time = stored->end_time;
        record.end_date = stored->end_date;
        EventDialog edit(harnoly::date::make(2027, 3, 14), record, true);
        EXPECT_EQ(edit.fields().end_date, c.end_date);
    }
}

// The repeat list offers what is true of the date in the date field, and
// follows it there: 8 September 2027 is the second Wednesday, not the last;
// 29 September the fifth and the last.
TEST_F(EventDialogTest, RepeatChoicesAreThoseTheDateIsAnOccurrenceOf) {
    struct Case {
        QDate day;
        QStringList monthly;   // the monthly entries offered
        QString weekday_rule;  // what "monthly on the n-th weekday" stores
    };
    // The number is (day - 1) / 7 + 1, and a weekday is the last when a week later is past the
    // month's end. 22 September gives 4, and the 29th still follows, so no "last" is offered; 22
    // February 2026 also gives 4, but 29 is past the month's 28 days, so both are.
    const Case cases[] = {
        {QDate(2027, 9, 8), {u"매월 8일"_s, u"매월 2번째 수요일"_s}, u"FREQ=MONTHLY;BYDAY=2WE"_s},
        {QDate(2027, 9, 29),
         {u"매월 29일"_s, u"매월 5번째 수요일"_s, u"매월 마지막 수요일"_s},
         u"FREQ=MONTHLY;BYDAY=5WE"_s},
        {QDate(2027, 9, 22), {u"매월 22일"_s, u"매월 4번째 수요일"_s}, u"FREQ=MONTHLY;BYDAY=4WE"_s},
        {QDate(2026, 2, 22),
         {u"매월 22일"_s, u"매월 4번째 일요일"_s, u"매월 마지막 일요일"_s},
         u"FREQ=MONTHLY;BYDAY=4SU"_s},
    };
    auto* kind = dialog.findChild<QComboBox*>(u"repeat_kind"_s);
    auto* day = dialog.findChild<QDateEdit*>(u"date_edit"_s);
    title_edit()->setText(u"구역장 모임"_s);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day.toString(Qt::ISODate).toStdString());
        day->setDate(c.day);
        QStringList monthly;
        for (int i = 0; i < kind->count(); ++i) {
            // The monthly entries share this first word, which separates them from the other kinds
            // of repeat in the same list.
            if (kind->itemText(i).startsWith(u"매월"_s))
                monthly << kind->itemText(i);
        }
        EXPECT_EQ(monthly, c.monthly);
        EXPECT_EQ(dialog.day(), harnoly::ui::from_qdate(c.day));
        EXPECT_TRUE(dialog.findChild<QLabel*>(u"day_lbl"_s)->text().contains(u"%1일"_s.arg(c.day.day())));
        // Entry 1 is the numbered weekday in each row; entry 0 is the day of the month.
        kind->setCurrentIndex(kind->findText(c.monthly[1]));
        EXPECT_EQ(QString::fromStdString(dialog.fields().rule), c.weekday_rule);
    }
    // "Last" chosen, then a date that is not the last: the numbered weekday takes its place.
    day->setDate(QDate(2027, 9, 29));
    kind->setCurrentIndex(kind->findText(u"매월 마지막 수요일"_s));
    // BYDAY=-1WE counts from the end of the month, so it stays the last Wednesday whether the
    // month has four or five.
    EXPECT_EQ(dialog.fields().rule, "FREQ=MONTHLY;BYDAY=-1WE");
    day->setDate(QDate(2027, 9, 8));
    EXPECT_EQ(kind->currentText(), u"매월 2번째 수요일"_s);
    EXPECT_EQ(dialog.fields().rule, "FREQ=MONTHLY;BYDAY=2WE");

    // Weekly: the date's own weekday is always among the days, and moves with the date.
    kind->setCurrentIndex(kind->findText(u"매주 (요일 선택)"_s));
    auto* wednesday = dialog.findChild<QCheckBox*>(u"repeat_weekday_2"_s);
    auto* thursday = dialog.findChild<QCheckBox*>(u"repeat_weekday_3"_s);
    EXPECT_TRUE(wednesday->isChecked());
    // The box is ticked and locked, so the user cannot make a weekly series that leaves out its
    // own first day.
    EXPECT_FALSE(wednesday->isEnabled());
    day->setDate(QDate(2027, 9, 9));
    EXPECT_FALSE(wednesday->isChecked());
    EXPECT_TRUE(thursday->isChecked());
    EXPECT_FALSE(thursday->isEnabled());
    // Wednesday was there only as the date's own day, so it leaves the rule when the date moves to
    // Thursday the 9th.
    EXPECT_EQ(dialog.fields().rule, "FREQ=WEEKLY;BYDAY=TH");

    std::optional<harnoly::Date> stored_on;
    // The day is read from the dialog inside the store, so day() must already give the date moved
    // to, not the one the dialog was built with.
    dialog.set_store([&](const harnoly::database::EventFields&) { stored_on = dialog.day(); });
    dialog.show();
    button(u"add_btn"_s)->click();
    // An empty optional does not equal a date, so this also fails if the store is not called.
    EXPECT_EQ(stored_on, harnoly::date::make(2027, 9, 9));
}

// A stored rule that passes its start by is kept as it is, and the dialog
// says the series begins on its date all the same; on a date it falls on it
// reads as the choice it is.
TEST_F(EventDialogTest, AStoredRuleThatPassesItsStartBySaysSo) {
    harnoly::database::EventRecord record;
    record.title = "구역장 모임";
    record.rule = "FREQ=MONTHLY;BYDAY=-1WE";
    // The last Wednesday of September 2027 is the 29th, so a series starting on the 8th begins on
    // a day its own rule does not produce.
    EventDialog passed(harnoly::date::make(2027, 9, 8), record, true);
    passed.show();
    const auto* note = passed.findChild<QLabel*>(u"repeat_start_note"_s);
    EXPECT_EQ(passed.findChild<QComboBox*>(u"repeat_kind"_s)->currentText(), u"직접 정한 규칙 (그대로 둠)"_s);
    EXPECT_TRUE(note->isVisible());
    EXPECT_TRUE(note->text().contains(u"2027년 9월 8일"_s)) << note->text().toStdString();
    EXPECT_EQ(passed.fields().rule, record.rule);

    EventDialog falls(harnoly::date::make(2027, 9, 29), record, true);
    falls.show();
    EXPECT_EQ(falls.findChild<QComboBox*>(u"repeat_kind"_s)->currentText(), u"매월 마지막 수요일"_s);
    EXPECT_FALSE(falls.findChild<QLabel*>(u"repeat_start_note"_s)->isVisible());
}

TEST(QtTranslationsTest, KoreanInstallsQtsOwnTextsAndEnglishTakesThemOut) {
    // translate() returns the source text when no catalogue has an entry, which gives the English
    // wording to compare with before and after.
    const QString cancel_en = QCoreApplication::translate("QPlatformTheme", "Cancel");
    ASSERT_TRUE(harnoly::ui::use_qt_translations(u"ko"_s)) << "qt6-translations-l10n is missing";
    EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel_en);
    // False means no catalogue is in use, which is the normal outcome for English; the next line
    // shows that the Korean one was removed as well.
    EXPECT_FALSE(harnoly::ui::use_qt_translations(u"en"_s));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel_en);
}

}  // namespace

TEST_F(EventDialogTest, ThePublicBoxReachesTheStoreAndAnEditShowsItAgain) {
    auto* box = dialog.findChild<QCheckBox*>(u"public_box"_s);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isChecked()) << "a new event is the office's own until marked";
    EXPECT_EQ(box->text(), u"교회 공개 달력에 올리기"_s);
    EXPECT_FALSE(dialog.fields().is_public);
    title_edit()->setText(u"부활절 연합예배"_s);
    box->setChecked(true);
    std::optional<harnoly::database::EventFields> stored;
    dialog.set_store([&stored](const harnoly::database::EventFields& f) { stored = f; });
    dialog.show();
    button(u"add_btn"_s)->click();
    ASSERT_TRUE(stored.has_value());
    EXPECT_TRUE(stored->is_public);

    // Both marks are tried in both forms of the edit dialog, since the box has to be there whether
    // or not the repeat choices are.
    for (const bool marked : {true, false}) {
        harnoly::database::EventRecord record;
        record.title = "예배";
        record.is_public = marked;
        for (const bool with_repeat : {true, false}) {
            EventDialog edit(harnoly::date::make(2027, 3, 14), record, with_repeat);
            auto* shown = edit.findChild<QCheckBox*>(u"public_box"_s);
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->isChecked(), marked);
            // The box is turned the other way so that fields() must follow the widget; returning
            // the record's own value would fail.
            shown->setChecked(!marked);
            EXPECT_EQ(edit.fields().is_public, !marked);
        }
    }
}

TEST_F(EventDialogTest, ThePublicBoxSaysWhatTheCongregationSeesInEnglishToo) {
    // TearDown() switches the language back, also when an assertion below ends the test early.
    lang::toggle();
    EventDialog english(harnoly::date::make(2027, 3, 14));
    EXPECT_EQ(english.findChild<QCheckBox*>(u"public_box"_s)->text(),
              u"Show on the church's public calendar"_s);
    auto* hint = english.findChild<QLabel*>(u"public_hint_lbl"_s);
    ASSERT_NE(hint, nullptr);
    EXPECT_THAT(hint->text().toStdString(), ::testing::HasSubstr("details stay here"));
    // Plain text keeps QLabel from guessing the format and reading characters in the hint as
    // markup.
    EXPECT_EQ(hint->textFormat(), Qt::PlainText);
}
