// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// harnoly-cli pdf bulletin: what the page says, read back with pdftotext,
// in both languages and both layouts; text too long for the page; failures
// that write nothing.
#include "cli/cli.hpp"
#include "cli/commands.hpp"
#include "core/calendar/denom.hpp"
#include "core/records/announcements.hpp"
#include "core/records/database.hpp"
#include "tests/cli/run_cli.hpp"
#include "tests/support/pdf_text.hpp"
#include "tests/support/temp_dir.hpp"
#include "text/day_summary.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace harnoly::cli {
namespace {

namespace fs = std::filesystem;
using date::make;
using test_support::pdf_info;
using test_support::pdf_words;
using test_support::Result;
using test_support::run_cli;
using test_support::without_spaces;
using ::testing::HasSubstr;
using ::testing::Not;

// Easter Day 2027; the bulletin is asked for from the Wednesday before it.
const Date kSunday = make(2027, 3, 28);
// The page gives this Sunday's name and readings as well, but an event held on it belongs to the
// next bulletin and must not be listed.
const Date kNextSunday = make(2027, 4, 4);

// The fixture writes a small set of records straight into the store, and the tests then run the
// command on that same file through --db. A new fixture, and so a new directory and records file,
// is made for each test, which lets a test overwrite the texts freely.
class CliBulletin : public ::testing::Test {
protected:
    void SetUp() override {
        database::setup(dir_.path());
        database::init_db();
        // The passage stands inside the sermon's text, in Korean. The page is expected to show it
        // in its own language, so the English runs look for "John 20:1-18".
        database::save_sermon(kSunday, "빈 무덤의 아침", "본문은 요한복음 20:1-18입니다.");
        // The three events inside the week have three shapes: start, end and place; start and
        // place; a title alone. Each gives a different line on the page, such as "11:00–12:30 … ·
        // 본당" for the first.
        database::add_event(
            kSunday,
            database::EventFields{
                .title = "부활절 연합예배", .start_time = "11:00", .end_time = "12:30", .place = "본당"});
        database::add_event(
            make(2027, 3, 31),
            database::EventFields{.title = "수요기도회", .start_time = "19:30", .place = "소예배실"});
        database::add_event(make(2027, 4, 3), "청년부 수련회");
        // Outside the week: the Saturday before and the next Sunday.
        database::add_event(make(2027, 3, 27), "지난주 토요 모임");
        database::add_event(kNextSunday, "다음 주일 행사");
        // The <b> is plain text here. The page must show the tag's characters as typed, not turn
        // them into bold type.
        database::save_announcements(kSunday, "1. 부활절 계란 나눔\n2. 성가대 연습 <b>토요일</b>");
    }

    // Wraps a command's words with the options every run needs: --denom in front, --db at the end.
    // An option in `words` that takes a value must have it there, or it would take "--db" for its
    // value.
    std::vector<std::string> args(std::vector<std::string> words) const {
        std::vector<std::string> all = {"--denom", std::string(HARNOLY_DATA_DIR) + "/denom.json"};
        all.insert(all.end(), words.begin(), words.end());
        all.insert(all.end(), {"--db", database::db_path().string()});
        return all;
    }

    // What the day panel says of `d` in `lang`: its name and its four readings.
    static std::vector<std::string> day_words(Date d, const std::string& lang) {
        // The language has to be chosen before the summary is made, because the texts come out in
        // the language set at that moment.
        use_language(lang);
        const ui::DaySummary day = ui::summarize_day(d, denom::current().use_rcl);
        // The order is name, Old Testament, psalm, epistle, gospel: five strings a day. A name or
        // reading the day lacks stays in as an empty string, which matches any page.
        std::vector<std::string> words{day.special.toStdString()};
        for (const QString& reading : {day.ot, day.psalm, day.epistle, day.gospel})
            words.push_back(reading.toStdString());
        return words;
    }

    test_support::TempDir dir_;
};

TEST_F(CliBulletin, ThePageNamesTheSundayItsReadingsSermonWeekNextSundayAndAnnouncements) {
    struct Case {
        std::string lang;
        bool folded;
        std::string passage;
        std::string page_size;
    };
    // A4 is 210 x 297 mm, or about 595 x 842 points at 72 to the inch. The folded layout uses the
    // same sheet lying on its side, so the two numbers change places.
    const Case cases[] = {
        {"ko", false, "요한복음 20:1-18", "595 x 842"},
        {"en", false, "John 20:1-18", "595 x 842"},
        {"ko", true, "요한복음 20:1-18", "842 x 595"},
        {"en", true, "John 20:1-18", "842 x 595"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang + (c.folded ? " folded" : " A4"));
        // Each case has a file name of its own, so none can pass on the page an earlier case left
        // behind.
        const fs::path file = dir_.path() / ("bulletin-" + c.lang + (c.folded ? "-folded" : "") + ".pdf");
        // The date given is a Wednesday. The command has to go forward to the Sunday after it,
        // 2027-03-28, whose texts are expected below.
        std::vector<std::string> words{"pdf",  "bulletin", "2027-03-24", "--lang",
                                       c.lang, "-o",       file.string()};
        if (c.folded)
            words.push_back("--folded");
        const Result r = run_cli(args(words));
        ASSERT_EQ(r.status, kExitOk) << r.err;
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(pdf_info(file, "Pages"), "1");
        EXPECT_THAT(pdf_info(file, "Page size"), HasSubstr(c.page_size));
        const std::string page = pdf_words(file);
        // The list grows to 17 strings: five for each of the two Sundays, six record texts that
        // stay Korean in both languages, and the passage.
        std::vector<std::string> expected = day_words(kSunday, c.lang);
        for (const std::string& next : day_words(kNextSunday, c.lang))
            expected.push_back(next);
        for (const char* text :
             {"빈 무덤의 아침", "11:00–12:30  부활절 연합예배  ·  본당", "19:30  수요기도회  ·  소예배실",
              "청년부 수련회", "1. 부활절 계란 나눔", "2. 성가대 연습 <b>토요일</b>"})
            expected.emplace_back(text);
        expected.push_back(c.passage);
        // Blanks are taken out of the expected text before the search, so the spacing and line
        // breaks of the text read back from the PDF do not matter.
        for (const std::string& text : expected)
            EXPECT_THAT(page, HasSubstr(without_spaces(text)));
        // These two are written without blanks by hand, in the form the page text has. Spelled
        // with blanks they would never be found, and the check would pass whatever was printed.
        EXPECT_THAT(page, Not(HasSubstr("지난주토요모임")));
        EXPECT_THAT(page, Not(HasSubstr("다음주일행사")));
    }
}

TEST_F(CliBulletin, TextTooLongForThePageIsCutAndSaidSo) {
    std::string announcements;
    for (int i = 1; i <= 150; ++i)
        announcements += std::to_string(i) + ". 소식 줄 " + std::to_string(i) + "\n";
    database::save_announcements(kSunday, announcements);
    // Ten more events on the Tuesday make the week's list long too. The last of them is still
    // expected on the page, so the shortening has to fall on the announcements.
    for (int i = 0; i < 10; ++i)
        database::add_event(make(2027, 3, 30), "구역 모임 " + std::to_string(i));
    const fs::path file = dir_.path() / "long.pdf";
    const Result r = run_cli(args({"pdf", "bulletin", "2027-03-28", "-o", file.string()}));
    // A shortened page still counts as success: the status stays kExitOk and the file is written,
    // while standard error carries the warning.
    ASSERT_EQ(r.status, kExitOk) << r.err;
    EXPECT_THAT(r.err, HasSubstr("pdf bulletin 2027-03-28: the text did not fit the page"));
    EXPECT_EQ(pdf_info(file, "Pages"), "1");
    const std::string page = pdf_words(file);
    // The page itself also tells its reader that the end was left out, in Korean here, as no
    // --lang was given.
    EXPECT_THAT(page, HasSubstr("지면이모자라뒷부분을줄였습니다."));
    EXPECT_THAT(page, HasSubstr("구역모임9"));
    EXPECT_THAT(page, HasSubstr("1.소식줄1"));
    // The last of the 150 lines is the one that must be gone, since the text is cut from its end.
    EXPECT_THAT(page, Not(HasSubstr("150.소식줄150")));
    EXPECT_THAT(page, HasSubstr("…"));
}

TEST_F(CliBulletin, TextThatFitsIsNeitherCutNorMarked) {
    const fs::path file = dir_.path() / "short.pdf";
    const Result r = run_cli(args({"pdf", "bulletin", "2027-03-28", "--folded", "-o", file.string()}));
    ASSERT_EQ(r.status, kExitOk) << r.err;
    EXPECT_THAT(pdf_words(file), Not(HasSubstr("지면이모자라")));
    // The ellipsis marks a cut, so a page that holds everything must not have one. The fixture's
    // short texts are used as they are, in the folded layout.
    EXPECT_THAT(pdf_words(file), Not(HasSubstr("…")));
}

TEST_F(CliBulletin, BadInputFailsWithOneLineAndWritesNothing) {
    const std::string file = (dir_.path() / "bulletin.pdf").string();
    const std::string unwritable = (dir_.path() / "missing" / "bulletin.pdf").string();
    struct Case {
        std::vector<std::string> words;
        int status;
        std::string message;
    };
    // The year 9999 ends on a Friday, so its last Sunday is 12-26. From 12-28 the bulletin's own
    // Sunday would be in year 10000. From 12-20 it is 12-26, which exists, but the next Sunday it
    // must also name does not.
    const Case cases[] = {
        {{"pdf", "bulletin", "2027-02-30", "-o", file}, kExitUsage, "2027-02-30"},
        {{"pdf", "bulletin", "9999-12-28", "-o", file}, kExitUsage, "past year 9999"},
        {{"pdf", "bulletin", "9999-12-20", "-o", file}, kExitUsage, "the next Sunday lies past year 9999"},
        {{"pdf", "bulletin", "2027-03-28"}, kExitUsage, "pdf needs -o FILE"},
        {{"pdf", "month", "2027-03", "--folded", "-o", file},
         kExitUsage,
         "--folded does not apply to 'pdf month'"},
        {{"events", "2027-03-28", "2027-03-29", "--folded"},
         kExitUsage,
         "--folded does not apply to 'events'"},
        {{"pdf", "bulletin", "2027-03-28", "-o", unwritable}, kExitData, unwritable},
    };
    for (const Case& c : cases) {
        const Result r = run_cli(args(c.words));
        EXPECT_EQ(r.status, c.status) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // The first line break must be the last character, which means exactly one line. For an
        // empty text both sides would be npos, so it is the message check above that rules out
        // silence.
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
    }
    // All the refused cases with an -o share this one path, so a single look after the loop shows
    // whether any of them wrote. The unwritable path's directory must not have been created
    // either.
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(fs::exists(fs::path(unwritable).parent_path()));
}

}  // namespace
}  // namespace harnoly::cli
