// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The drafts a quit left are offered at start in the conflict dialog: the
// user's choice is stored and the draft goes; a dialog closed without a
// choice keeps it for the next start; a draft equal to the stored text goes
// without asking.
#include "ui/app/draft_offer.hpp"

#include "core/records/announcements.hpp"
#include "core/records/database.hpp"
#include "core/records/drafts.hpp"
#include "tests/support/records_test.hpp"
#include "tests/support/user_input.hpp"
#include "tests/ui/window/window_fixture.hpp"
#include "ui/dialogs/conflict_dialog.hpp"

#include <QPlainTextEdit>
#include <QPushButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace harnoly::ui {
namespace {

using ::testing::ElementsAre;

// Gives each test an initialised database next to the window fixture's own set-up. The tests place
// records and a drafts file by hand, call offer_drafts() as a start would, then check the records,
// the file and `reports`.
class DraftOfferTest : public test::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        database::init_db();
    }
    // Derived from the current database path on each call, so the tests write to the place where
    // offer_drafts() looks.
    std::filesystem::path file() const { return drafts::file_for(database::db_path()); }
};

// Must stay a Sunday: announcements are saved under it, and the day after serves as the date that
// is refused.
const Date kDay = date::make(2027, 1, 3);

// Each pass saves the note and writes the drafts file afresh, so no case depends on the choice
// made in the one before.
TEST_F(DraftOfferTest, TheChoiceIsStoredAndALeftOpenOneWaitsForTheNextStart) {
    struct Case {
        const char* button;  // nullptr: closed without a choice
        std::string stored_after;
        bool draft_left;
    };
    // Keeping both puts the draft first, then a blank line, then the stored text. Only closing the
    // dialog leaves the draft in the file.
    const Case cases[] = {
        {"keep_mine_btn", "초안", false},
        {"keep_stored_btn", "저장된 글", false},
        {"keep_both_btn", "초안\n\n저장된 글", false},
        {nullptr, "저장된 글", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button ? c.button : "closed");
        database::save_note(kDay, "저장된 글");
        const drafts::Draft draft{kDay, drafts::Kind::note, "", "초안"};
        drafts::write(file(), {draft});
        std::optional<std::pair<QString, QString>> shown;
        // Has to be set up before offer_drafts(), which does not return while the dialog is open.
        // The zero timer fires inside the dialog's own event loop. Capturing by reference works
        // because the handler runs within this pass.
        harnoly::test::answer_modal<ConflictDialog>([&](ConflictDialog* dialog) {
            // The texts are copied out before the click ends the dialog. A filled `shown` also
            // proves that the dialog did open.
            shown.emplace(dialog->findChild<QPlainTextEdit*>(QStringLiteral("mine_text"))->toPlainText(),
                          dialog->findChild<QPlainTextEdit*>(QStringLiteral("stored_text"))->toPlainText());
            if (c.button == nullptr)
                dialog->reject();
            else
                dialog->findChild<QPushButton*>(QString::fromLatin1(c.button))->click();
        });
        // The result tells whether a record changed: true for keeping mine or both, false for
        // keeping the stored text or closing.
        EXPECT_EQ(offer_drafts(nullptr), c.stored_after != "저장된 글");
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->first, QStringLiteral("초안"));
        EXPECT_EQ(shown->second, QStringLiteral("저장된 글"));
        EXPECT_EQ(database::load_note(kDay), c.stored_after);
        EXPECT_EQ(drafts::read(file()), c.draft_left ? std::vector{draft} : std::vector<drafts::Draft>{});
        EXPECT_TRUE(reports.empty());
    }
}

// 3 January 2027 is a Sunday: its announcements come back as its note does;
// a draft dated on a weekday (a hand-edited file) is reported and kept.
TEST_F(DraftOfferTest, ASundaysAnnouncementsAreOfferedBackAndStored) {
    database::save_announcements(kDay, "저장된 소식");
    const drafts::Draft weekday{date::make(2027, 1, 4), drafts::Kind::announcements, "", "월요일"};
    // Two drafts but only one prepared answer: the weekday draft must be turned down without
    // opening a dialog. It comes second, and the Sunday one is stored regardless.
    drafts::write(file(), {{kDay, drafts::Kind::announcements, "", "초안 소식"}, weekday});
    std::optional<QString> stored_shown;
    harnoly::test::answer_modal<ConflictDialog>([&](ConflictDialog* dialog) {
        stored_shown = dialog->findChild<QPlainTextEdit*>(QStringLiteral("stored_text"))->toPlainText();
        dialog->findChild<QPushButton*>(QStringLiteral("keep_mine_btn"))->click();
    });
    EXPECT_TRUE(offer_drafts(nullptr));
    EXPECT_EQ(stored_shown, QStringLiteral("저장된 소식"));
    EXPECT_EQ(database::load_announcements(kDay), "초안 소식");
    // The file is not dropped as a whole; it now holds just the refused draft.
    EXPECT_EQ(drafts::read(file()), std::vector{weekday});
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_TRUE(reports.front().detail.contains(QStringLiteral("belong to a Sunday")));
}

// A dialog for the unchanged note would come first and fail the text check in the handler.
TEST_F(DraftOfferTest, ASermonDraftIsOfferedWithItsTitleAndOneEqualToTheRecordsGoesSilently) {
    database::save_note(kDay, "같은 글");
    drafts::write(file(), {{kDay, drafts::Kind::note, "", "같은 글"},
                           {kDay, drafts::Kind::sermon, "제목", "설교 초안"}});
    harnoly::test::answer_modal<ConflictDialog>([](ConflictDialog* dialog) {
        // Title and text are joined by a blank line for display only; they are stored as separate
        // fields again.
        EXPECT_EQ(dialog->findChild<QPlainTextEdit*>(QStringLiteral("mine_text"))->toPlainText(),
                  QStringLiteral("제목\n\n설교 초안"));
        dialog->findChild<QPushButton*>(QStringLiteral("keep_mine_btn"))->click();
    });
    EXPECT_TRUE(offer_drafts(nullptr));
    EXPECT_EQ(database::load_sermon(kDay), (database::Sermon{"제목", "설교 초안"}));
    // Once no draft is left, the file itself is removed.
    EXPECT_FALSE(std::filesystem::exists(file()));
}

// The content is well-formed JSON with an empty list, yet it is refused instead of being taken for
// "no drafts". No answer is prepared, since no dialog may open.
TEST_F(DraftOfferTest, AnUnreadableDraftsFileIsReportedAndLeftAsItIs) {
    const std::string bytes = "{\"harnoly_drafts\": 7, \"drafts\": []}";
    // The temporary stream closes at the end of this statement, so the bytes are on file before
    // offer_drafts() reads them.
    std::ofstream(file(), std::ios::binary) << bytes;
    EXPECT_FALSE(offer_drafts(nullptr));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].action, failed_action_text(FailedAction::offer_drafts));
    EXPECT_TRUE(reports[0].detail.contains(QString::fromStdString(file().string())));
    // Compared byte for byte, so neither a rewrite nor a clean-up of the file would pass.
    EXPECT_EQ(test_support::read_bytes(file()), bytes);
}

}  // namespace
}  // namespace harnoly::ui
