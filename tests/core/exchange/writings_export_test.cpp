// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The writings as one Markdown file per month: each written day under its
// church-year heading and readings, every stored character kept (a line that
// would read as a heading gets a backslash), what no month holds listed.
#include "core/exchange/writings_export.hpp"

#include "core/records/database.hpp"
#include "tests/support/records_test.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <string>
#include <vector>

#include <sys/stat.h>

namespace harnoly::writings_export {
namespace {

namespace fs = std::filesystem;
using date::make;
using test_support::read_bytes;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Saves a sermon and notes on known days, exports them by month and compares the Markdown files as
// a whole or by excerpt. All tests start from the same records: April and June 2026 hold text, one
// April note is only whitespace, and the July note lies outside every range exported. The output
// directory is only named by the fixture, so the tests can tell whether the export creates it.
class WritingsExportTest : public test_support::OpenRecordsTest {
protected:
    void SetUp() override {
        // Runs first, as the saves and root_ below build on what the base class sets up.
        OpenRecordsTest::SetUp();
        // The body holds a heading mark, HTML tags, asterisks and a percent sign, so escaping or
        // formatting any of them would change the expected file.
        database::save_sermon(make(2026, 4, 5), "빈 무덤 앞에서", "# 가짜 제목\n<b>굵게</b> *별* 100%");
        database::save_note(make(2026, 4, 5), "새벽 예배 🌅");
        database::save_note(make(2026, 4, 7), "심방: 김 집사");
        database::save_note(make(2026, 4, 8), " \n\t");  // nothing written
        database::save_note(make(2026, 6, 1), "유월");
        database::save_note(make(2026, 7, 1), "범위 밖");
        out_ = root_ / "archive" / "notes";
    }

    fs::path out_;
};

TEST_F(WritingsExportTest, WritesOneFilePerWrittenMonthWithTheDaysAndTheirReadings) {
    const auto exported = export_months(make(2026, 3, 1), make(2026, 6, 30), out_, names::Lang::ko, true);

    EXPECT_EQ(exported.skipped, 0u);
    EXPECT_THAT(exported.files, ElementsAre(out_ / "2026-04.md", out_ / "2026-06.md"));
    EXPECT_EQ(read_bytes(out_ / "2026-04.md"),
              "# 2026-04\n"
              "\n## 2026-04-05 (일) · 부활주일\n\n"
              "- 절기: 부활절\n"
              "- 첫째 독서: 사도행전 10:34-43 또는 예레미야 31:1-6\n"
              "- 시편: 시편 118:1-2, 14-24\n"
              "- 서신서: 골로새서 3:1-4 또는 사도행전 10:34-43\n"
              "- 복음서: 요한복음 20:1-18 또는 마태복음 28:1-10\n"
              "\n### 설교: 빈 무덤 앞에서\n\n"
              "\\# 가짜 제목\n<b>굵게</b> *별* 100%\n"
              "\n### 메모\n\n"
              "새벽 예배 🌅\n"
              "\n## 2026-04-07 (화)\n\n"
              "- 절기: 부활절 후 1주\n"
              "- 첫째 독서: 사도행전 10:34-43 또는 예레미야 31:1-6\n"
              "- 시편: 시편 118:1-2, 14-24\n"
              "- 서신서: 골로새서 3:1-4 또는 사도행전 10:34-43\n"
              "- 복음서: 요한복음 20:1-18 또는 마태복음 28:1-10\n"
              "\n### 메모\n\n"
              "심방: 김 집사\n");
    EXPECT_FALSE(fs::exists(out_ / "2026-03.md"));
    EXPECT_FALSE(fs::exists(out_ / "2026-05.md"));
}

TEST_F(WritingsExportTest, EnglishHeadingsAndNoReadingsWhenTheChurchReadsNone) {
    // Headings and labels follow the language asked for, while the stored sermon title and notes
    // stay in Korean.
    export_months(make(2026, 4, 1), make(2026, 4, 30), out_, names::Lang::en, false);
    const std::string april = read_bytes(out_ / "2026-04.md");
    EXPECT_THAT(
        april,
        HasSubstr("## 2026-04-05 (Sun) · Easter Sunday\n\n- Season: Easter\n\n### Sermon: 빈 무덤 앞에서\n"));
    EXPECT_THAT(april,
                HasSubstr("## 2026-04-07 (Tue)\n\n- Season: Easter Week 1\n\n### Note\n\n심방: 김 집사\n"));
    EXPECT_EQ(april.find("Gospel"), std::string::npos);
}

TEST_F(WritingsExportTest, NothingWrittenMeansNoFilesAndNoDirectory) {
    EXPECT_TRUE(
        export_months(make(2026, 1, 1), make(2026, 3, 31), out_, names::Lang::ko, true).files.empty());
    EXPECT_FALSE(fs::exists(out_));
}

// A title or text holding a day's heading cannot forge one: the only day
// headings are those of the written days.
TEST_F(WritingsExportTest, AHeadingInATitleOrTextForgesNoDay) {
    database::save_sermon(make(2026, 4, 12), "제목\n## 2099-01-01 (목)", "본문\r\n## 2099-01-02\n---\n끝 #");
    database::save_note(make(2026, 4, 13), "---\nlayout: x\n---\n2099-01-03\n==========");
    export_months(make(2026, 4, 1), make(2026, 4, 30), out_, names::Lang::ko, false);
    const std::string april = read_bytes(out_ / "2026-04.md");

    std::vector<std::string> headings;
    for (std::size_t at = april.find("\n## "); at != std::string::npos; at = april.find("\n## ", at + 1))
        headings.push_back(april.substr(at + 4, 10));
    EXPECT_THAT(headings, ElementsAre("2026-04-05", "2026-04-07", "2026-04-12", "2026-04-13"));
    EXPECT_THAT(april,
                HasSubstr("\n### 설교: 제목 ## 2099-01-01 (목)\n\n본문\r\n\\## 2099-01-02\n\\---\n끝 #\n"));
    EXPECT_THAT(april, HasSubstr("\n### 메모\n\n\\---\nlayout: x\n\\---\n2099-01-03\n\\==========\n"));
}

// Writings stored under a key that is no date (a hand-made or restored
// file) are listed, their keys escaped, and the rest is written.
TEST_F(WritingsExportTest, ListsWhatNoMonthHolds) {
    {
        SQLite::Database db = raw();
        for (const char* key : {"2026-04-31", "2026-04-x\n## 2099", "2026-05-00"}) {
            SQLite::Statement insert(db, "INSERT INTO notes (date_key, content) VALUES (?, '잘못된 날')");
            insert.bind(1, key);
            insert.exec();
        }
        db.exec("INSERT INTO sermon_texts (date_key, title, text) VALUES ('2026-04-99', '제목', '본문')");
    }
    const auto exported = export_months(make(2026, 4, 1), make(2026, 5, 31), out_, names::Lang::ko, false);
    EXPECT_THAT(exported.files, ElementsAre(out_ / "2026-04.md"));
    EXPECT_EQ(exported.skipped, 4u);
    EXPECT_THAT(exported.skipped_keys,
                ElementsAre("2026-04-31", "2026-04-99", "2026-04-x\\n## 2099", "2026-05-00"));
    EXPECT_EQ(read_bytes(out_ / "2026-04.md").find("잘못된 날"), std::string::npos);
}

// A month's name that is no regular file stops the export before any month
// is written; a link is written through to the file it names.
TEST_F(WritingsExportTest, AMonthFileThatIsNoRegularFileStopsTheExportBeforeAnyIsWritten) {
    fs::create_directories(out_);
    // The FIFO takes the name of the later month. Were each month checked just before its own
    // writing, April would already be on disk when June failed; the listing below proves it is
    // not.
    ASSERT_EQ(::mkfifo((out_ / "2026-06.md").c_str(), 0644), 0);
    const std::string message = test_support::message_of(
        [&] { export_months(make(2026, 3, 1), make(2026, 6, 30), out_, names::Lang::ko, true); });
    EXPECT_THAT(message, HasSubstr((out_ / "2026-06.md").string() + ": not a regular file (a FIFO)"));
    EXPECT_THAT(test_support::file_names_in(out_), ElementsAre("2026-06.md"));
    EXPECT_TRUE(fs::is_fifo(out_ / "2026-06.md"));

    fs::remove(out_ / "2026-06.md");
    const fs::path kept_elsewhere = root_ / "april.md";
    // The link's target does not exist yet, so the export has to create it through the link.
    fs::create_symlink(kept_elsewhere, out_ / "2026-04.md");
    export_months(make(2026, 4, 1), make(2026, 4, 30), out_, names::Lang::ko, true);
    // Replacing the name with a new file, as a rename over it would, would lose the link.
    EXPECT_TRUE(fs::is_symlink(out_ / "2026-04.md"));
    EXPECT_THAT(read_bytes(kept_elsewhere), HasSubstr("심방: 김 집사"));
}

}  // namespace
}  // namespace harnoly::writings_export
