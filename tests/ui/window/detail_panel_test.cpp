// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// What the day panel shows for a date, in both languages and both themes.
#include "panel_fixture.hpp"

#include "core/calendar/liturgical.hpp"

#include <QCloseEvent>

using namespace Qt::StringLiterals;
using harnoly::test::PanelRclOffTest;
using harnoly::test::PanelTest;
namespace lang = harnoly::lang;
namespace theme = harnoly::theme;
namespace ui = harnoly::ui;
namespace date = harnoly::date;
namespace liturgical = harnoly::liturgical;

namespace {

QStringList visible_section_titles(const ui::DetailPanel& panel) {
    QStringList titles;
    // Titles come in the order of the panel's child tree, and callers compare the list in that
    // order.
    for (const ui::SectionTitle* title : panel.findChildren<ui::SectionTitle*>()) {
        // isVisibleTo ignores whether the panel itself is on screen; isVisible would be false for
        // every title while the panel is not shown.
        if (title->isVisibleTo(&panel))
            titles << title->text();
    }
    return titles;
}

// The order matters: the readings in the test cases and the rows in the box are matched to these
// keys by index.
const QStringList kReadingKeys{u"ot"_s, u"psalm"_s, u"epistle"_s, u"gospel"_s};

TEST_F(PanelTest, BeforeTheFirstLoadOnlyTheHeadingSpeaks) {
    EXPECT_FALSE(panel->current_date());
    EXPECT_EQ(text(u"date_label"_s), u"날짜를 선택하세요"_s);
    EXPECT_EQ(text(u"season_label"_s), QString());
    EXPECT_EQ(event_list()->count(), 0);

    // Neither button may announce a change while there is no date to change, and saving must not
    // show its mark either.
    bool emitted = false;
    QObject::connect(panel.get(), &ui::DetailPanel::events_changed, [&] { emitted = true; });
    click(u"add_event_btn"_s);  // no dialog opens without a date
    click(u"save_btn"_s);
    EXPECT_FALSE(emitted);
    EXPECT_EQ(text(u"save_status"_s), QString());
}

TEST_F(PanelTest, HeadingNamesTheDateAndItsWeekdayWithTheTodayMark) {
    // One day with its heading in both languages; only the fixed today carries the extra mark.
    struct Case {
        harnoly::Date day;
        QString korean;
        QString english;
    };
    // Today is fixed at Sunday 1 February 2026.
    const std::vector<Case> cases{
        {harnoly::date::make(2026, 2, 1), u"2026년 2월 1일 (일) (오늘)"_s,
         u"Sun, February 1, 2026 (Today)"_s},
        {harnoly::date::make(2026, 2, 3), u"2026년 2월 3일 (화)"_s, u"Tue, February 3, 2026"_s},
        {harnoly::date::make(2026, 2, 7), u"2026년 2월 7일 (토)"_s, u"Sat, February 7, 2026"_s},
    };
    for (const Case& c : cases) {
        panel->load_date(c.day);
        EXPECT_EQ(panel->current_date(), c.day);
        EXPECT_EQ(text(u"date_label"_s), c.korean);
        // The heading has to change on the switch alone, without another load. The second switch
        // returns to Korean, which the next case expects.
        switch_language();
        EXPECT_EQ(text(u"date_label"_s), c.english);
        switch_language();
    }

    // With today moved on by a day, loading 1 February again drops the mark: the load compares
    // with the current today, not with one remembered from earlier.
    ui::set_fixed_today(date::make(2026, 2, 2));
    panel->load_date(harnoly::date::make(2026, 2, 1));
    EXPECT_EQ(text(u"date_label"_s), u"2026년 2월 1일 (일)"_s);
}

TEST_F(PanelTest, LiturgicalLinesFollowTheDayAndTheSpecialLineEmptiesAgain) {
    panel->load_date(harnoly::date::make(2026, 2, 1));
    EXPECT_EQ(text(u"season_label"_s), u"절기: 주현절 후 4주"_s);
    const QLabel* colour = child(u"color_label"_s);
    // This label is rich text because its dot is coloured by a span. The checks cover the text
    // around the hex value and leave the shade itself open.
    EXPECT_EQ(colour->textFormat(), Qt::RichText);
    EXPECT_TRUE(colour->text().startsWith(u"<span style='color:#"_s)) << colour->text().toStdString();
    EXPECT_TRUE(colour->text().endsWith(u"; font-size:15pt;'>●</span> 녹색"_s))
        << colour->text().toStdString();
    // Every Sunday has a name; a weekday of the same week has none.
    EXPECT_EQ(text(u"special_label"_s), u"✦ 주현절 후 넷째 주일"_s);
    // Tuesday follows a named Sunday without a reset between them, so the line has to be cleared
    // by the load itself.
    panel->load_date(harnoly::date::make(2026, 2, 3));
    EXPECT_EQ(text(u"special_label"_s), QString());

    panel->load_date(harnoly::date::make(2026, 4, 5));
    EXPECT_EQ(text(u"special_label"_s), u"✦ 부활주일"_s);
    EXPECT_TRUE(child(u"special_label"_s)->styleSheet().contains(u"font-weight: bold"_s));

    panel->load_date(harnoly::date::make(2026, 4, 7));
    EXPECT_EQ(text(u"special_label"_s), QString());

    // A special Sunday in the Easter season is kept beside the Sunday's own name.
    panel->load_date(harnoly::date::make(2026, 5, 3));
    // Both names stay on one line, each with its own mark and a dot between them.
    EXPECT_EQ(text(u"special_label"_s), u"✦ 부활절 5주일  ·  ✦ 어린이주일"_s);
}

TEST_F(PanelTest, ReadingsShowTheEntryWithDashesForWhatItLacks) {
    // Expected lines for one day. `readings` needs four entries in the order of kReadingKeys,
    // since the loop below indexes both with the same number.
    struct Case {
        const char* what;
        harnoly::Date day;
        QString title;
        QStringList readings;  // ot, psalm, epistle, gospel
    };
    // A missing part and a missing entry look different: an entry without a title leaves the title
    // empty, while a day without an entry says so and shows four dashes.
    const std::vector<Case> cases{
        {"complete entry",
         harnoly::date::make(2026, 2, 1),
         u"주현절 후 넷째 주일"_s,
         {u"미가 6:1-8"_s, u"시편 15"_s, u"고린도전서 1:18-31"_s, u"마태복음 5:1-12"_s}},
        {"entry without a psalm",
         harnoly::date::make(2026, 2, 15),
         u"<b>x</b>"_s,
         {u"<b>x</b>"_s, u"-"_s, u"베드로후서 1:16-21"_s, u"마태복음 17:1-9"_s}},
        {"entry without a title",
         harnoly::date::make(2026, 4, 5),
         QString(),
         {u"사도행전 10:34-43"_s, u"시편 118:1-2, 14-24"_s, u"골로새서 3:1-4"_s, u"요한복음 20:1-18"_s}},
        {"key without an entry",
         harnoly::date::make(2026, 3, 1),
         u"(성서정과 정보 없음)"_s,
         {u"-"_s, u"-"_s, u"-"_s, u"-"_s}},
    };
    // The cases share one panel, so each load must also overwrite what the previous day left. The
    // psalm, for example, goes from 시편 15 to a dash in the second case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        panel->load_date(c.day);
        EXPECT_EQ(text(u"year_letter_label"_s), u"성서정과 A년도"_s);
        EXPECT_EQ(text(u"lect_title"_s), c.title);
        for (int i = 0; i < kReadingKeys.size(); ++i) {
            EXPECT_EQ(reading_value(kReadingKeys[i])->text(), c.readings[i]) << kReadingKeys[i].toStdString();
        }
    }
}

TEST_F(PanelTest, AFirstReadingOutsideTheOldTestamentIsCalledTheFirstReading) {
    panel->load_date(harnoly::date::make(2026, 4, 5));  // Acts
    // The row is still found under the key "ot"; only its caption depends on the passage. Acts is
    // in the New Testament, so the usual caption would be wrong on Easter Day.
    EXPECT_EQ(reading_name(u"ot"_s)->text(), u"첫째 독서"_s);
    switch_language();
    EXPECT_EQ(reading_name(u"ot"_s)->text(), u"First Reading"_s);
    // This load happens while the panel is in English, so the caption is checked after a change of
    // day and again after a change of language.
    panel->load_date(harnoly::date::make(2026, 2, 1));  // Micah
    EXPECT_EQ(reading_name(u"ot"_s)->text(), u"OT"_s);
    switch_language();
    EXPECT_EQ(reading_name(u"ot"_s)->text(), u"구약"_s);
}

TEST_F(PanelTest, TextsFromDataAndUsersAreShownAsPlainText) {
    harnoly::database::add_event(date::make(2026, 7, 12), "<b>x</b>");
    panel->load_date(harnoly::date::make(2026, 7, 12));
    EXPECT_EQ(text(u"special_label"_s), u"✦ <b>x</b>"_s);
    // The event was added without a start time, so its row begins with the all-day word. The tags
    // in its title appear as typed.
    EXPECT_EQ(event_rows(), QStringList{u"종일  <b>x</b>"_s});
    panel->load_date(harnoly::date::make(2026, 2, 15));

    // text() returns the string as it was set, whether or not the label renders it as markup. The
    // format is therefore checked as well: a QLabel left on its default would interpret text that
    // looks like HTML.
    for (const QString& name : {u"special_label"_s, u"lect_title"_s, u"date_label"_s, u"season_label"_s}) {
        EXPECT_EQ(child(name)->textFormat(), Qt::PlainText) << name.toStdString();
    }
    EXPECT_EQ(text(u"lect_title"_s), u"<b>x</b>"_s);
    for (const QString& key : kReadingKeys)
        EXPECT_EQ(reading_value(key)->textFormat(), Qt::PlainText);
    // With rich text refused, pasted formatting is dropped and the note holds plain text only.
    EXPECT_FALSE(note_edit()->acceptRichText());
}

TEST_F(PanelTest, ReadingRowsCarryTheirKeyAndSitInOrderInTheBox) {
    const QWidget* box = child<QWidget>(u"LectBox"_s);
    const QList<QLabel*> values = box->findChildren<QLabel*>(u"ReadingValue"_s);
    // The loop below indexes `values` by key, so a different number of labels has to stop the test
    // here.
    ASSERT_EQ(values.size(), 4);
    for (int i = 0; i < kReadingKeys.size(); ++i) {
        const QLabel* name = reading_name(kReadingKeys[i]);
        EXPECT_EQ(name->property("lang_key").toString(), kReadingKeys[i]);
        EXPECT_EQ(name->text(), lang::t(kReadingKeys[i]));
        // A shared parent shows that name and value belong to the same row, and the matching index
        // shows that the rows follow the order of the keys.
        EXPECT_EQ(values[i]->parentWidget(), name->parentWidget());
        EXPECT_TRUE(values[i]->wordWrap());
    }
    // A fixed word beside the comparisons with lang::t, which would still agree if the translation
    // itself were wrong.
    EXPECT_EQ(reading_name(u"ot"_s)->text(), u"구약"_s);
}

TEST_F(PanelTest, WithTheRclTheReadingsShowWithTheSermonUnderThemAndSaveStoresBoth) {
    for (const QString& name : {u"year_letter_label"_s, u"lect_title"_s, u"LectBox"_s}) {
        EXPECT_TRUE(child<QWidget>(name)->isVisibleTo(panel.get())) << name.toStdString();
    }
    EXPECT_TRUE(sermon_edit()->isVisibleTo(panel.get()));
    // Only five titles are visible before a date is loaded. The panel also has sections for
    // announcements and for earlier texts on these readings, which are hidden at this point.
    const QStringList visible_titles = visible_section_titles(*panel);
    EXPECT_EQ(visible_titles, (QStringList{u"절기 정보"_s, u"성서정과 (RCL)"_s, u"설교 본문"_s,
                                           u"교회 일정"_s, u"목회 메모"_s}));

    panel->load_date(harnoly::date::make(2026, 2, 1));
    type_into(note_edit(), u"심방 준비"_s);
    type_into(sermon_edit(), u"숨은 상자"_s);
    // One click stores both boxes, and each is read back through its own database call, so a
    // mix-up of the two would show.
    click(u"save_btn"_s);
    EXPECT_EQ(harnoly::database::load_note(date::make(2026, 2, 1)), "심방 준비");
    EXPECT_EQ(harnoly::database::load_sermon_text(date::make(2026, 2, 1)), "숨은 상자");
}

TEST_F(PanelRclOffTest, WithoutTheRclTheSermonBoxShowsAndSaveStoresBoth) {
    for (const QString& name : {u"year_letter_label"_s, u"lect_title"_s, u"LectBox"_s}) {
        // The widgets still exist without the RCL and are only hidden, which is why they can be
        // looked up here.
        EXPECT_FALSE(child<QWidget>(name)->isVisibleTo(panel.get())) << name.toStdString();
    }
    EXPECT_TRUE(sermon_edit()->isVisibleTo(panel.get()));
    const QStringList visible_titles = visible_section_titles(*panel);
    EXPECT_EQ(visible_titles, (QStringList{u"절기 정보"_s, u"설교 본문"_s, u"교회 일정"_s, u"목회 메모"_s}));

    // Stored before the load, so the box has to fetch the text from the database.
    harnoly::database::save_sermon_text(date::make(2026, 2, 1), "요한복음 3:16");
    panel->load_date(harnoly::date::make(2026, 2, 1));
    EXPECT_EQ(sermon_edit()->toPlainText(), u"요한복음 3:16"_s);
    EXPECT_EQ(text(u"lect_title"_s), QString());  // not looked up without the RCL

    type_into(note_edit(), u"당회 안건"_s);
    // The typed text lands after what was loaded, so the save below must store both passages
    // joined, not just the new one.
    type_into(sermon_edit(), u", 마태복음 5:1-12"_s);
    click(u"save_btn"_s);
    EXPECT_EQ(harnoly::database::load_note(date::make(2026, 2, 1)), "당회 안건");
    EXPECT_EQ(harnoly::database::load_sermon_text(date::make(2026, 2, 1)), "요한복음 3:16, 마태복음 5:1-12");

    // The 2nd has no sermon text, and the box must not keep the passages of the 1st, or the next
    // save would store them under the wrong day.
    panel->load_date(harnoly::date::make(2026, 2, 2));
    EXPECT_EQ(sermon_edit()->toPlainText(), QString());
}

// The mark tells the state of the day's text: another day starts without
// one; a language switch says the same in the other language.
TEST_F(PanelTest, SaveMarkShowsUntilAnotherDayLoadsAndSpeaksTheNewLanguage) {
    panel->load_date(harnoly::date::make(2026, 2, 1));
    // Saving shows the mark even though nothing was typed.
    click(u"save_btn"_s);
    EXPECT_EQ(text(u"save_status"_s), u"저장됨 ✓"_s);
    panel->load_date(harnoly::date::make(2026, 2, 2));
    EXPECT_EQ(text(u"save_status"_s), QString());

    click(u"save_btn"_s);
    switch_language();
    EXPECT_EQ(text(u"save_status"_s), u"Saved ✓"_s);
    // Loading the same day again keeps the mark; only a change of day clears it.
    panel->load_date(harnoly::date::make(2026, 2, 2));
    EXPECT_EQ(text(u"save_status"_s), u"Saved ✓"_s);
}

TEST_F(PanelTest, LanguageSwitchRelabelsEverythingAndReloadsTheLines) {
    panel->load_date(harnoly::date::make(2026, 2, 1));
    switch_language();

    QStringList titles;
    // No visibility filter here: hidden sections must be relabelled too, since they may appear
    // later without another switch. That gives seven titles instead of the visible five.
    for (const ui::SectionTitle* title : panel->findChildren<ui::SectionTitle*>())
        titles << title->text();
    EXPECT_EQ(titles, (QStringList{u"Liturgical Info"_s, u"Lectionary (RCL)"_s, u"Sermon Text"_s,
                                   u"Before on These Readings"_s, u"Church Events"_s, u"Announcements"_s,
                                   u"Pastoral Notes"_s}));
    EXPECT_EQ(child<QTextEdit>(u"announcements_edit"_s)->placeholderText(),
              u"This Sunday's announcements for the bulletin…"_s);
    EXPECT_EQ(child<QPushButton>(u"add_event_btn"_s)->text(), u"+ Add Event"_s);
    EXPECT_EQ(child<QPushButton>(u"del_event_btn"_s)->text(), u"Delete"_s);
    EXPECT_EQ(child<QPushButton>(u"save_btn"_s)->text(), u"Save Note"_s);
    // Compared with the translation table, while the fixed English opening two lines on proves
    // that the table answered in the new language.
    EXPECT_EQ(note_edit()->placeholderText(), lang::t(u"note_placeholder"_s));
    EXPECT_EQ(sermon_edit()->placeholderText(), lang::t(u"sermon_placeholder"_s));
    EXPECT_TRUE(note_edit()->placeholderText().startsWith(u"Enter sermon prep"_s));
    EXPECT_EQ(reading_name(u"ot"_s)->text(), u"OT"_s);
    EXPECT_EQ(reading_name(u"gospel"_s)->text(), u"Gospel"_s);

    // No load_date was called after the switch, so the lines that depend on the day must have been
    // filled again by the switch itself, readings included.
    EXPECT_EQ(text(u"date_label"_s), u"Sun, February 1, 2026 (Today)"_s);
    EXPECT_TRUE(text(u"season_label"_s).startsWith(u"Season: "_s));
    EXPECT_TRUE(text(u"color_label"_s).endsWith(u"Green"_s)) << text(u"color_label"_s).toStdString();
    EXPECT_EQ(text(u"year_letter_label"_s), u"Lectionary Year A"_s);
    EXPECT_EQ(text(u"lect_title"_s), u"4th Sunday after Epiphany"_s);
    EXPECT_EQ(reading_value(u"ot"_s)->text(), u"Micah 6:1-8"_s);

    // Switching back must restore the Korean texts, both for the fixed captions and for the lines
    // taken from the day's entry.
    switch_language();
    EXPECT_EQ(reading_name(u"ot"_s)->text(), u"구약"_s);
    EXPECT_EQ(text(u"lect_title"_s), u"주현절 후 넷째 주일"_s);
}

TEST_F(PanelTest, LanguageSwitchWithoutADateAsksForOne) {
    // With no date loaded the switch can only translate the prompt; it must not choose a day by
    // itself.
    switch_language();
    EXPECT_EQ(text(u"date_label"_s), u"Select a date"_s);
    EXPECT_FALSE(panel->current_date());
}

TEST_F(PanelTest, ThemeSwitchRestylesFromTheDarkPalette) {
    panel->load_date(harnoly::date::make(2026, 4, 5));
    // The day's colour, made readable on each theme's background.
    const QColor easter_colour(QString::fromStdString(
        std::string(liturgical::get_liturgical_day(date::make(2026, 4, 5)).liturgical_color().hex)));
    // The special line is checked apart from the table below because its colour comes from the
    // day, adjusted by mark_colour, and not straight from a palette entry.
    EXPECT_TRUE(child(u"special_label"_s)
                    ->styleSheet()
                    .contains(u"color: "_s + theme::mark_colour(easter_colour).name()));
    // A widget's object name and the colour its style sheet must contain under each theme.
    struct Case {
        QString widget;
        QString light;
        QString dark;
    };
    const theme::Palette& light = theme::PALETTES.at(theme::LIGHT);
    const theme::Palette& dark = theme::PALETTES.at(theme::DARK);
    const std::vector<Case> cases{
        {u"date_label"_s, light.text, dark.text},
        {u"year_letter_label"_s, light.text3, dark.text3},
        {u"lect_title"_s, light.accent, dark.accent},
        {u"save_status"_s, light.saved_text, dark.saved_text},
        {u"LectBox"_s, light.section_bg, dark.section_bg},
        {u"ReadingLabel_psalm"_s, light.text2, dark.text2},
        {u"add_event_btn"_s, light.accent, dark.accent},
        {u"del_event_btn"_s, light.danger, dark.danger},
        {u"save_btn"_s, light.success, dark.success},
        {u"sermon_edit"_s, light.surface, dark.surface},
    };
    // The light values are checked before the switch, so the dark checks afterwards prove a change
    // and not just a matching start.
    for (const Case& c : cases) {
        EXPECT_TRUE(child<QWidget>(c.widget)->styleSheet().contains(c.light)) << c.widget.toStdString();
    }
    for (const ui::SectionTitle* title : panel->findChildren<ui::SectionTitle*>()) {
        EXPECT_TRUE(title->styleSheet().contains(light.text2));
    }

    switch_theme();
    for (const Case& c : cases) {
        EXPECT_TRUE(child<QWidget>(c.widget)->styleSheet().contains(c.dark)) << c.widget.toStdString();
        // The light colour must be gone, not merely joined by the dark one. A case therefore needs
        // a light value that does not occur anywhere in the widget's dark style sheet.
        EXPECT_FALSE(child<QWidget>(c.widget)->styleSheet().contains(c.light)) << c.widget.toStdString();
    }
    for (const ui::SectionTitle* title : panel->findChildren<ui::SectionTitle*>()) {
        EXPECT_TRUE(title->styleSheet().contains(dark.text2));
        // The rule is tied to the object name, so the style applies to the title labels alone.
        EXPECT_TRUE(title->styleSheet().startsWith(u"QLabel#SectionTitle"_s));
    }
    // The hover colour is a separate palette entry inside the same style sheet, so it is checked
    // on its own.
    EXPECT_TRUE(child<QWidget>(u"save_btn"_s)
                    ->styleSheet()
                    .contains(u"QPushButton:hover { background: %1; }"_s.arg(dark.success_hover)));
    // The same expression as before the switch, but mark_colour now works for the dark background,
    // so the label must have been restyled with the newly adjusted colour.
    EXPECT_TRUE(child(u"special_label"_s)
                    ->styleSheet()
                    .contains(u"color: "_s + theme::mark_colour(easter_colour).name()));
    for (const QString& key : kReadingKeys)
        EXPECT_TRUE(reading_value(key)->styleSheet().contains(dark.accent));
}

}  // namespace
