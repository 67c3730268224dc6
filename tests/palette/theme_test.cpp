// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "palette/theme.hpp"

#include <gtest/gtest.h>

#include <QStringList>

#include <optional>
#include <stdexcept>

namespace theme = harnoly::theme;
using Log = std::vector<QString>;
using namespace Qt::StringLiterals;

namespace {

// Starts and leaves each test in the light theme.
class ThemeTest : public ::testing::Test {
protected:
    // The theme is shared by the whole process, so a test that left it dark would make the next
    // one fail for no fault of its own. A fatal failure here skips the test body, but TearDown
    // still runs and brings the light theme back for the test after.
    void SetUp() override { ASSERT_FALSE(theme::is_dark()) << "an earlier test left the dark theme on"; }

    void TearDown() override {
        // The only way back is a toggle, which flips whatever is set; without this check a test
        // that ended in light would be left in dark. It runs even when an ASSERT cut the body
        // short.
        if (theme::is_dark())
            theme::toggle();
    }
};

TEST_F(ThemeTest, ToggleSwitchesBetweenLightAndDarkPalettes) {
    EXPECT_EQ(theme::current(), "light");
    EXPECT_FALSE(theme::is_dark());
    EXPECT_EQ(theme::palette().bg, "#FAFAFA");

    theme::toggle();
    EXPECT_EQ(theme::current(), "dark");
    EXPECT_TRUE(theme::is_dark());
    EXPECT_EQ(theme::palette().bg, "#121212");

    // With two themes the second toggle must land where the first one started.
    theme::toggle();
    EXPECT_EQ(theme::current(), "light");
    EXPECT_EQ(theme::palette().bg, "#FAFAFA");
}

TEST_F(ThemeTest, PaletteHandsOutTheStoredTable) {
    // Compares addresses, not colours: a copy with equal values would fail. Callers may thus keep
    // a reference to an entry of PALETTES.
    EXPECT_EQ(&theme::palette(), &theme::PALETTES.at(theme::LIGHT));
    theme::toggle();
    EXPECT_EQ(&theme::palette(), &theme::PALETTES.at(theme::DARK));
}

// Reads the tables directly and never toggles, so it does without the fixture.
TEST(PaletteTest, BothPalettesHoldEveryKeyWithItsColours) {
    struct Row {
        const char* key;
        const char* light;
        const char* dark;
    };
    // The rows stand in the order of PALETTE_COLOURS, because the loop below pairs them by index.
    // A colour added or moved there needs its row at the same place here.
    const std::vector<Row> rows{
        {"bg", "#FAFAFA", "#121212"},
        {"bg2", "#F0F0F0", "#1E1E1E"},
        {"surface", "#FFFFFF", "#1E1E2E"},
        {"surface2", "#F5F5F5", "#252535"},
        {"text", "#212121", "#E0E0E0"},
        {"text2", "#555555", "#AAAAAA"},
        {"text3", "#707070", "#8A8A8A"},
        {"border", "#E0E0E0", "#333355"},
        {"border2", "#CCCCCC", "#444466"},
        {"accent", "#1565C0", "#5B9BD5"},
        {"hover", "#E3F2FD", "#1A2A4A"},
        {"btn_bg", "#FFFFFF", "#252535"},
        {"cell_off", "#F0F0F0", "#1A1A1A"},
        {"cell_text_off", "#CCCCCC", "#3A3A3A"},
        {"sun_color", "#C62828", "#FF6B6B"},
        {"sat_color", "#1565C0", "#6B9FFF"},
        {"status_bg", "#F5F5F5", "#1A1A2E"},
        {"splitter", "#E0E0E0", "#333355"},
        {"note_bg", "#FFFFFF", "#1E1E2E"},
        {"section_bg", "#F8F9FA", "#1A1A2E"},
        {"section_border", "#E0E0E0", "#333355"},
        {"selected_border", "#1565C0", "#5B9BD5"},
        {"cell_border", "#DDDDDD", "#333355"},
        {"on_accent", "#FFFFFF", "#121212"},
        {"danger", "#C62828", "#B71C1C"},
        {"success", "#2E7D32", "#1B5E20"},
        {"success_hover", "#1B5E20", "#2F6F33"},
        {"saved_text", "#2E7D32", "#66BB6A"},
    };
    ASSERT_EQ(theme::PALETTES.size(), 2u);
    const theme::Palette& light = theme::PALETTES.at(theme::LIGHT);
    const theme::Palette& dark = theme::PALETTES.at(theme::DARK);
    // Fatal, because the loop indexes PALETTE_COLOURS by the length of rows and would read past
    // the end of a shorter table.
    ASSERT_EQ(theme::PALETTE_COLOURS.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const theme::PaletteColour& colour = theme::PALETTE_COLOURS[i];
        EXPECT_EQ(colour.key, rows[i].key) << i;
        // The entry holds a pointer to a member of Palette, so one entry reads the same field from
        // both palettes. This catches a key tied to the wrong field, which a check of the names
        // alone would miss.
        EXPECT_EQ(light.*colour.member, rows[i].light) << rows[i].key;
        EXPECT_EQ(dark.*colour.member, rows[i].dark) << rows[i].key;
    }
    // A flag, not a colour, so it has no entry in PALETTE_COLOURS and is checked apart.
    EXPECT_TRUE(light.today_indicator);
    EXPECT_FALSE(dark.today_indicator);
}

TEST_F(ThemeTest, ASubscriberHearsEachSwitchWithTheNewThemeUntilItsSubscriptionEnds) {
    Log log;
    // The optional lets the test end the subscription at a chosen point. The callback reads the
    // palette while it is being notified: were it called before the switch took effect, the entry
    // would read dark/#FAFAFA. The log is declared first so that it outlives the callback holding
    // a reference to it.
    std::optional<harnoly::ui::Subscription> subscription{
        theme::subscribe([&log](const QString& mode) { log.push_back(mode + u'/' + theme::palette().bg); })};
    theme::toggle();
    subscription.reset();
    // Goes back to light with nobody listening; a subscription still alive would add light/#FAFAFA
    // to the log.
    theme::toggle();
    EXPECT_EQ(log, (Log{"dark/#121212"}));
}

// The sheet cut into its rules, each with its white space collapsed.
QStringList rules_of(const QString& sheet) {
    QStringList rules;
    // Splitting takes the closing brace away, so it is put back below. "QLabel {\n  background:
    // transparent;\n}\n" gives the rule "QLabel { background: transparent; }" and a lone newline,
    // which is dropped as empty. This relies on the sheet having no nested braces.
    for (const QString& rule : sheet.split(u'}', Qt::SkipEmptyParts)) {
        const QString flat = rule.simplified();
        if (!flat.isEmpty())
            rules << flat + u" }"_s;
    }
    return rules;
}

TEST_F(ThemeTest, GlobalQssWritesTheFourteenRulesInTheCurrentColours) {
    const QString fonts = u"font-family: '맑은 고딕', 'Malgun Gothic', 'Noto Sans KR', sans-serif;"_s;
    const QStringList light{
        "QMainWindow, QDialog { background: #FAFAFA; }",
        "QWidget { " + fonts + " color: #212121; background-color: #FAFAFA; }",
        "QSplitter::handle { background: #E0E0E0; width: 2px; }",
        "QPushButton { border: 1px solid #CCCCCC; border-radius: 4px; padding: 4px 8px; background: #FFFFFF; "
        "color: #212121; }",
        "QPushButton:hover { background: #E3F2FD; }",
        "QScrollArea { border: none; background: transparent; }",
        "QScrollBar:vertical { background: #F0F0F0; width: 8px; }",
        "QScrollBar::handle:vertical { background: #CCCCCC; border-radius: 4px; }",
        "QStatusBar { background: #F5F5F5; color: #555555; font-size: 8pt; border-top: 1px solid #E0E0E0; }",
        "QTextEdit { background: #FFFFFF; color: #212121; border: 1px solid #E0E0E0; border-radius: 4px; "
        "padding: 4px; }",
        "QListWidget { background: #FFFFFF; color: #212121; border: 1px solid #E0E0E0; border-radius: 4px; }",
        "QListWidget::item:selected { background: #E3F2FD; color: #212121; }",
        "QLineEdit { background: #FFFFFF; color: #212121; border: 1px solid #CCCCCC; border-radius: 4px; "
        "padding: 4px; }",
        "QLabel { background: transparent; }",
    };
    // The dark list tells apart keys that look alike in light: surface and btn_bg are both #FFFFFF
    // there, but #1E1E2E and #252535 here, so a rule using the wrong one shows up.
    const QStringList dark{
        "QMainWindow, QDialog { background: #121212; }",
        "QWidget { " + fonts + " color: #E0E0E0; background-color: #121212; }",
        "QSplitter::handle { background: #333355; width: 2px; }",
        "QPushButton { border: 1px solid #444466; border-radius: 4px; padding: 4px 8px; background: #252535; "
        "color: #E0E0E0; }",
        "QPushButton:hover { background: #1A2A4A; }",
        "QScrollArea { border: none; background: transparent; }",
        "QScrollBar:vertical { background: #1E1E1E; width: 8px; }",
        "QScrollBar::handle:vertical { background: #444466; border-radius: 4px; }",
        "QStatusBar { background: #1A1A2E; color: #AAAAAA; font-size: 8pt; border-top: 1px solid #333355; }",
        "QTextEdit { background: #1E1E2E; color: #E0E0E0; border: 1px solid #333355; border-radius: 4px; "
        "padding: 4px; }",
        "QListWidget { background: #1E1E2E; color: #E0E0E0; border: 1px solid #333355; border-radius: 4px; }",
        "QListWidget::item:selected { background: #1A2A4A; color: #E0E0E0; }",
        "QLineEdit { background: #1E1E2E; color: #E0E0E0; border: 1px solid #444466; border-radius: 4px; "
        "padding: 4px; }",
        "QLabel { background: transparent; }",
    };
    // Light comes first because the fixture starts there; a single toggle then reaches dark.
    for (const QStringList* expected : {&light, &dark}) {
        if (expected == &dark)
            theme::toggle();
        const QStringList rules = rules_of(theme::global_qss());
        // Fatal, so that the loop never indexes past the shorter list; the whole sheet is printed
        // to show which rule is extra or lacking.
        ASSERT_EQ(rules.size(), expected->size()) << theme::global_qss().toStdString();
        for (qsizetype i = 0; i < rules.size(); ++i) {
            EXPECT_EQ(rules[i], (*expected)[i]) << theme::current().toStdString() << " rule " << i + 1;
        }
    }
}

}  // namespace
