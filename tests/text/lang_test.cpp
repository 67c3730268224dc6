// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "text/lang.hpp"

#include "tests/text/lang_fixture.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

namespace lang = harnoly::lang;
using harnoly::test::LangTest;
namespace ui = harnoly::ui;
using Log = std::vector<QString>;
using namespace Qt::StringLiterals;

namespace {

// The fixture has already asserted that Korean is on, so the first block checks the starting state
// rather than setting it. The button text names the language a press leads to, not the current
// one: "English" while the code is "ko", "한국어" while it is "en".
TEST_F(LangTest, ToggleSwitchesBetweenKoreanAndEnglish) {
    EXPECT_EQ(lang::current(), "ko");
    EXPECT_FALSE(lang::is_en());
    EXPECT_EQ(lang::t("lang_btn"), "English");

    lang::toggle();
    EXPECT_EQ(lang::current(), "en");
    EXPECT_TRUE(lang::is_en());
    EXPECT_EQ(lang::t("lang_btn"), u"한국어");

    // A second toggle has to land on Korean again. This shows that the switch is a two-way one,
    // which the fixture's TearDown relies on when it undoes a test's English with a single toggle.
    lang::toggle();
    EXPECT_EQ(lang::current(), "ko");
    EXPECT_EQ(lang::t("lang_btn"), "English");
}

// The handler writes the code it was given and what lang::current() says at that moment. "en/en"
// therefore proves that the switch was complete before subscribers were called; a call made too
// early would have logged "en/ko".
TEST_F(LangTest, ASubscriberHearsEachSwitchWithTheNewLanguageUntilItsSubscriptionEnds) {
    Log log;
    // Held in an optional so that the test can end the subscription midway with reset(). The
    // handler refers to `log`, which is declared first and so outlives the subscription.
    std::optional<ui::Subscription> subscription{
        lang::subscribe([&log](const QString& code) { log.push_back(code + u'/' + lang::current()); })};
    lang::toggle();
    subscription.reset();
    // Goes back to Korean with nobody listening. Were the subscription still alive, the log would
    // gain a second entry, "ko/ko", and the comparison below would fail.
    lang::toggle();
    EXPECT_EQ(log, (Log{"en/en"}));
}

// An exception from a handler reaches the caller of toggle(), but the language has changed by then
// and is not rolled back. Code that catches it must expect the new language to be in force.
TEST_F(LangTest, AFailingSubscriberLeavesTheSwitchDone) {
    // Registered through listen() so that the fixture owns the subscription. TearDown drops it
    // before toggling back to Korean; in the other order this handler would throw again during the
    // clean-up.
    listen([](const QString& code) { throw std::runtime_error("relabel failed for " + code.toStdString()); });
    EXPECT_THROW(lang::toggle(), std::runtime_error);
    EXPECT_TRUE(lang::is_en());
}

// One row of a text table: the key, the values to fill in, and the text expected in each language.
// The test of exact characters further down shares it and leaves `values` empty.
struct TextCase {
    const char* key;
    std::vector<lang::NamedValue> values;
    QString ko;
    QString en;
};

// Each row is looked up in both languages. Numbers and strings can both be values: year 2026,
// month 4 and day 5 turn "status_easter" into "Easter 2026: 4/5", with no zero padding. A key
// without a text comes back as the key itself in either language, whether or not values are
// passed, so a caller gets no exception for a mistyped key.
TEST_F(LangTest, TFillsNamedValuesAndFallsBackToTheKey) {
    const std::vector<TextCase> cases{
        {"lect_year", {}, u"성서정과 {y}년도"_s, "Lectionary Year {y}"},
        {"lect_year", {{"y", "B"}}, u"성서정과 B년도"_s, "Lectionary Year B"},
        {"status_easter",
         {{"year", 2026}, {"month", 4}, {"day", 5}},
         u"2026년 부활절: 4월 5일"_s,
         "Easter 2026: 4/5"},
        // Values the entry does not mention are ignored.
        {"status_lect", {{"y", "C"}, {"year", 2026}}, u"성서정과 C년도"_s, "Lectionary Year C"},
        // A placeholder without a value stays as it is.
        {"lect_year", {{"year", 2026}}, u"성서정과 {y}년도"_s, "Lectionary Year {y}"},
        // A value is inserted as it is, never filled in turn.
        {"status_season",
         {{"season", "{color}"}, {"color", "Green"}},
         u"현재 절기: {color}"_s,
         "Season: {color}"},
        {"status_color", {{"color", u"녹색"_s}}, u"예전 색상: 녹색"_s, u"Color: 녹색"_s},
        {"today_btn", {}, u"오늘"_s, "Today"},
        {"no_such_key", {}, "no_such_key", "no_such_key"},
        {"no_such_key", {{"y", "A"}}, "no_such_key", "no_such_key"},
        // The weekday list is not a text.
        {"weekdays", {}, "weekdays", "weekdays"},
    };
    // Korean has to come first. The fixture starts in Korean and switch_to_english() goes one way
    // only, so with the order reversed the Korean pass would run in English.
    for (const bool english : {false, true}) {
        if (english)
            switch_to_english();
        for (const TextCase& c : cases) {
            // All rows share this one assertion, so the key and the language are added to the
            // message; without them a failure would not say which row it came from.
            EXPECT_EQ(lang::t(c.key, c.values), english ? c.en : c.ko) << c.key << " english=" << english;
        }
    }
}

// The position in this list is the weekday number that the date headings use: 0 is Sunday and 6 is
// Saturday. Reordering the names would put the wrong day in those headings.
TEST_F(LangTest, WeekdaysAreSevenNamesSundayFirst) {
    // The parentheses around the list are needed: the preprocessor does not treat braces as
    // grouping, so the commas between the names would otherwise split it into extra macro
    // arguments.
    EXPECT_EQ(lang::weekdays(), (QStringList{u"일"_s, u"월"_s, u"화"_s, u"수"_s, u"목"_s, u"금"_s, u"토"_s}));
    switch_to_english();
    EXPECT_EQ(lang::weekdays(), (QStringList{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}));
}

// Arguments and expected results for one day heading. The weekday number and the today flag are
// inputs of fmt_date, so a row has to give a weekday that fits its date.
struct DateCase {
    int year, month, day, weekday_idx;
    bool is_today;
    QString ko;
    QString en;
};

// The rows reach both ends of the lookups: weekdays 0 and 6, January and December. Korean puts the
// weekday in brackets after the date, English puts it in front, and the today mark comes last in
// both. Day 5 is written as "5", not "05". The first two rows differ only in the today flag, so
// they isolate the mark.
TEST_F(LangTest, FmtDateWritesTheDayHeadingInEitherLanguage) {
    const std::vector<DateCase> cases{
        {2026, 4, 5, 0, true, u"2026년 4월 5일 (일) (오늘)"_s, "Sun, April 5, 2026 (Today)"},
        {2026, 4, 5, 0, false, u"2026년 4월 5일 (일)"_s, "Sun, April 5, 2026"},
        {2026, 4, 11, 6, false, u"2026년 4월 11일 (토)"_s, "Sat, April 11, 2026"},
        {2027, 1, 1, 5, false, u"2027년 1월 1일 (금)"_s, "Fri, January 1, 2027"},
        {2026, 12, 31, 4, true, u"2026년 12월 31일 (목) (오늘)"_s, "Thu, December 31, 2026 (Today)"},
    };
    // Runs Korean before English for the same reason as the text table above: the switch helper
    // cannot return to Korean.
    for (const bool english : {false, true}) {
        if (english)
            switch_to_english();
        for (const DateCase& c : cases) {
            EXPECT_EQ(lang::fmt_date(c.year, c.month, c.day, c.weekday_idx, c.is_today),
                      english ? c.en : c.ko);
        }
    }
}

// Months count from 1, and the list of English names counts from 0. December and January are the
// two ends, where a lookup that is off by one would show as a wrong name or an error.
TEST_F(LangTest, FmtMonthLabelWritesTheMonthHeadingInEitherLanguage) {
    EXPECT_EQ(lang::fmt_month_label(2026, 12), u"2026년 12월");
    EXPECT_EQ(lang::fmt_month_label(2026, 1), u"2026년 1월");
    switch_to_english();
    EXPECT_EQ(lang::fmt_month_label(2026, 12), "December 2026");
    EXPECT_EQ(lang::fmt_month_label(2026, 1), "January 2026");
}

// The values lie just outside the accepted ranges: 0 and 13 for a month of 1 to 12, -1 and 7 for a
// weekday of 0 to 6.
TEST_F(LangTest, DateHeadingsRejectPartsOfNoDate) {
    EXPECT_THROW(lang::fmt_date(2026, 0, 1, 0, false), std::out_of_range);
    EXPECT_THROW(lang::fmt_date(2026, 13, 1, 0, false), std::out_of_range);
    EXPECT_THROW(lang::fmt_date(2026, 4, 5, -1, false), std::out_of_range);
    EXPECT_THROW(lang::fmt_date(2026, 4, 5, 7, false), std::out_of_range);
    // Korean writes the month as a plain number, so "2026년 13월" could be formed without any name
    // lookup failing. The heading must be refused all the same, which keeps the two languages
    // alike.
    EXPECT_THROW(lang::fmt_month_label(2026, 13), std::out_of_range);
    switch_to_english();
    EXPECT_THROW(lang::fmt_month_label(2026, 0), std::out_of_range);
}

// Reads the tables directly, so it needs neither the fixture nor a current language. The list is
// the reference for both: a new text goes into the Korean table, the English table and this list,
// at the same place in each, and the count below goes up by one.
TEST(StringTableTest, BothLanguagesHoldTheSameKeysInTheSameOrder) {
    const QStringList expected_keys{
        "app_title",
        "dark_mode",
        "light_mode",
        "lang_btn",
        "today_btn",
        "today_mark",
        "select_date",
        "sec_liturgical",
        "sec_lectionary",
        "sec_events",
        "sec_notes",
        "season_prefix",
        "lect_year",
        "no_lect",
        "readings_unavailable",
        "add_event",
        "delete",
        "save_note",
        "saved",
        "saving",
        "not_saved",
        "conflict_title",
        "conflict_note",
        "conflict_sermon",
        "conflict_question",
        "conflict_stored",
        "conflict_mine",
        "keep_both",
        "keep_mine",
        "keep_stored",
        "close_unsaved",
        "keep_open",
        "close_anyway",
        "note_placeholder",
        "sec_sermon",
        "sermon_placeholder",
        "save_sermon",
        "dlg_title",
        "dlg_event_lbl",
        "dlg_event_ph",
        "dlg_color_lbl",
        "dlg_color_btn",
        "dlg_add",
        "dlg_cancel",
        "weekdays",
        "ot",
        "psalm",
        "epistle",
        "gospel",
        "status_easter",
        "status_season",
        "status_lect",
        "status_color",
        "menu_view",
        "show_lunar",
        "view_month",
        "view_week",
        "view_agenda",
        "week_range",
        "week_day_head",
        "week_more",
        "tip_prev_week",
        "tip_next_week",
        "menu_help",
        "menu_about",
        "about_title",
        "about_version",
        "about_license",
        "about_files",
        "about_denom",
        "about_lectionary",
        "about_database",
        "about_close",
        "about_rcl",
        "tip_prev_year",
        "tip_prev_month",
        "tip_next_month",
        "tip_next_year",
        "tip_today",
        "dlg_adds_to",
        "dlg_edit_title",
        "dlg_edits_on",
        "dlg_save",
        "dlg_time",
        "all_day",
        "dlg_until_time",
        "dlg_days",
        "dlg_until_day",
        "dlg_place",
        "dlg_details",
        "dlg_repeat",
        "repeat_none",
        "repeat_daily",
        "repeat_weekly",
        "repeat_monthly_day",
        "repeat_monthly_nth",
        "repeat_monthly_last",
        "repeat_yearly",
        "repeat_custom",
        "repeat_every",
        "end_never",
        "end_until",
        "end_count",
        "err_blank_title",
        "err_long_title",
        "err_end_before_start",
        "err_repeat",
        "edit_event",
        "ask_delete",
        "ask_scope_edit",
        "ask_scope_delete",
        "scope_this",
        "scope_series",
        "scope_following",
        "ask_scope_move",
        "dlg_date",
        "repeat_start_note",
        "act_undo_event",
        "undo_done",
        "undo_nothing",
        "undo_changed_since",
        "sermon_title_ph",
        "search_title",
        "search_ph",
        "search_note",
        "search_sermon",
        "search_event",
        "search_none",
        "search_count",
        "search_more_than",
        "search_show_more",
        "first_reading",
        "or",
        "sheet_church_year",
        "sheet_page",
        "sheet_date",
        "sheet_col_date",
        "sheet_col_day",
        "sheet_col_color",
        "sheet_col_readings",
        "sheet_col_sermon",
        "menu_file",
        "act_export_ics",
        "act_export_notes",
        "act_print",
        "act_preview",
        "act_save_pdf",
        "act_backup",
        "act_restore",
        "act_import_ics",
        "done_import",
        "import_details",
        "ok_btn",
        "act_overview",
        "act_quit",
        "search_reading",
        "reading_tip",
        "range_from",
        "range_to",
        "err_range_reversed",
        "ics_title",
        "ics_church_year",
        "ics_events",
        "ics_lang",
        "ics_lang_ko",
        "ics_lang_en",
        "err_nothing_chosen",
        "ics_filter",
        "done_ics",
        "sheet_dialog_title",
        "sheet_kind_month",
        "sheet_kind_year",
        "sheet_year_label",
        "pdf_filter",
        "done_pdf",
        "notes_title",
        "notes_folder",
        "notes_choose",
        "err_no_folder",
        "done_notes",
        "notes_skipped",
        "backup_filter",
        "done_backup",
        "ask_replace",
        "replace_btn",
        "ask_restore",
        "restore_btn",
        "done_restore",
        "overview_year",
        "overview_hint",
        "updating_title",
        "updating_records",
        "records_being_updated",
        "read_only_records",
        "records_cleaned",
        "sec_history",
        "history_same_readings",
        "history_shared_passage",
        "history_none",
        "history_untitled",
        "history_series",
        "history_series_crossing",
        "act_preaching_map",
        "map_title",
        "map_from",
        "map_to",
        "map_unpreached",
        "map_all_preached",
        "map_cell",
        "map_hint",
        "map_export_png",
        "map_export_pdf",
        "png_filter",
        "done_png",
        "series_section",
        "series_name",
        "series_first",
        "series_sundays",
        "series_passage",
        "series_add",
        "series_line",
        "series_crossing",
        "series_no_crossing",
        "series_empty_name",
        "series_long_name",
        "series_not_sunday",
        "series_sundays_range",
        "series_no_passage",
        "act_settings",
        "settings_title",
        "settings_church",
        "settings_denom",
        "settings_choose_denom",
        "settings_sundays",
        "settings_col_key",
        "settings_col_name_ko",
        "settings_col_name_en",
        "settings_col_month",
        "settings_col_nth",
        "settings_col_type",
        "settings_col_colour",
        "settings_add",
        "settings_remove",
        "settings_lectionary",
        "settings_choose_lectionary",
        "settings_colour",
        "settings_json_filter",
        "settings_refused",
        "settings_ok",
        "dlg_alerts",
        "alert_at_start",
        "alert_10_min",
        "alert_30_min",
        "alert_1_hour",
        "alert_1_day",
        "alert_custom",
        "alert_custom_suffix",
        "alert_all_day_note",
        "alert_kept",
        "alert_minutes_before",
        "alert_minutes_after",
        "alert_starts",
        "alert_starts_all_day",
        "alert_missed",
        "alert_missed_more",
        "alert_open",
        "sec_announcements",
        "announcements_placeholder",
        "conflict_announcements",
        "act_bulletin",
        "bulletin_dialog_title",
        "bulletin_from",
        "bulletin_for",
        "bulletin_a4",
        "bulletin_folded",
        "bulletin_sermon",
        "bulletin_week",
        "bulletin_no_events",
        "bulletin_next",
        "bulletin_cut",
        "done_bulletin",
        "agenda_list",
        "agenda_from",
        "agenda_colour",
        "agenda_no_events",
        "agenda_event_count",
    };
    // Guards the reference list itself. A key removed from both tables and from here would still
    // compare equal, and only the count would show the loss.
    ASSERT_EQ(expected_keys.size(), 286);
    // The loop below visits "ko" and "en" by name, so a third language would pass unchecked
    // without this line.
    ASSERT_EQ(lang::STRINGS.size(), 2u);
    for (const QString code : {"ko", "en"}) {
        const lang::StringMap& map = lang::STRINGS.at(code);
        QStringList keys;
        // An entry holds either one text or a list of texts. std::get throws when asked for the
        // kind an entry does not hold, so a list stored under a key other than "weekdays" fails
        // here and would need a branch of its own.
        for (const auto& [key, entry] : map) {
            keys << key;
            if (key == "weekdays") {
                EXPECT_EQ(std::get<QStringList>(entry).size(), 7) << code.toStdString();
            } else {
                EXPECT_FALSE(std::get<QString>(entry).isEmpty())
                    << code.toStdString() << " " << key.toStdString();
            }
        }
        // Compares whole lists, order included: a missing, additional or moved key fails for the
        // language that has it.
        EXPECT_EQ(keys, expected_keys) << code.toStdString();
    }
}

// Much of what is checked here is hard to see in an editor: the leading space of "today_mark", the
// trailing space of "season_prefix", and hints that end in three full stops rather than one
// ellipsis character. Retyping an entry can change these without looking different.
TEST_F(LangTest, EntriesWithEasilyMistypedCharactersAreExact) {
    // Symbols spelled by code point: the cross with two spaces, the moon, the
    // sun with its variation selector, the check mark.
    const std::vector<TextCase> cases{
        {"app_title", {}, u"\u271D  Veskara Harnoly"_s, u"\u271D  Veskara Liturgical Calendar"_s},
        {"dark_mode", {}, u"\U0001F319 다크 모드"_s, u"\U0001F319 Dark Mode"_s},
        {"light_mode", {}, u"\u2600\uFE0F 라이트 모드"_s, u"\u2600\uFE0F Light Mode"_s},
        {"saved", {}, u"저장됨 \u2713"_s, u"Saved \u2713"_s},
        {"today_mark", {}, u" (오늘)"_s, " (Today)"},
        {"season_prefix", {}, u"절기: "_s, "Season: "},
        {"note_placeholder",
         {},
         u"설교 준비, 심방 메모, 당회 안건 등을 자유롭게 입력하세요..."_s,
         "Enter sermon prep, visitation notes, session agenda..."},
        {"sermon_placeholder",
         {},
         u"예: 마태복음 5:1-12, 요한복음 3:16..."_s,
         "e.g., Matthew 5:1-12, John 3:16..."},
        {"dlg_event_ph", {}, u"예: 구역예배, 당회, 심방..."_s, "e.g., Cell Group, Session, Visitation..."},
        {"sec_lectionary", {}, u"성서정과 (RCL)"_s, "Lectionary (RCL)"},
        {"no_lect", {}, u"(성서정과 정보 없음)"_s, "(No lectionary data)"},
    };
    for (const bool english : {false, true}) {
        if (english)
            switch_to_english();
        for (const TextCase& c : cases)
            EXPECT_EQ(lang::t(c.key), english ? c.en : c.ko) << c.key;
    }
}

// The fixture file's title wins over the "app_title" entry of the table, and one load serves both
// languages. The fixture's TearDown restores only the language, not the configuration, so a test
// that depends on the title loads its own file first.
TEST_F(LangTest, AppTitleIsTheConfigurationsTitleInTheCurrentLanguage) {
    harnoly::denom::load(HARNOLY_FIXTURES_DIR "/ui/denom_titles.json");
    EXPECT_EQ(lang::app_title(), u"✝  시험 교회력");
    switch_to_english();
    EXPECT_EQ(lang::app_title(), u"✝  Test Church Calendar");
}

// An empty title counts as a configured one. Falling back to the table is for a configuration that
// cannot be had, as the next test shows, not for one that says nothing.
TEST_F(LangTest, AnEmptyConfiguredTitleIsShownEmpty) {
    harnoly::denom::load(HARNOLY_FIXTURES_DIR "/ui/denom_empty_titles.json");
    EXPECT_EQ(lang::app_title(), "");
    switch_to_english();
    EXPECT_EQ(lang::app_title(), "");
}

// Passes the failing source in directly, so no broken file is needed and the loaded configuration
// plays no part. The error must not escape: the caller gets the table's title in the current
// language.
TEST_F(LangTest, AppTitleFallsBackToTheTableWhenTheConfigurationCannotBeHad) {
    // The return type is spelled out because a lambda whose body only throws would be deduced to
    // return void, which does not fit a source of configurations.
    const lang::detail::ConfigSource unreadable = []() -> const harnoly::denom::DenomConfig& {
        throw std::runtime_error("denom.json: cannot open");
    };
    EXPECT_EQ(lang::detail::app_title_from(unreadable), u"\u271D  Veskara Harnoly");
    switch_to_english();
    EXPECT_EQ(lang::detail::app_title_from(unreadable), u"\u271D  Veskara Liturgical Calendar");
}

// Month m is found at index m - 1: January at 0, December at 11.
TEST(MonthsTest, MonthsEnNamesTheTwelveMonthsInOrder) {
    EXPECT_EQ(lang::MONTHS_EN, (QStringList{"January", "February", "March", "April", "May", "June", "July",
                                            "August", "September", "October", "November", "December"}));
}

}  // namespace
