// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/dialogs/settings_dialog.hpp"

#include "core/calendar/day_names.hpp"
#include "core/calendar/denom.hpp"
#include "core/calendar/lectionary.hpp"
#include "core/calendar/liturgical.hpp"
#include "core/records/database.hpp"
#include "tests/support/temp_dir.hpp"
#include "text/church_name.hpp"
#include "text/lang.hpp"
#include "ui/parts/file_chooser.hpp"
#include "ui/parts/preferences.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

using namespace Qt::StringLiterals;

namespace harnoly::ui {
namespace {

using ::testing::HasSubstr;

// Drives the settings dialog as a user would, by filling fields, choosing files and pressing OK,
// then looks at what the dialog shows and what is in force: the stored preferences, the loaded
// denomination and the lectionary file. Those are shared by the whole process, so the fixture
// resets them around each test. The file chooser is replaced by one that returns a prepared path.
// Accepted input must close the dialog and take effect; refused input must leave an error message
// and the former state.
const std::filesystem::path kData = HARNOLY_DATA_DIR;

std::string read_bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // The default-built iterator marks the end of the stream. A file that cannot be opened gives
    // an empty string, not an error.
    return {std::istreambuf_iterator<char>(in), {}};
}

class SettingsDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // QSettings outlives a test and even the process, so leftovers are cleared before the
        // first dialog reads them, and again in TearDown.
        QSettings().clear();
        database::setup(_dir.path());
        database::init_db();
        denom::load(kData / "denom.json");
        lectionary::set_file(kData / "lectionary.json");
        // The shipped file's bytes are kept for comparison in TearDown, because these tests edit
        // special Sundays that came from that file.
        _installed = read_bytes(kData / "denom.json");
        // The answer is read when the chooser is called, not now, so a test may change it between
        // two clicks on a choose button.
        _previous_chooser = set_file_chooser(
            [this](QWidget*, FileChoice, const QString&, const QString&, const QString&) { return _answer; });
    }
    void TearDown() override {
        set_file_chooser(_previous_chooser);
        QSettings().clear();
        // A test may leave a file from its temporary directory in force. The shipped data is
        // loaded again before that directory goes away.
        denom::load(kData / "denom.json");
        lectionary::set_file(kData / "lectionary.json");
        EXPECT_EQ(read_bytes(kData / "denom.json"), _installed) << "the installed file is never written";
    }

    template <class W>
    static W* child(const SettingsDialog& dialog, const QString& name) {
        W* w = dialog.findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    static void set_cell(QTableWidget* table, int row, int column, const QString& text) {
        // QTableWidget returns null for a cell that holds no item, so this relies on the dialog
        // having filled the cell, also in a newly added row.
        table->item(row, column)->setText(text);
    }
    // The click runs the dialog's handler before it returns, so result and error text can be read
    // straight afterwards.
    static void apply(SettingsDialog& dialog) { child<QPushButton>(dialog, u"settings_ok"_s)->click(); }

    test_support::TempDir _dir;
    std::string _installed;
    QString _answer;
    FileChooser _previous_chooser;
};

// Every field goes out and comes back: the church's name, the lunar dates, a
// new event's colour and the special Sundays (one added, one edited, one
// removed), these saved as a copy beside the records that the loader read.
TEST_F(SettingsDialogTest, EverySettingMakesTheRoundTrip) {
    {
        // The inner block destroys this dialog before the stored values are read, so they cannot
        // come from its widgets.
        SettingsDialog dialog(true);
        dialog.show();
        // The outer spaces and the line break must not survive: the name is expected back as one
        // trimmed line with a single space between its parts.
        child<QLineEdit>(dialog, u"settings_church"_s)->setText(u"  새빛교회\n청년부  "_s);
        child<QCheckBox>(dialog, u"settings_lunar"_s)->setChecked(false);
        auto* colour = child<QComboBox>(dialog, u"settings_colour"_s);
        // The colour is found by its data and not by its position, so the order of the choices may
        // change.
        colour->setCurrentIndex(colour->findData(u"#C62828"_s));
        auto* table = child<QTableWidget>(dialog, u"settings_sundays"_s);
        // The row numbers used below count on these four Sundays; with another number the test
        // stops here.
        ASSERT_EQ(table->rowCount(), 4);
        set_cell(table, 0, 1, u"생태 주일"_s);  // edited
        table->setCurrentCell(1, 0);
        // Removal acts on the current row, which is why the current cell is set first.
        child<QPushButton>(dialog, u"settings_remove"_s)->click();  // 맥추감사주일 removed
        child<QPushButton>(dialog, u"settings_add"_s)->click();
        // Four rows less one removed plus one added makes four, so the new row at the end has
        // index 3.
        const int added = table->rowCount() - 1;
        // Pairs of column and text. The columns are key, Korean name, English name, month, number
        // of the Sunday in the month and, at 6, colour. Column 5 is left as the dialog made it.
        for (const auto& [column, text] : {std::pair{0, u"mission_sunday"_s}, std::pair{1, u"선교주일"_s},
                                           std::pair{2, u"Mission Sunday"_s}, std::pair{3, u"10"_s},
                                           std::pair{4, u"2"_s}, std::pair{6, u"red"_s}}) {
            set_cell(table, added, column, text);
        }
        apply(dialog);
        EXPECT_EQ(dialog.result(), QDialog::Accepted)
            << child<QLabel>(dialog, u"settings_error"_s)->text().toStdString();
        EXPECT_FALSE(dialog.lunar_shown());
    }
    EXPECT_EQ(lang::church_name(), u"새빛교회 청년부"_s);
    EXPECT_EQ(preferences::default_event_colour(), u"#C62828"_s);
    const std::filesystem::path copy = _dir.path() / "denom.user.json";
    // Editing the Sundays moves the program from the shipped file to the copy, both for this run
    // and in the stored preference.
    EXPECT_EQ(denom::current_file(), copy);
    EXPECT_EQ(preferences::denom_file(), copy);
    ASSERT_EQ(denom::current().special_sundays.size(), 4u);
    EXPECT_EQ(denom::current().special_sundays[0].name_ko, "생태 주일");
    // Reformation Sunday moved up to index 1 when the row before it was removed.
    EXPECT_EQ(denom::current().special_sundays[1].key, "reformation_sunday");
    EXPECT_EQ(denom::current().special_sundays[3].name_en, "Mission Sunday");
    // The new Sunday names its day: the second Sunday of October 2026.
    const liturgical::LiturgicalDay day = liturgical::get_liturgical_day(date::make(2026, 10, 11));
    // October 2026 begins on a Thursday, so its Sundays are the 4th, the 11th and so on; month 10
    // with number 2 gives the 11th.
    EXPECT_EQ(names::day_name(day, names::Lang::ko), "선교주일");

    // Opened again, the dialog shows what was stored.
    SettingsDialog again(false);
    EXPECT_EQ(child<QLineEdit>(again, u"settings_church"_s)->text(), u"새빛교회 청년부"_s);
    EXPECT_FALSE(child<QCheckBox>(again, u"settings_lunar"_s)->isChecked());
    EXPECT_EQ(child<QComboBox>(again, u"settings_colour"_s)->currentData().toString(), u"#C62828"_s);
    auto* table = child<QTableWidget>(again, u"settings_sundays"_s);
    ASSERT_EQ(table->rowCount(), 4);
    EXPECT_EQ(table->item(3, 1)->text(), u"선교주일"_s);
    EXPECT_THAT(child<QLabel>(again, u"settings_denom_path"_s)->text().toStdString(),
                HasSubstr(copy.string()));
    // The copy edited again is rewritten in place.
    set_cell(table, 3, 1, u"세계선교주일"_s);
    apply(again);
    EXPECT_EQ(again.result(), QDialog::Accepted);
    EXPECT_EQ(denom::current().special_sundays[3].name_ko, "세계선교주일");
}

// What the loader refuses keeps the dialog open with its message naming the
// copy; nothing is written and the configuration in force stays.
TEST_F(SettingsDialogTest, ASpecialSundayTheLoaderRefusesIsNamedAndNothingChanges) {
    // One bad entry for the first row: the column, the text typed there and a part of the loader's
    // message.
    struct Case {
        int column;
        QString text;
        std::string message;
    };
    // 13 lies just above the range of months and 0 just below the lowest number of a Sunday; the
    // others are a word where a number belongs and an unknown colour.
    for (const Case& c : {Case{3, u"13"_s, "month: expected an integer from 1 to 12"},
                          Case{3, u"시월"_s, "month: expected an integer from 1 to 12"},
                          Case{6, u"blue"_s, "color_key: expected one of"},
                          Case{4, u"0"_s, "nth: expected an integer of at least 1"}}) {
        // A new dialog for each case, so one bad cell cannot hide behind the one before it.
        SettingsDialog dialog(true);
        dialog.show();
        set_cell(child<QTableWidget>(dialog, u"settings_sundays"_s), 0, c.column, c.text);
        apply(dialog);
        EXPECT_NE(dialog.result(), QDialog::Accepted) << c.message;
        auto* error = child<QLabel>(dialog, u"settings_error"_s);
        // A widget counts as visible only while its window is shown, hence the show() above.
        EXPECT_TRUE(error->isVisible());
        EXPECT_THAT(error->text().toStdString(), HasSubstr(c.message));
        // The message names the entry by its index in the list, which is the table row that was
        // edited.
        EXPECT_THAT(error->text().toStdString(), HasSubstr("special_sundays[0]"));
        // Plain text keeps characters in the message from being taken as markup.
        EXPECT_EQ(error->textFormat(), Qt::PlainText);
        EXPECT_EQ(denom::current_file(), kData / "denom.json");
        EXPECT_EQ(denom::current().special_sundays[0].name_ko, "생태주일");
        EXPECT_FALSE(std::filesystem::exists(_dir.path() / "denom.user.json"));
        // No second file may be left beside the copy's place after a refusal either.
        EXPECT_FALSE(std::filesystem::exists(_dir.path() / "denom.user.json.check"));
    }
}

// A lectionary file goes through the lectionary's loader: a broken one is
// refused with its reason and the readings in use stay; a sound one is kept.
TEST_F(SettingsDialogTest, TheLectionaryFileIsCheckedByItsLoader) {
    const std::filesystem::path broken = _dir.path() / "broken.json";
    // This is well-formed JSON, so it is refused for its content and not for its syntax.
    std::ofstream(broken) << R"({"A": {"advent_1": {"ot": 1}}})";
    _answer = QString::fromStdString(broken.string());
    {
        SettingsDialog dialog(true);
        dialog.show();
        child<QPushButton>(dialog, u"settings_choose_lectionary"_s)->click();
        // Choosing the file is not the test here; the refusal is looked for once the settings are
        // applied.
        apply(dialog);
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        EXPECT_THAT(child<QLabel>(dialog, u"settings_error"_s)->text().toStdString(),
                    HasSubstr(broken.string()));
        EXPECT_EQ(lectionary::file(), kData / "lectionary.json");
        // The optional is empty: no lectionary was stored as a preference, so a later start would
        // not meet the broken file.
        EXPECT_FALSE(preferences::lectionary_file());
    }
    const std::filesystem::path sound = _dir.path() / "licensed.json";
    // The same readings under another path, so the path alone tells which file is in use.
    std::filesystem::copy_file(kData / "lectionary.json", sound);
    _answer = QString::fromStdString(sound.string());
    SettingsDialog dialog(true);
    dialog.show();
    child<QPushButton>(dialog, u"settings_choose_lectionary"_s)->click();
    apply(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(lectionary::file(), sound);
    EXPECT_EQ(preferences::lectionary_file(), sound);
}

// A stored name is one line of at most kChurchNameMax code points, whatever was typed or stored.
TEST_F(SettingsDialogTest, TheChurchsNameIsOneBoundedLine) {
    // The tab becomes a space, and the control character with the line separator after it leaves
    // one space, not two.
    lang::store_church_name(u"새빛\t교회\x01\u2028청년부"_s);
    EXPECT_EQ(lang::church_name(), u"새빛 교회 청년부"_s);
    // Each of these characters takes two UTF-16 units, so 70 of them are 140 in a QString. A limit
    // counted in units would keep too few or cut one in half.
    lang::store_church_name(u"😀"_s.repeated(70));
    EXPECT_EQ(lang::church_name(), u"😀"_s.repeated(lang::kChurchNameMax));
    EXPECT_EQ(lang::sheet_heading(), lang::church_name());
    lang::store_church_name(u"   "_s);
    EXPECT_TRUE(lang::church_name().isEmpty());
    // A blank name is stored as none, and the program's title then stands in its place.
    EXPECT_EQ(lang::sheet_heading(), lang::app_title().trimmed());
    EXPECT_EQ(lang::window_title(), lang::app_title());
}

// A denomination file the loader refuses is not taken; one it reads shows its Sundays.
TEST_F(SettingsDialogTest, AChosenDenominationFileIsReadBeforeItIsTaken) {
    const std::filesystem::path broken = _dir.path() / "denom_broken.json";
    std::ofstream(broken) << R"({"id": "x"})";
    _answer = QString::fromStdString(broken.string());
    SettingsDialog dialog(true);
    dialog.show();
    child<QPushButton>(dialog, u"settings_choose_denom"_s)->click();
    // Unlike the lectionary above, a denomination file is read as soon as it is chosen; the error
    // shows before OK is pressed.
    EXPECT_TRUE(child<QLabel>(dialog, u"settings_error"_s)->isVisible());
    EXPECT_EQ(child<QTableWidget>(dialog, u"settings_sundays"_s)->rowCount(), 4);
    EXPECT_EQ(denom::current_file(), kData / "denom.json");

    _answer = QString::fromStdString(
        (std::filesystem::path(HARNOLY_FIXTURES_DIR) / "ui" / "denom_grid.json").string());
    child<QPushButton>(dialog, u"settings_choose_denom"_s)->click();
    // A good choice takes away the message left by the bad one.
    EXPECT_FALSE(child<QLabel>(dialog, u"settings_error"_s)->isVisible());
    EXPECT_EQ(denom::current_file(), kData / "denom.json") << "in force only once applied";
    apply(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // No Sunday was edited, so the chosen file itself is in force and not a copy beside the
    // records.
    EXPECT_EQ(denom::current_file(), std::filesystem::path(_answer.toStdString()));
}

}  // namespace
}  // namespace harnoly::ui
