// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The preaching map: a click on a cell lists that year's sermons on the
// book, a sermon activated asks for its day, the books never preached are
// named, a series is planned with its crossings, and the map is written as
// PNG and PDF through the output checks.
#include "core/calendar/denom.hpp"
#include "core/calendar/lectionary.hpp"
#include "core/records/database.hpp"
#include "core/records/sermon_series.hpp"
#include "tests/support/temp_dir.hpp"
#include "text/lang.hpp"
#include "ui/dialogs/preaching_map_dialog.hpp"
#include "ui/dialogs/preaching_map_view.hpp"
#include "ui/parts/error_report.hpp"

#include <QDateEdit>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace Qt::StringLiterals;

namespace harnoly::ui {
namespace {

using date::make;

// Drives the real dialog through its own widgets, found by object name, and compares labels,
// lists, stored series and written files with what was typed or clicked. Each test starts from a
// new records file holding three sermons, saved before the dialog is built over them. Clicks on
// the map go through the view's own cell geometry, and errors that reach the reporter are
// collected instead of shown. The two book numbers count from 0: John is the 43rd book and so 42,
// Romans the 45th and so 44.
constexpr int kJohn = 42, kRomans = 44;

class PreachingMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        database::setup(_dir.path());
        database::init_db();
        denom::load(std::filesystem::path(HARNOLY_DATA_DIR) / "denom.json");
        lectionary::set_file(std::filesystem::path(HARNOLY_DATA_DIR) / "lectionary.json");
        _previous = set_error_reporter(
            [this](QWidget*, const QString& action, const QString&) { reports.push_back(action); });
        // Three spellings of the same book, full Korean, English and short Korean, must all land
        // in John's row. The third sermon names two books, so it also counts for Romans.
        database::save_sermon(make(2024, 3, 31), "빈 무덤", "요한복음 20:1-18");
        database::save_sermon(make(2024, 4, 7), "도마", "John 20:19-31");
        database::save_sermon(make(2025, 8, 10), "마리아", "요 20:11-18; 롬 8:28");
        // Built last, once the records, the calendar data and the error reporter are in place.
        dialog = std::make_unique<PreachingMapDialog>(2025);
        dialog->show();
    }
    void TearDown() override {
        // The dialog goes first, so a report made while it closes still finds this fixture. The
        // reporter captures `this` and must not stay installed after the test.
        dialog.reset();
        set_error_reporter(_previous);
    }

    template <class W>
    W* child(const QString& name) const {
        // A gtest ASSERT needs a function returning void, so a wrong name is recorded here as a
        // failure and null is still returned.
        W* w = dialog->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }

    void click_cell(int book, int year) const {
        auto* view = child<PreachingMapView>(u"preaching_map_view"_s);
        // The view is asked where the cell lies, so the test holds whatever the size of cells and
        // margins.
        QTest::mouseClick(view, Qt::LeftButton, {}, view->cell_rect(book, year).center());
    }

    test_support::TempDir _dir;
    ErrorReporter _previous;
    std::vector<QString> reports;
    std::unique_ptr<PreachingMapDialog> dialog;
};

TEST_F(PreachingMapTest, AClickOnACellListsItsSermonsAndOneOpensItsDay) {
    click_cell(kJohn, 2024);
    auto* list = child<QListWidget>(u"map_sermons"_s);
    ASSERT_EQ(list->count(), 2);
    // Easter 2024 fell on 31 March, so the day's name stands between date and title; the passage
    // follows on a second line, as it was stored.
    EXPECT_EQ(list->item(0)->text(), u"2024-03-31 · 부활주일 · 빈 무덤\n요한복음 20:1-18"_s);
    EXPECT_EQ(child<QLabel>(u"map_cell"_s)->text(), u"2024년 요한복음: 설교 2편"_s);

    QSignalSpy chosen(dialog.get(), &PreachingMapDialog::date_chosen);
    list->setCurrentRow(1);
    QTest::keyClick(list, Qt::Key_Return);
    // Choosing the row and pressing Return together give one signal, so moving through the list
    // alone asks for no day.
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).value<Date>(), make(2024, 4, 7));

    // A cell without sermons must empty the list, not leave John's two rows standing.
    click_cell(kRomans, 2024);
    EXPECT_EQ(list->count(), 0);
    click_cell(kRomans, 2025);
    EXPECT_EQ(list->count(), 1);
    EXPECT_TRUE(reports.empty());
}

TEST_F(PreachingMapTest, NamesTheBooksNeverPreachedInTheSpan) {
    const QString unpreached = child<QLabel>(u"map_unpreached"_s)->text();
    // 66 books less John and Romans leaves 64, named in Bible order from Genesis.
    EXPECT_TRUE(unpreached.startsWith(u"이 기간에 설교하지 않은 책 (64권): 창세기, 출애굽기"_s))
        << unpreached.toStdString();
    EXPECT_FALSE(unpreached.contains(u"요한복음"_s));
    EXPECT_FALSE(unpreached.contains(u"로마서"_s));
}

TEST_F(PreachingMapTest, APlannedSeriesIsStoredWithTheFeastsItCrosses) {
    child<QLineEdit>(u"series_name"_s)->setText(u"십자가의 길"_s);
    // 7 March 2027 is a Sunday, as a series' first day must be.
    child<QDateEdit>(u"series_first"_s)->setDate(QDate(2027, 3, 7));
    child<QLineEdit>(u"series_passage"_s)->setText(u"마가복음 14-16"_s);
    child<QPushButton>(u"series_add"_s)->click();
    ASSERT_EQ(series::all().size(), 1U);
    // The number of Sundays was not typed; it comes from the passage. Eight Sundays from 7 March
    // run to 25 April, and the third and fourth of them are the two feasts warned about below.
    EXPECT_EQ(series::all()[0].sundays, 8);
    EXPECT_EQ(child<QListWidget>(u"series_list"_s)->count(), 1);
    EXPECT_EQ(child<QLabel>(u"series_warnings"_s)->text(),
              u"2027-03-21 종려주일 (고난주일): 이 날은 보통 그 날의 본문으로 설교합니다.\n"
              u"2027-03-28 부활주일: 이 날은 보통 그 날의 본문으로 설교합니다."_s);

    // What is wrong is said in the form, and nothing is stored.
    EXPECT_TRUE(child<QLineEdit>(u"series_name"_s)->text().isEmpty());
    // The stored series left the name field empty, so this second click meets the missing name.
    child<QPushButton>(u"series_add"_s)->click();
    EXPECT_EQ(child<QLabel>(u"series_warnings"_s)->text(), u"시리즈 이름을 적으세요."_s);
    // With a name given, the check gets as far as the passage.
    child<QLineEdit>(u"series_name"_s)->setText(u"마가"_s);
    child<QLineEdit>(u"series_passage"_s)->setText(u"마가"_s);
    child<QPushButton>(u"series_add"_s)->click();
    EXPECT_EQ(child<QLabel>(u"series_warnings"_s)->text(),
              u"성경의 책 하나나 본문 하나를 적으세요 (예: 로마서, 요한복음 20-21)."_s);
    // 8 March 2027 is a Monday; name and passage are now acceptable, so the date is what is
    // refused.
    child<QDateEdit>(u"series_first"_s)->setDate(QDate(2027, 3, 8));
    child<QLineEdit>(u"series_passage"_s)->setText(u"막 1-3"_s);
    child<QPushButton>(u"series_add"_s)->click();
    EXPECT_EQ(child<QLabel>(u"series_warnings"_s)->text(), u"첫 주일은 일요일이어야 합니다."_s);
    EXPECT_EQ(series::all().size(), 1U);
}

TEST_F(PreachingMapTest, TheMapIsWrittenAsPngAndPdf) {
    const std::filesystem::path png = _dir.path() / "map.png";
    const std::filesystem::path pdf = _dir.path() / "map.pdf";
    dialog->write_png(png);
    dialog->write_pdf(pdf);
    const QImage image(QString::fromStdString(png.string()));
    // The picture has the map's full natural size, whatever part the window shows. An unreadable
    // file would load as an empty image and fail here.
    EXPECT_EQ(image.size(), child<PreachingMapView>(u"preaching_map_view"_s)->sizeHint());
    std::ifstream in(pdf, std::ios::binary);
    // Filled with zero bytes first, so a file that is missing or too short cannot match the PDF
    // signature.
    std::string head(5, '\0');
    in.read(head.data(), 5);
    EXPECT_EQ(head, "%PDF-");
    // A directory in the file's place is refused, never replaced.
    std::filesystem::create_directory(_dir.path() / "taken.png");
    EXPECT_THROW(dialog->write_png(_dir.path() / "taken.png"), std::runtime_error);
    EXPECT_TRUE(std::filesystem::is_directory(_dir.path() / "taken.png"));
}

}  // namespace
}  // namespace harnoly::ui
