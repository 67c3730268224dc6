// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// A Sunday's announcements in the records: kept per Sunday, bounded, saved
// only over what was loaded, carried through a backup's restore, and left
// out of the search.
#include "core/records/announcements.hpp"

#include "core/records/backup.hpp"
#include "core/records/restore.hpp"
#include "core/records/search.hpp"
#include "tests/support/records_test.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace harnoly::database {
namespace {

using date::make;
using ::testing::HasSubstr;
using AnnouncementsTest = test_support::OpenRecordsTest;

// Saves, loads and replaces announcement texts in the records file that the fixture has opened.
// save_announcements overwrites whatever is there. save_announcements_if_unchanged first compares
// the stored text with the one its caller had loaded: it returns nothing when it has saved, or the
// stored text when the two differ. Both refuse a wrong date or too long a text with the same
// exception before a row is written.
const Date kSunday = make(2027, 3, 28);

std::string repeated(const std::string& piece, std::size_t times) {
    // The count is of pieces, not bytes; a Hangul syllable takes three bytes in UTF-8.
    std::string text;
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

TEST_F(AnnouncementsTest, EachSundayKeepsItsOwnTextByteForByte) {
    const std::string text = "1. 부활절 계란 나눔\n2. 성가대 <b>연습</b> 🌅\n\n  끝";
    save_announcements(kSunday, text);
    save_announcements(make(2027, 4, 4), "다음 주");
    EXPECT_EQ(load_announcements(kSunday), text);
    EXPECT_EQ(load_announcements(make(2027, 4, 4)), "다음 주");
    // A Sunday never saved loads as empty text, the same as one that was saved empty.
    EXPECT_EQ(load_announcements(make(2027, 4, 11)), "");
    save_announcements(kSunday, "");
    EXPECT_EQ(load_announcements(kSunday), "");
}

TEST_F(AnnouncementsTest, AWeekdayOrATextPastTheBoundIsRefusedAndNothingIsWritten) {
    struct Case {
        Date date;
        std::string text;
        const char* message;
    };
    // The weekdays are the Monday after one Sunday and the Saturday before the next. The two long
    // texts use characters of three and of four bytes, and both must be counted as 4001.
    const Case cases[] = {
        {make(2027, 3, 29), "월요일", "2027-03-29: announcements belong to a Sunday"},
        {make(2027, 4, 3), "토요일", "2027-04-03: announcements belong to a Sunday"},
        {kSunday, repeated("가", kMaxAnnouncementCodePoints + 1), "4001 characters; at most 4000"},
        {kSunday, repeated("🌅", kMaxAnnouncementCodePoints + 1), "4001 characters; at most 4000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            save_announcements(c.date, c.text);
            ADD_FAILURE() << "saved";
        } catch (const std::invalid_argument& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message));
        }
        // Nothing is stored, so the loaded text "" would match; the refusal comes from the date or
        // the length alone.
        EXPECT_THROW(save_announcements_if_unchanged(c.date, "", c.text), std::invalid_argument);
    }
    // Not even an empty row may be left behind by the refused saves.
    EXPECT_EQ(rows_of("SELECT count(*) FROM announcements"), "0\n");
    // The bound counts code points, not bytes: 4000 Hangul syllables are 12,000 bytes.
    const std::string longest = repeated("가", kMaxAnnouncementCodePoints);
    save_announcements(kSunday, longest);
    EXPECT_EQ(load_announcements(kSunday), longest);
}

TEST_F(AnnouncementsTest, ASaveOverTextChangedElsewhereHandsBackTheStoredText) {
    // With no row yet, "" counts as the text that was loaded. The second save still claims ""
    // after the first has gone through, so it is turned away.
    EXPECT_EQ(save_announcements_if_unchanged(kSunday, "", "첫 소식"), std::nullopt);
    EXPECT_EQ(save_announcements_if_unchanged(kSunday, "", "다른 창의 소식"),
              std::optional<std::string>("첫 소식"));
    EXPECT_EQ(load_announcements(kSunday), "첫 소식");
    EXPECT_EQ(save_announcements_if_unchanged(kSunday, "첫 소식", "고친 소식"), std::nullopt);
    EXPECT_EQ(load_announcements(kSunday), "고친 소식");
}

TEST_F(AnnouncementsTest, ARestoredBackupBringsThemBackAndTheSearchLeavesThemOut) {
    save_announcements(kSunday, "바자회 안내");
    const std::filesystem::path copy = root_ / "copy.db";
    // Copied before the text changes, so the restore has to undo the later save.
    backup::copy_database(db_file(), copy);
    save_announcements(kSunday, "바뀐 안내");
    restore::restore(copy, db_file());
    EXPECT_EQ(load_announcements(kSunday), "바자회 안내");
    EXPECT_TRUE(search::find("바자회").empty());
}

}  // namespace
}  // namespace harnoly::database
