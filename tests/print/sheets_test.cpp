// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The printed sheets rendered to PDF and read back with poppler's tools.
#include "core/calendar/denom.hpp"
#include "core/calendar/lectionary.hpp"
#include "core/records/database.hpp"
#include "palette/theme.hpp"
#include "print/church_year_rows.hpp"
#include "print/gui_application.hpp"
#include "print/month_sheet.hpp"
#include "print/pdf_file.hpp"
#include "print/year_sheet.hpp"
#include "tests/support/file_size_limit.hpp"
#include "tests/support/output_targets.hpp"
#include "tests/support/temp_dir.hpp"
#include "text/lang.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QPagedPaintDevice>

#include <cstdio>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

namespace harnoly::print {
namespace {

namespace fs = std::filesystem;
using date::make;
using ::testing::HasSubstr;
using ::testing::Not;

// What a command prints on standard output.
std::string output_of(const std::string& command) {
    // The deleter closes the pipe on every way out, a throwing append included. The exit status is
    // not looked at: a tool the shell cannot find gives an empty string, and the caller's checks
    // then fail on it.
    std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), &pclose);
    if (!pipe)
        throw std::runtime_error("cannot run " + command);
    std::string text;
    char buffer[4096];
    // Appends by count, not as a C string, so zero bytes survive; the grey image read further down
    // is binary.
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;)
        text.append(buffer, n);
    return text;
}

// The text of a PDF as pdftotext lays it out, lines kept.
std::string pdf_text(const fs::path& file) {
    // The quotes keep a path with spaces one word for the shell, and the final dash sends the text
    // to standard output.
    return output_of("pdftotext -layout '" + file.string() + "' -");
}

std::string without_spaces(std::string text) {
    std::erase(text, ' ');
    return text;
}

int pdf_pages(const fs::path& file) {
    const std::string info = output_of("pdfinfo '" + file.string() + "'");
    const std::size_t at = info.find("Pages:");
    // Skips the six characters of the label, and stoi skips the blanks after it, so "Pages:   3"
    // gives 3. Without the label the answer is -1, which no real page count equals.
    return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}

void use_language(const char* code) {
    // The language can only be flipped, so this works for the two codes used here, "ko" and "en",
    // and does nothing when the wanted one is already set.
    if (lang::current() != QLatin1String(code))
        lang::toggle();
}

class Sheets : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Qt needs a GUI application before it can lay out text with fonts, so this comes before
        // any painting. One call serves the whole suite.
        ensure_gui_application();
        denom::load(fs::path(HARNOLY_DATA_DIR) / "denom.json");
        lectionary::set_file(fs::path(HARNOLY_DATA_DIR) / "lectionary.json");
    }

    void SetUp() override {
        // Points the records at this test's own folder before the tables are made, so events and
        // sermons never reach another test.
        database::setup(dir_.path());
        database::init_db();
    }

    void TearDown() override {
        // Language and theme outlive the fixture, unlike the folder, so both are put back by hand.
        use_language("ko");
        if (theme::is_dark())
            theme::toggle();
    }

    fs::path month_pdf(const char* lang, int year, int month) const {
        // Stays in force after the return, until the next switch or TearDown. The language is also
        // part of the file name, so a test can hold both sheets at once.
        use_language(lang);
        const fs::path file = dir_.path() / (std::string("month-") + lang + ".pdf");
        write_pdf(file, [&](QPagedPaintDevice& device) { paint_month_sheet(device, year, month, true); });
        return file;
    }

    test_support::TempDir dir_;
};

TEST_F(Sheets, MonthSheetInBothLanguages) {
    database::add_event(make(2026, 4, 1), database::EventFields{.title = "수요예배", .start_time = "19:30"});
    database::add_event(make(2026, 4, 5), database::EventFields{.title = "부활절 칸타타"});

    const fs::path ko = month_pdf("ko", 2026, 4);
    EXPECT_EQ(pdf_pages(ko), 1);
    const std::string ko_text = pdf_text(ko);
    for (const char* expected :
         {"2026년 4월", "부활주일", "성 금요일", "19:30 수요예배", "부활절 칸타타", "보라색", "녹색"}) {
        EXPECT_THAT(ko_text, HasSubstr(expected));
    }

    const std::string en_text = pdf_text(month_pdf("en", 2026, 4));
    for (const char* expected :
         {"April 2026", "Easter Sunday", "Good Friday", "19:30 수요예배", "Purple", "Green"}) {
        EXPECT_THAT(en_text, HasSubstr(expected));
    }
    // Feast names follow the language, while titles typed by the user, such as 수요예배 above, are
    // printed as they were entered.
    EXPECT_THAT(en_text, Not(HasSubstr("부활주일")));
}

TEST_F(Sheets, ChurchYearSheetRowsReadingsSermonsAndPages) {
    database::save_sermon(make(2025, 11, 30), "깨어 있으라", "마태복음 24:36-44");
    use_language("ko");
    const fs::path ko = dir_.path() / "year-ko.pdf";
    // paint_year_sheet returns the number of pages it painted, which is held against what pdfinfo
    // counts in the file.
    int painted = 0;
    write_pdf(ko, [&](QPagedPaintDevice& device) { painted = paint_year_sheet(device, 2026, true); });
    EXPECT_EQ(pdf_pages(ko), painted);
    EXPECT_GE(painted, 3);
    const std::string ko_text = pdf_text(ko);
    for (const char* expected :
         {"2025–2026 교회력", "성서정과 A년도", "대림절 첫째 주일", "이사야 2:1-5", "마태복음 24:36-44",
          "깨어 있으라", "부활주일", "왕이신 그리스도 주일", "보라색"}) {
        EXPECT_THAT(ko_text, HasSubstr(expected));
    }
    // The layout mode may put blanks between the parts of the footer, so they are removed first;
    // with three pages the text sought is "1/3쪽".
    EXPECT_THAT(without_spaces(ko_text), HasSubstr("1/" + std::to_string(painted) + "쪽"));

    use_language("en");
    const fs::path en = dir_.path() / "year-en.pdf";
    // Counted anew, since the English text may break into pages differently.
    write_pdf(en, [&](QPagedPaintDevice& device) { painted = paint_year_sheet(device, 2026, true); });
    EXPECT_EQ(pdf_pages(en), painted);
    const std::string en_text = pdf_text(en);
    for (const char* expected :
         {"Church Year 2025–2026", "Lectionary Year A", "1st Sunday of Advent", "Isaiah 2:1-5",
          "Matthew 24:36-44", "Easter Sunday", "Christ the King", "Nov 22"}) {
        EXPECT_THAT(en_text, HasSubstr(expected));
    }
    // Looks for the footer of the last page, which shows that the numbering runs to the end.
    EXPECT_THAT(en_text, HasSubstr("Page " + std::to_string(painted) + " of " + std::to_string(painted)));
    // Advent 1 of 2026 begins the next year's sheet.
    EXPECT_THAT(en_text, Not(HasSubstr("Nov 29")));
}

TEST(ChurchYearRows, OneRowPerSundayAndFeastOfTheYear) {
    // Loaded here as well, because this test is outside the Sheets fixture and may run alone.
    denom::load(fs::path(HARNOLY_DATA_DIR) / "denom.json");
    // A church year goes by the calendar year it ends in: 2026 starts on 30 November 2025 and ends
    // 52 weeks later, on the Saturday before the next Advent.
    const ChurchYearSpan span = church_year_span(2026);
    EXPECT_EQ(span.first, make(2025, 11, 30));
    EXPECT_EQ(span.last, make(2026, 11, 28));
    EXPECT_EQ(span.year_letter, "A");
    const std::vector<ChurchYearRow> rows = church_year_rows(span, false);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front().date, make(2025, 11, 30));
    // The last Sunday, not the last day: the six weekdays up to 28 November have no row.
    EXPECT_EQ(rows.back().date, make(2026, 11, 22));
    // 52 Sundays; Christmas Day, Epiphany, Ash Wednesday, Monday to Saturday of Holy Week, Ascension.
    EXPECT_EQ(rows.size(), 52u + 10u);
    // Year 1 would have to begin in the year 0 and must be refused, while 9999 must still work.
    EXPECT_THROW(church_year_span(1), std::out_of_range);
    EXPECT_NO_THROW(church_year_span(9999));
}

TEST_F(Sheets, PrintedLightWhileTheWindowIsDark) {
    theme::toggle();
    ASSERT_TRUE(theme::is_dark());
    int switches = 0;
    // Subscribed after the toggle above, so only switches made by the painting count. Going to
    // light and back would pass the is_dark check but leave two switches here.
    const ui::Subscription listening = theme::subscribe([&](const QString&) { ++switches; });
    const fs::path file = month_pdf("ko", 2026, 7);
    EXPECT_TRUE(theme::is_dark());
    EXPECT_EQ(switches, 0) << "painting a sheet must not restyle the window";
    // The page is light: its average grey level, read from a small rendering.
    const std::string pgm = output_of("pdftoppm -gray -r 10 -f 1 -l 1 '" + file.string() + "'");
    // Stops here when the rendering failed and printed nothing, before the header is searched.
    ASSERT_GT(pgm.size(), 100u);
    // The PGM header ends with the highest grey value, 255, and a newline; after these four
    // characters comes one byte for each pixel.
    const std::size_t pixels_start = pgm.find("255\n") + 4;
    double sum = 0;
    // Read as unsigned, since where char is signed a white pixel of 255 would count as -1.
    for (std::size_t i = pixels_start; i < pgm.size(); ++i)
        sum += static_cast<unsigned char>(pgm[i]);
    // Of 255 at most; a page filled with the dark background #121212 would average about 18.
    EXPECT_GT(sum / static_cast<double>(pgm.size() - pixels_start), 200.0);
}

TEST_F(Sheets, AFailedWriteLeavesNothingHalfWritten) {
    const auto paint_april = [](QPagedPaintDevice& device) { paint_month_sheet(device, 2026, 4, false); };
    const fs::path unwritable = dir_.path() / "missing" / "sheet.pdf";
    try {
        write_pdf(unwritable, paint_april);
        // Reached only when nothing was thrown. An exception of another type passes the handler
        // and fails the test as well.
        ADD_FAILURE() << "no error for " << unwritable;
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), HasSubstr(unwritable.string()));
    }
    // The writer must not create the folder it lacks.
    EXPECT_FALSE(fs::exists(unwritable.parent_path()));

    // A sheet that fails half-way leaves the earlier file as it was, and no temporary file.
    const fs::path kept = dir_.write("kept.pdf", "earlier");
    // Month 13 makes the painter throw inside write_pdf, which must pass the exception on with its
    // type unchanged.
    EXPECT_THROW(
        write_pdf(kept, [](QPagedPaintDevice& device) { paint_month_sheet(device, 2026, 13, false); }),
        std::out_of_range);
    std::ifstream in(kept);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), "earlier");
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir_.path()))
        ++files;
    EXPECT_EQ(files, 2u) << "the records file and kept.pdf";
}

TEST_F(Sheets, APdfIsWrittenThroughLinksAndNeverReplacesWhatIsNoRegularFile) {
    int painted = 0;
    // Turns the exception into the text the shared checks expect: empty for success, else the
    // message. The counter shows whether the painter was called at all.
    const test_support::OutputWriter write = [&](const fs::path& path) {
        return test_support::error_of([&] {
            write_pdf(path, [&](QPagedPaintDevice& device) {
                ++painted;
                paint_month_sheet(device, 2026, 4, false);
            });
        });
    };
    const test_support::OutputTargets targets;
    test_support::expect_refusals(targets, write);
    // Must stand before the next check, whose successful writes do paint.
    EXPECT_EQ(painted, 0) << "a refused target is refused before the painting";
    test_support::expect_written_through(targets, write);
    // pdfinfo follows the links, so this shows that file.out and new.out now hold a whole PDF.
    EXPECT_EQ(pdf_pages(targets.path("link-to-file")), 1);
    EXPECT_EQ(pdf_pages(targets.path("dangling-link")), 1);
}

TEST_F(Sheets, APdfThatCannotBeWrittenWholeLeavesNothingBehind) {
    const test_support::OutputTargets targets;
    const std::vector<std::string> before = targets.state();
    {
        // The limit binds every file the process writes, so the block ends it before the folder is
        // compared. The sheet is larger than 1000 bytes, so the write breaks off part of the way.
        const test_support::FileSizeLimit limit(1000);
        const std::string message = test_support::error_of([&] {
            write_pdf(targets.path("link-to-file"),
                      [](QPagedPaintDevice& device) { paint_month_sheet(device, 2026, 4, false); });
        });
        // The message must name both the path asked for and the fact that it leads elsewhere.
        EXPECT_THAT(message, HasSubstr(targets.path("link-to-file").string() + " (a link to "));
        EXPECT_THAT(message, HasSubstr("cannot write"));
    }
    // file.out must still hold its earlier text, the links must be intact and no temporary file
    // may remain.
    EXPECT_EQ(targets.state(), before);
}

}  // namespace
}  // namespace harnoly::print
