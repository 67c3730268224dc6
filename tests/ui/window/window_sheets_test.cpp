// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The printed sheets and the church-year overview from the window.
#include "print/church_year_rows.hpp"
#include "tests/support/pdf_text.hpp"
#include "tests/ui/window/window_commands_fixture.hpp"
#include "ui/dialogs/church_year_view.hpp"
#include "ui/dialogs/search_dialog.hpp"
#include "ui/dialogs/sheet_choice_dialog.hpp"
#include "ui/dialogs/sheet_printing.hpp"
#include "ui/parts/sheets.hpp"

#include <QHeaderView>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolBar>

#include <gmock/gmock.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace harnoly::ui {
namespace {

namespace fs = std::filesystem;
using harnoly::test::answer_modal;
using test_support::pdf_words;
using ::testing::HasSubstr;

// Gives -1 when pdf_info finds no page count, as std::stoi would throw on an empty string; a check
// such as "more than 1 page" then simply fails.
int pdf_pages(const fs::path& file) {
    const std::string pages = test_support::pdf_info(file, "Pages");
    return pages.empty() ? -1 : std::stoi(pages);
}

class WindowSheetsTest : public WindowCommandsTest {
protected:
    // Saves the sheet the dialog offers first, or the church year `year`, as a PDF.
    fs::path save_pdf(int church_year = 0) {
        // The year is part of the name, so a month (sheet-0.pdf) and a church year
        // (sheet-2027.pdf) saved in one test do not overwrite each other.
        const fs::path file = dir.path() / ("sheet-" + std::to_string(church_year) + ".pdf");
        chosen = {path_text(file)};
        answer_modal<SheetChoiceDialog>([church_year](SheetChoiceDialog* dialog) {
            // With 0 the dialog is accepted as it opened. For a year just the spin box is set and
            // no radio button is touched, so callers rely on a changed year also selecting the
            // church-year sheet.
            if (church_year != 0)
                dialog->findChild<QSpinBox*>(QStringLiteral("sheet_year_spin"))->setValue(church_year);
            dialog->accept();
        });
        // The path and the dialog's answer are in place before this call, because a modal dialog
        // holds up the code after it until it is closed.
        trigger("save_pdf_action");
        return file;
    }
};

TEST_F(WindowSheetsTest, SaveAsPdfWritesTheMonthOnScreenOrTheChosenChurchYear) {
    database::add_event(kToday, database::EventFields{.title = "구역장 모임", .start_time = "14:00"});
    const fs::path month = save_pdf();
    // The expected strings carry no spaces, since pdf_words yields the text without them: the
    // title "구역장 모임" is looked for as 구역장모임, right behind its start time.
    EXPECT_THAT(pdf_words(month), HasSubstr("2026년3월"));
    EXPECT_THAT(pdf_words(month), HasSubstr("14:00구역장모임"));
    EXPECT_THAT(message().toStdString(), HasSubstr(month.string()));

    // Switched between the two saves: the first sheet is checked in Korean, the second has to come
    // out in English.
    click("lang_btn");
    const fs::path year = save_pdf(2027);
    EXPECT_THAT(pdf_words(year), HasSubstr("ChurchYear2026–2027"));
    EXPECT_THAT(pdf_words(year), HasSubstr("1stSundayofAdvent"));
    EXPECT_GT(pdf_pages(year), 1);
    EXPECT_TRUE(reports.empty());
}

TEST_F(WindowSheetsTest, TheChoiceOpensOnTheMonthOnScreenAndTheChurchYearOfTheDay) {
    // Both values differ from those of the fixed today, 15 March 2026, which would give month 3
    // and church year 2026. The dialog therefore has to follow the calendar and the clicked day.
    calendar()->select_date(date::make(2026, 12, 1));
    click_day(6);
    answer_modal<SheetChoiceDialog>([](SheetChoiceDialog* dialog) {
        const SheetChoice month = dialog->choice();
        EXPECT_EQ(month.kind, SheetChoice::Kind::month);
        EXPECT_EQ(month.year, 2026);
        EXPECT_EQ(month.month, 12);
        // 6 December 2026 lies in the church year that ends in 2027.
        EXPECT_EQ(dialog->findChild<QSpinBox*>(QStringLiteral("sheet_year_spin"))->value(), 2027);
        // The dialog is still open here, so choice() has to reflect the radio buttons as they
        // stand, not a value kept from its opening.
        dialog->findChild<QRadioButton*>(QStringLiteral("sheet_year"))->setChecked(true);
        EXPECT_EQ(dialog->choice().kind, SheetChoice::Kind::church_year);
        dialog->reject();
    });
    trigger("save_pdf_action");
    EXPECT_TRUE(choices.empty());
}

TEST_F(WindowSheetsTest, PrintingFromTheDarkThemeLeavesTheWindowAlone) {
    click("theme_btn");
    ASSERT_TRUE(theme::is_dark());
    const QString app_sheet = qApp->styleSheet();
    const QString toolbar_sheet = child<QToolBar>("main_toolbar")->styleSheet();
    int switches = 0;
    // Counts theme changes while the sheets are made. A switch to light and back would leave the
    // same end state and slip past the comparisons below; subscribing after the click keeps that
    // click out of the count.
    const Subscription listening = theme::subscribe([&](const QString&) { ++switches; });

    const fs::path file = save_pdf();
    const std::unique_ptr<QPrintPreviewDialog> preview(
        make_preview(window.get(), {.kind = SheetChoice::Kind::church_year, .year = 2027, .month = 0}));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path_text(dir.path() / "preview.pdf"));
    // Stands in for the preview asking for its pages. The handler runs within the emit, so any
    // theme switch it made is already counted below.
    emit preview->paintRequested(&printer);

    EXPECT_EQ(switches, 0);
    EXPECT_TRUE(theme::is_dark());
    EXPECT_EQ(qApp->styleSheet(), app_sheet);
    EXPECT_EQ(child<QToolBar>("main_toolbar")->styleSheet(), toolbar_sheet);
    EXPECT_THAT(pdf_words(file), HasSubstr("2026년3월"));
    EXPECT_TRUE(reports.empty());
}

TEST_F(WindowSheetsTest, ThePreviewPaintsThePagesOnRequest) {
    const std::unique_ptr<QPrintPreviewDialog> preview(
        make_preview(window.get(), {.kind = SheetChoice::Kind::church_year, .year = 2027, .month = 0}));
    // Read from the preview's own printer, which carries the sheet's page shape; the printer made
    // below just receives the output and keeps its default layout.
    EXPECT_EQ(preview->printer()->pageLayout().orientation(), QPageLayout::Portrait);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const fs::path file = dir.path() / "preview.pdf";
    printer.setOutputFileName(path_text(file));
    emit preview->paintRequested(&printer);
    // The printer is still alive here, so the PDF is complete only if the handler has ended its
    // painting by the time the emit returns.
    EXPECT_GT(pdf_pages(file), 1);
    EXPECT_THAT(pdf_words(file), HasSubstr("대림절첫째주일"));
    EXPECT_FALSE(preview->isVisible());
    EXPECT_TRUE(reports.empty());
}

TEST_F(WindowSheetsTest, PrintGoesThroughThePrintDialogToThePrinter) {
    const fs::path file = dir.path() / "printed.pdf";
    answer_modal<SheetChoiceDialog>([file](SheetChoiceDialog* dialog) {
        // The dialog's event loop returns after this callback does, so the answer registered below
        // is still in time for the print dialog.
        dialog->accept();
        // The print dialog opens next, on the sheet's page shape; it prints to a file here.
        answer_modal<QPrintDialog>([file](QPrintDialog* print) {
            // The month sheet lies in landscape, while the church-year sheet in the preview test
            // stands in portrait.
            EXPECT_EQ(print->printer()->pageLayout().orientation(), QPageLayout::Landscape);
            print->printer()->setOutputFormat(QPrinter::PdfFormat);
            print->printer()->setOutputFileName(QString::fromStdString(file.string()));
            print->done(QDialog::Accepted);
        });
    });
    trigger("print_action");
    EXPECT_THAT(pdf_words(file), HasSubstr("2026년3월"));
    EXPECT_TRUE(reports.empty());
}

using ChurchYearViewTest = WindowCommandsTest;

TEST_F(ChurchYearViewTest, ShowsTheRowsOfTheChosenYearAndARowGoesToItsDay) {
    database::save_sermon(date::make(2026, 12, 20), "<b>임마누엘</b>", "");
    trigger("overview_action");
    auto* view = window->findChild<ChurchYearView*>();
    ASSERT_NE(view, nullptr);
    EXPECT_LE(view->width(), 1366);
    // The height limit comes to 698 pixels.
    EXPECT_LE(view->height(), 768 - 40 - 30);
    auto* spin = view->findChild<QSpinBox*>(QStringLiteral("overview_year"));
    EXPECT_EQ(spin->value(), 2026) << "15 March 2026 lies in the church year ending in 2026";
    spin->setValue(2027);
    // Stops the test on an empty list, where front() and back() would be undefined.
    ASSERT_FALSE(view->dates().empty());
    EXPECT_EQ(view->dates().front(), date::make(2026, 11, 29));
    // The next Advent begins on Sunday 28 November 2027, so Saturday the 27th is the last day a
    // row may have.
    EXPECT_LE(view->dates().back(), date::make(2027, 11, 27));
    EXPECT_EQ(view->dates(), [] {
        std::vector<Date> sundays_and_feasts;
        for (const auto& row : print::church_year_rows(print::church_year_span(2027), false))
            sundays_and_feasts.push_back(row.date);
        return sundays_and_feasts;
    }()) << "the same rows as the printed sheet";

    auto* table = view->findChild<QTableWidget*>(QStringLiteral("overview_table"));
    // Table rows and dates() share their order. Feasts stand between the Sundays, so a row is
    // looked up rather than counted in weeks. A date without a row gives dates().size(), one past
    // the last row, where the table has no item.
    const auto row_of = [&](Date d) {
        const auto at = std::find(view->dates().begin(), view->dates().end(), d);
        return static_cast<int>(at - view->dates().begin());
    };
    const int advent_3 = row_of(date::make(2026, 12, 13));
    const int advent_4 = row_of(date::make(2026, 12, 20));
    EXPECT_EQ(table->item(advent_4, 1)->text(), QStringLiteral("2026-12-20"));
    // A sermon title is shown as written, never as markup.
    EXPECT_EQ(table->item(advent_4, 7)->text(), QStringLiteral("<b>임마누엘</b>"));

    // Column 2 holds the day's name, not its date: the row alone decides where the window goes.
    table->cellClicked(advent_3, 2);
    EXPECT_EQ(calendar()->selected_date(), date::make(2026, 12, 13));
    EXPECT_EQ(panel()->current_date(), date::make(2026, 12, 13));

    table->setFocus();
    // A different row from the one clicked, so the checks below cannot pass on the day the click
    // left behind.
    table->setCurrentCell(advent_4, 2);
    QTest::keyClick(table, Qt::Key_Return);
    EXPECT_EQ(calendar()->selected_date(), date::make(2026, 12, 20));
    EXPECT_EQ(panel()->current_date(), date::make(2026, 12, 20));
    EXPECT_TRUE(reports.empty());
}

TEST_F(ChurchYearViewTest, TakesTheNewLanguageWithTheWindow) {
    trigger("overview_action");
    auto* view = window->findChild<ChurchYearView*>();
    ASSERT_NE(view, nullptr);
    auto* table = view->findChild<QTableWidget*>(QStringLiteral("overview_table"));
    const int advent_1 = 0;
    EXPECT_EQ(table->horizontalHeaderItem(1)->text(), QStringLiteral("날짜"));
    // Copied before the switch, and the item is fetched again afterwards, so the test does not
    // depend on the table keeping its items.
    const QString korean_name = table->item(advent_1, 2)->text();
    click("lang_btn");
    EXPECT_EQ(view->windowTitle(), QStringLiteral("Church Year Overview"));
    EXPECT_EQ(table->horizontalHeaderItem(1)->text(), QStringLiteral("Date"));
    EXPECT_EQ(table->item(advent_1, 2)->text(), QStringLiteral("1st Sunday of Advent"));
    EXPECT_NE(korean_name, table->item(advent_1, 2)->text());
}

TEST_F(ChurchYearViewTest, OpenDialogsTakeTheNewThemeWithTheWindow) {
    trigger("overview_action");
    trigger("find_action");
    const std::vector<QDialog*> dialogs{window->findChild<ChurchYearView*>(),
                                        window->findChild<SearchDialog*>()};
    // The same call returns another sheet once the theme changes, so the light one is kept for
    // comparison.
    const QString light = theme::sheets::dialog();
    for (QDialog* dialog : dialogs) {
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->styleSheet().toStdString(), light.toStdString());
    }
    click("theme_btn");
    ASSERT_TRUE(theme::is_dark());
    // If both themes gave the same sheet, a dialog that ignored the switch would pass the loop
    // below.
    ASSERT_NE(theme::sheets::dialog(), light);
    for (QDialog* dialog : dialogs)
        EXPECT_EQ(dialog->styleSheet().toStdString(), theme::sheets::dialog().toStdString())
            << dialog->metaObject()->className();
    EXPECT_TRUE(reports.empty());
}

}  // namespace
}  // namespace harnoly::ui
