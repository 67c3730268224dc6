// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Help > About: reached from the window's menu, it names this build's
// version, the licence and the files the program reads and writes now.
#include "ui/dialogs/about_dialog.hpp"
#include "core/calendar/denom.hpp"
#include "core/calendar/lectionary.hpp"
#include "core/records/database.hpp"
#include "text/lang.hpp"
#include "text/today.hpp"
#include "ui/window/help_menu.hpp"
#include "ui/window/main_window.hpp"

#include "tests/support/temp_dir.hpp"

#include <gmock/gmock.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

namespace harnoly::ui {
namespace {

using test_support::TempDir;

// Where TearDown finds the files it loads again after each test.
const std::filesystem::path kDataDir(HARNOLY_DATA_DIR);

// A missing label is a failure that does not stop the test, and the empty text returned then fails
// the comparison as well. Plain text is required of each label read here, since a path with
// characters that look like markup would otherwise be shown changed.
QString label_text(const QWidget& dialog, const char* name) {
    const auto* label = dialog.findChild<QLabel*>(QString::fromLatin1(name));
    if (!label) {
        ADD_FAILURE() << "no label " << name;
        return {};
    }
    EXPECT_EQ(label->textFormat(), Qt::PlainText) << name;
    return label->text();
}

// Goes through a narrow string that Qt reads as UTF-8, so Hangul in a path survives where the
// system's narrow encoding is UTF-8.
QString q(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

class AboutDialogTest : public ::testing::Test {
protected:
    // setup() names the folder and must come before init_db(), which makes the records there.
    void SetUp() override {
        denom::load(std::filesystem::path(HARNOLY_FIXTURES_DIR) / "denom" / "special_2026.json");
        database::setup(dir.path());
        database::init_db();
    }
    void TearDown() override {
        // The language, the lectionary and the denomination settings belong to the whole process,
        // not to this fixture, so they are put back for the tests that follow. toggle() only flips
        // the language, hence the question first.
        if (lang::is_en())
            lang::toggle();
        lectionary::set_file(kDataDir / "lectionary.json");
        denom::load(kDataDir / "denom.json");
    }

    // A new folder for each test, removed only after TearDown has run.
    TempDir dir;
};

TEST_F(AboutDialogTest, NamesVersionLicenceAndTheFilesInUseInBothLanguages) {
    // A path with Hangul and a space must come through unchanged.
    const std::filesystem::path lectionary_copy = dir.path() / "성서정과 사본.json";
    // Only the path is set; the test writes no file there, so the label is checked for the name in
    // use, not for what the file holds.
    lectionary::set_file(lectionary_copy);
    const std::filesystem::path denom_file =
        std::filesystem::path(HARNOLY_FIXTURES_DIR) / "denom" / "special_2026.json";

    struct Expected {
        QString version, license, denom, lectionary, database;
    };
    const Expected korean{
        QStringLiteral("버전 " HARNOLY_EXPECTED_VERSION),
        QStringLiteral("사용 허가: GPL-3.0-or-later (GNU 일반 공중 사용 허가서 3판 이상)"),
        QStringLiteral("교단 설정: ") + q(denom_file),
        QStringLiteral("성서정과: ") + q(lectionary_copy),
        QStringLiteral("데이터베이스: ") + q(dir.path() / "church_calendar.db"),
    };
    const Expected english{
        QStringLiteral("Version " HARNOLY_EXPECTED_VERSION),
        QStringLiteral("License: GPL-3.0-or-later (GNU General Public License, version 3 or later)"),
        QStringLiteral("Denomination settings: ") + q(denom_file),
        QStringLiteral("Lectionary: ") + q(lectionary_copy),
        QStringLiteral("Database: ") + q(dir.path() / "church_calendar.db"),
    };
    // Korean comes first because the tests start in it; the toggle before the second round
    // switches to English. The dialog is built anew each round, so its texts are those of the
    // language at that moment.
    for (const Expected* expected : {&korean, &english}) {
        if (expected == &english)
            lang::toggle();
        AboutDialog dialog;
        EXPECT_EQ(label_text(dialog, "about_version"), expected->version);
        EXPECT_EQ(label_text(dialog, "about_license"), expected->license);
        EXPECT_EQ(label_text(dialog, "about_denom"), expected->denom);
        EXPECT_EQ(label_text(dialog, "about_lectionary"), expected->lectionary);
        EXPECT_EQ(label_text(dialog, "about_database"), expected->database);
        EXPECT_EQ(label_text(dialog, "about_name"), lang::app_title());
        // The same English notice is expected in both rounds, as it is not translated.
        EXPECT_THAT(label_text(dialog, "about_rcl").toStdString(),
                    testing::HasSubstr("Copyright © 1992 Consultation on Common Texts"));
        EXPECT_EQ(dialog.windowTitle(), lang::t(QStringLiteral("about_title")));
    }
}

TEST_F(AboutDialogTest, HelpMenuOpensTheBoxOverTheWindowAndFollowsTheLanguage) {
    set_fixed_today(date::make(2026, 3, 15));
    auto window = std::make_unique<MainWindow>();
    window->show();
    auto* menu = window->findChild<HelpMenu*>(QStringLiteral("help_menu"));
    ASSERT_NE(menu, nullptr);
    // Finding the menu by name only shows that it belongs to the window; its action must also be
    // in the menu bar for a user to reach it.
    EXPECT_TRUE(window->menuBar()->actions().contains(menu->menuAction()));
    auto* about = menu->findChild<QAction*>(QStringLiteral("about_action"));
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(menu->title(), QStringLiteral("도움말(&H)"));
    // Toggled while the window is open, so the menu has to change its own texts rather than be
    // built again.
    lang::toggle();
    EXPECT_EQ(menu->title(), QStringLiteral("&Help"));
    EXPECT_EQ(about->text(), QStringLiteral("&About Harnoly"));

    // trigger() returns only after the connected code has run. The dialog can be looked up on the
    // next line because it opens without waiting to be closed.
    about->trigger();
    auto* dialog = window->findChild<AboutDialog*>(QStringLiteral("about_dialog"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    EXPECT_EQ(label_text(*dialog, "about_database"), QStringLiteral("Database: ") + q(database::db_path()));

    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("about_close")), Qt::LeftButton);
    // A dialog that deletes itself on closing does so through a posted event, and no event loop
    // runs here to deliver it. Sending those events now lets the next line check that the window
    // keeps no closed box.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window->findChild<AboutDialog*>(), nullptr);
    set_fixed_today(std::nullopt);
}

}  // namespace
}  // namespace harnoly::ui
