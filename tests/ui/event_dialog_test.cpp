// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The event dialog: its title and colour, and how it is answered.
#include "core/liturgical.hpp"
#include "ui/event_dialog.hpp"
#include "text/lang.hpp"
#include "ui/qt_translations.hpp"
#include "ui/theme.hpp"

#include <QCoreApplication>
#include <QLabel>

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;
using harnoly::ui::EventDialog;
namespace lang = harnoly::lang;

namespace {

// The dialog belongs to one test, while the chooser and the language are process-wide and must be
// reset after it.
class EventDialogTest : public ::testing::Test {
protected:
    // Runs after the member dialog was built, so it also confirms that the dialog was made in
    // Korean, as the literals below expect.
    void SetUp() override { ASSERT_FALSE(lang::is_en()) << "an earlier test left English on"; }
    void TearDown() override {
        EventDialog::set_color_chooser(_previous);
        if (lang::is_en()) lang::toggle();
    }

    // Answers the colour chooser with `answers` in turn, recording what it was given.
    void answer_chooser(std::vector<QColor> answers) {
        // Call number n gets answers[n - 1], because the call is recorded before the answer is
        // looked up. Too many calls throw from at() instead of reading past the end.
        _previous = EventDialog::set_color_chooser([this, answers](QWidget* parent, const QColor& initial) {
            parents.push_back(parent);
            initials.push_back(initial);
            return answers.at(initials.size() - 1);
        });
    }

    QLineEdit* title_edit() { return dialog.findChild<QLineEdit*>(u"title_edit"_s); }
    QPushButton* button(const QString& name) { return dialog.findChild<QPushButton*>(name); }

    // A Sunday, shown as (일) in the day label.
    EventDialog dialog{QDate(2027, 3, 14)};
    std::vector<QWidget*> parents;
    std::vector<QColor> initials;

private:
    EventDialog::ColorChooser _previous;
};

// Both ends are trimmed of Unicode white space, not only of ASCII blanks, while the space within
// "성가대 연습" stays. Input made up of white space gives an empty title.
TEST_F(EventDialogTest, TitleLosesLeadingAndTrailingUnicodeWhiteSpace) {
    struct Case {
        QString typed;
        QString title;
    };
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
    // Letter case counts here: capitals for the default, small letters for a colour that went
    // through QColor.
    EXPECT_EQ(dialog.color(), u"#1565C0"_s);
    EXPECT_TRUE(button(u"color_btn"_s)->styleSheet().contains(u"background: #1565C0"_s));

    // The invalid second colour plays the part of a cancelled chooser.
    answer_chooser({QColor(0xAB, 0xCD, 0xEF), QColor()});
    button(u"color_btn"_s)->click();
    EXPECT_EQ(dialog.color(), u"#abcdef"_s);
    const QString picked_style = button(u"color_btn"_s)->styleSheet();
    EXPECT_TRUE(picked_style.contains(u"background: #abcdef"_s));

    button(u"color_btn"_s)->click();  // cancelled
    EXPECT_EQ(dialog.color(), u"#abcdef"_s);
    EXPECT_EQ(button(u"color_btn"_s)->styleSheet(), picked_style);

    // Two entries show that the cancelled click opened the chooser too; an assertion, because the
    // lines below index into the list.
    ASSERT_EQ(initials.size(), 2u);
    EXPECT_EQ(initials[0], QColor(0x15, 0x65, 0xC0));  // preset to the colour of the moment
    EXPECT_EQ(initials[1], QColor(0xAB, 0xCD, 0xEF));
    EXPECT_EQ(parents[0], &dialog);
}

// A dialog that was not answered already has the result Rejected, so the visibility check is
// needed to tell a real cancel or close from no reaction.
TEST_F(EventDialogTest, AddAcceptsAndCancelOrCloseRejects) {
    struct Case {
        const char* way;
        void (*answer)(EventDialog&);
        int result;
    };
    // The cases share one loop through function pointers, and each gets a dialog of its own, so no
    // result carries over.
    const std::vector<Case> cases{
        {"add", [](EventDialog& d) { d.findChild<QPushButton*>(u"add_btn"_s)->click(); }, QDialog::Accepted},
        {"cancel", [](EventDialog& d) { d.findChild<QPushButton*>(u"cancel_btn"_s)->click(); }, QDialog::Rejected},
        {"close control", [](EventDialog& d) { d.close(); }, QDialog::Rejected},
    };
    for (const Case& c : cases) {
        EventDialog d(QDate(2026, 1, 1));
        d.findChild<QLineEdit*>(u"title_edit"_s)->setText(u"   "_s);  // blanks only still add
        // Without this the dialog would be hidden from the start and the last check would prove
        // nothing.
        d.show();
        c.answer(d);
        EXPECT_EQ(d.result(), c.result) << c.way;
        EXPECT_FALSE(d.isVisible()) << c.way;
    }
}

TEST_F(EventDialogTest, BuiltInTheLanguageAndPaletteOfTheMoment) {
    EXPECT_EQ(dialog.windowTitle(), u"일정 추가"_s);
    EXPECT_EQ(dialog.minimumWidth(), 340);
    // Compared through lang::t, so this checks which text is used and not its wording.
    EXPECT_EQ(title_edit()->placeholderText(), lang::t(u"dlg_event_ph"_s));
    EXPECT_TRUE(title_edit()->text().isEmpty());
    EXPECT_TRUE(dialog.styleSheet().contains(harnoly::theme::palette().surface));
    EXPECT_TRUE(button(u"add_btn"_s)->styleSheet().contains(harnoly::theme::palette().accent));

    EXPECT_EQ(dialog.findChild<QLabel*>(u"day_lbl"_s)->text(), u"2027년 3월 14일 (일)에 추가합니다"_s);

    // Texts are checked on a dialog built after the switch; TearDown turns Korean back on.
    lang::toggle();
    EventDialog english(QDate(2026, 12, 20));
    EXPECT_EQ(english.findChild<QLabel*>(u"day_lbl"_s)->text(), u"Adds to Sun, December 20, 2026"_s);
    EXPECT_EQ(english.windowTitle(), u"Add Event"_s);
    EXPECT_EQ(english.findChild<QPushButton*>(u"add_btn"_s)->text(), u"Add"_s);
    EXPECT_EQ(english.findChild<QPushButton*>(u"cancel_btn"_s)->text(), u"Cancel"_s);
    EXPECT_EQ(english.findChild<QPushButton*>(u"color_btn"_s)->text(), u"More…"_s);
}

TEST_F(EventDialogTest, SwatchesOfferTheLiturgicalColoursAndAFewMore) {
    const QList<QPushButton*> swatches = dialog.findChildren<QPushButton*>(QRegularExpression(u"^swatch_"_s));
    // The count covers the liturgical colours together with the further ones.
    EXPECT_EQ(swatches.size(), 12);
    for (const harnoly::liturgical::LiturgicalColor& colour : harnoly::liturgical::COLORS) {
        // Pointer and length are given together, so no closing zero byte is needed.
        const QString hex = QString::fromLatin1(colour.hex.data(), static_cast<qsizetype>(colour.hex.size()));
        // Builds the object name from the colour: the "#" is cut off and the rest put in small
        // letters, so "#F5F5F5" leads to "swatch_f5f5f5".
        QPushButton* swatch = button(u"swatch_"_s + hex.mid(1).toLower());
        // Stops the test before the null pointer would be used.
        ASSERT_NE(swatch, nullptr) << colour.key;
        EXPECT_FALSE(swatch->toolTip().isEmpty());
        swatch->click();
        // The click must give the colour back in the spelling of COLORS, not in that of the object
        // name.
        EXPECT_EQ(dialog.color(), hex);
        EXPECT_TRUE(button(u"color_btn"_s)->styleSheet().contains(u"background: "_s + hex));
    }
    EXPECT_EQ(button(u"swatch_f5f5f5"_s)->toolTip(), u"흰색"_s);
    // On the white swatch's colour the chooser's text turns dark.
    button(u"swatch_f5f5f5"_s)->click();
    EXPECT_FALSE(button(u"color_btn"_s)->styleSheet().contains(u"color: #ffffff"_s));
    EXPECT_TRUE(parents.empty());  // the full chooser only behind its button
}

TEST(QtTranslationsTest, KoreanInstallsQtsOwnTextsAndEnglishTakesThemOut) {
    // Taken first, while Qt's own English text is still in place.
    const QString cancel_en = QCoreApplication::translate("QPlatformTheme", "Cancel");
    ASSERT_TRUE(harnoly::ui::use_qt_translations(u"ko"_s)) << "qt6-translations-l10n is missing";
    // Being different from the English is enough; the Korean wording belongs to Qt's translation
    // files.
    EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel_en);
    // English reports false because no translation is loaded for it, and the text below must be
    // back to the first one.
    EXPECT_FALSE(harnoly::ui::use_qt_translations(u"en"_s));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel_en);
}

}  // namespace
