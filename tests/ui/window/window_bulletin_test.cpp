// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// File → Print bulletin…: the Sunday on or after the selected day, with what
// is being typed in the panel, to a PDF file or through the print dialog.
#include "core/calendar/denom.hpp"
#include "core/records/announcements.hpp"
#include "tests/support/pdf_text.hpp"
#include "tests/ui/window/window_commands_fixture.hpp"
#include "text/day_summary.hpp"
#include "ui/dialogs/bulletin_dialog.hpp"

#include <QDateEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include <gmock/gmock.h>

namespace harnoly::ui {
namespace {

namespace fs = std::filesystem;
using harnoly::test::answer_modal;
using test_support::pdf_info;
using test_support::pdf_words;
using test_support::without_spaces;
using ::testing::HasSubstr;

using WindowBulletinTest = WindowCommandsTest;

// The day's name with its spaces removed, because the words read back from a PDF are compared
// without them. It follows the current denomination's choice of lectionary, as the printed page is
// expected to.
std::string name_of(Date d) {
    return without_spaces(summarize_day(d, denom::current().use_rcl).special.toStdString());
}

TEST_F(WindowBulletinTest, SavesTheSelectedSundaysBulletinWithTheAnnouncementsBeingTyped) {
    // The test expects the bulletin of the selected day itself, which holds only if that day is a
    // Sunday.
    ASSERT_EQ(date::sunday_first_index(kToday), 0);
    database::save_sermon(kToday, "돌아온 아들", "누가복음 15:11-32");
    database::add_event(date::make(2026, 3, 18),
                        database::EventFields{.title = "수요기도회", .start_time = "19:30", .place = "본당"});
    auto* box = panel()->findChild<QTextEdit*>(QStringLiteral("announcements_edit"));
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isVisibleTo(panel()));
    // Typed but not saved, so the text can reach the page and the database only if the command
    // stores what the panel holds.
    harnoly::test::type_into(box, QStringLiteral("사순절 특별새벽기도회 안내"));

    const fs::path file = dir.path() / "bulletin.pdf";
    chosen = {path_text(file)};
    // Registered before the command is triggered, since the dialog is modal and trigger() returns
    // after it has closed. The save button then takes the path queued in chosen.
    answer_modal<BulletinDialog>([](BulletinDialog* dialog) {
        EXPECT_EQ(dialog->choice().sunday, kToday);
        dialog->findChild<QRadioButton*>(QStringLiteral("bulletin_folded"))->setChecked(true);
        dialog->findChild<QPushButton*>(QStringLiteral("bulletin_act_save_pdf"))->click();
    });
    trigger("bulletin_action");

    EXPECT_EQ(database::load_announcements(kToday), "사순절 특별새벽기도회 안내") << "saved before printing";
    const std::string page = pdf_words(file);
    // The expected texts are written without spaces to match the words from the PDF. The name of
    // the 22nd is among them because the bulletin also announces the following Sunday.
    for (const std::string& text :
         {name_of(kToday), std::string("돌아온아들"), std::string("19:30수요기도회·본당"),
          std::string("사순절특별새벽기도회안내"), name_of(date::make(2026, 3, 22))})
        EXPECT_THAT(page, HasSubstr(text));
    // In points, A4 is 595 by 842; the folded form lies on its side, so the width comes first.
    EXPECT_THAT(pdf_info(file, "Page size"), HasSubstr("842 x 595"));
    EXPECT_THAT(message().toStdString(), HasSubstr(file.string()));
    EXPECT_TRUE(reports.empty());
}

TEST_F(WindowBulletinTest, AWeekdayOpensOnTheNextSundayAndCancelWritesNothing) {
    click_day(18);  // Wednesday 18 March 2026
    answer_modal<BulletinDialog>([](BulletinDialog* dialog) {
        EXPECT_EQ(dialog->choice().sunday, date::make(2026, 3, 22));
        EXPECT_FALSE(dialog->choice().folded);
        const QString label = dialog->findChild<QLabel*>(QStringLiteral("bulletin_sunday"))->text();
        EXPECT_TRUE(label.contains(summarize_day(date::make(2026, 3, 22), false).special))
            << label.toStdString();
        // Any date may be entered, but the choice moves on to a Sunday: Monday the 23rd gives the
        // 29th.
        dialog->findChild<QDateEdit*>(QStringLiteral("bulletin_date"))->setDate(QDate(2026, 3, 23));
        EXPECT_EQ(dialog->choice().sunday, date::make(2026, 3, 29));
        dialog->reject();
    });
    trigger("bulletin_action");
    // The fixture records every call of the file chooser in choices, so an empty list proves that
    // none was opened.
    EXPECT_TRUE(choices.empty()) << "no file was asked for";
    EXPECT_TRUE(reports.empty());
}

TEST_F(WindowBulletinTest, PrintGoesThroughThePrintDialogOnAnA4Page) {
    const fs::path file = dir.path() / "printed.pdf";
    answer_modal<BulletinDialog>([file](BulletinDialog* dialog) {
        // The print dialog opens from within the click below, while the bulletin dialog is still
        // running, so its handler has to be in place before that click.
        answer_modal<QPrintDialog>([file](QPrintDialog* print) {
            EXPECT_EQ(print->printer()->pageLayout().orientation(), QPageLayout::Portrait);
            // Turns the output into a PDF file, so the test needs no real printer and the page can
            // be read back.
            print->printer()->setOutputFormat(QPrinter::PdfFormat);
            print->printer()->setOutputFileName(QString::fromStdString(file.string()));
            print->done(QDialog::Accepted);
        });
        dialog->findChild<QPushButton*>(QStringLiteral("bulletin_act_print"))->click();
    });
    trigger("bulletin_action");
    EXPECT_THAT(pdf_words(file), HasSubstr(name_of(kToday)));
    // The unfolded bulletin stands upright: the same A4 sheet with its width and height exchanged.
    EXPECT_THAT(pdf_info(file, "Page size"), HasSubstr("595 x 842"));
    EXPECT_TRUE(reports.empty());
}

}  // namespace
}  // namespace harnoly::ui
