// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Preferences -> Shared calendar: the account stored in the records file,
// the password only in the keyring (and said plainly when no keyring
// answers), plain http to another machine only once confirmed, and an
// address that cannot be used refused with nothing changed.
#include "ui/dialogs/shared_calendar_page.hpp"

#include "core/calendar/denom.hpp"
#include "core/calendar/lectionary.hpp"
#include "core/records/database.hpp"
#include "core/sync/sync_account.hpp"
#include "net/password_keyring.hpp"
#include "tests/support/records_test.hpp"
#include "tests/support/temp_dir.hpp"
#include "text/church_name.hpp"
#include "ui/dialogs/settings_dialog.hpp"
#include "ui/parts/ask.hpp"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace harnoly::ui {
namespace {

const std::filesystem::path kData = HARNOLY_DATA_DIR;

class SharedCalendarPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        QSettings().clear();
        database::setup(_dir.path());
        database::init_db();
        denom::load(kData / "denom.json");
        lectionary::set_file(kData / "lectionary.json");
        // No desktop session: no keyring answers, whatever machine runs this.
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        // Without the address variable, a D-Bus client may still look for the session bus under
        // this directory, so it is pointed at one that is not there.
        qputenv("XDG_RUNTIME_DIR", "/nonexistent-harnoly-test");
        // The question is noted and answered at once, with whatever `answer` holds at that moment.
        _previous_asker = set_asker([this](QWidget*, const QString& question, const QStringList&) {
            questions << question;
            return answer;
        });
    }
    void TearDown() override {
        set_asker(_previous_asker);
        QSettings().clear();
    }

    template <class W>
    static W* child(const QWidget& parent, const QString& name) {
        W* w = parent.findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    static void type(const SettingsDialog& dialog, const QString& name, const QString& text) {
        child<QLineEdit>(dialog, name)->setText(text);
    }
    // Applies; true when the dialog closed.
    static bool apply(SettingsDialog& dialog) {
        child<QPushButton>(dialog, u"settings_ok"_s)->click();
        return dialog.result() == QDialog::Accepted;
    }
    static QString error(const SettingsDialog& dialog) {
        return child<QLabel>(dialog, u"settings_error"_s)->text();
    }
    // The keyring as a fake that keeps what it is given.
    void keep_passwords_in(SettingsDialog& dialog) {
        // The fake belongs to this one dialog and has to be set before it is applied. A dialog
        // without it turns to the real keyring.
        child<SharedCalendarPage>(dialog, u"sync_page"_s)
            ->set_password_store([this](const QString& key, const QString& password) {
                kept.emplace_back(key, password);
                return QString();
            });
    }
    // The file is read raw, so a search finds text in whichever table it was stored.
    std::string records_bytes() const { return test_support::read_bytes(database::db_path()); }

    test_support::TempDir _dir;
    Asker _previous_asker;
    // 0 means go ahead, so a test that wants a refusal sets 1.
    int answer = 0;
    QStringList questions;
    std::vector<std::pair<QString, QString>> kept;
};

TEST_F(SharedCalendarPageTest, ThePageIsATabOfThePreferences) {
    SettingsDialog dialog(true);
    auto* tabs = child<QTabWidget>(dialog, u"settings_tabs"_s);
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(1), u"공유 달력"_s);
    EXPECT_EQ(tabs->widget(1)->objectName(), u"sync_page"_s);
    // The typed password is masked on screen.
    EXPECT_EQ(child<QLineEdit>(dialog, u"sync_password"_s)->echoMode(), QLineEdit::Password);
}

// The account goes into the records file, the password to the keyring
// under the account's key and nowhere else; opened again, the page shows
// the account and never the password.
TEST_F(SharedCalendarPageTest, TheAccountIsStoredAndThePasswordOnlyInTheKeyring) {
    {
        SettingsDialog dialog(true);
        keep_passwords_in(dialog);
        // Spaces around the address and the missing slash at its end are deliberate: it is stored
        // trimmed and ending in "/cal/".
        type(dialog, u"sync_url"_s, u"  https://dav.example.org/office/cal  "_s);
        type(dialog, u"sync_user"_s, u"office"_s);
        type(dialog, u"sync_password"_s, u"pw-7f3a9c"_s);
        type(dialog, u"sync_public_url"_s, u"https://dav.example.org/office/public/"_s);
        child<QCheckBox>(dialog, u"sync_public_church_year"_s)->setChecked(true);
        ASSERT_TRUE(apply(dialog)) << error(dialog).toStdString();
    }
    const sync::SyncAccount account = sync::load_account();
    // The whole account is compared at once. Over https the confirmation stays false, since nobody
    // was asked.
    EXPECT_EQ(account, (sync::SyncAccount{.url = "https://dav.example.org/office/cal/",
                                          .user = "office",
                                          .plain_http_confirmed = false,
                                          .public_url = "https://dav.example.org/office/public/",
                                          .public_church_year = true}));
    ASSERT_EQ(kept.size(), 1u);
    // The key is built from the address as stored, with its final slash. One built from the typed
    // text could not be found again from the stored account.
    EXPECT_EQ(kept[0].first, net::keyring_key(QUrl(u"https://dav.example.org/office/cal/"_s), u"office"_s));
    EXPECT_EQ(kept[0].second, u"pw-7f3a9c"_s);
    EXPECT_TRUE(questions.isEmpty()) << "https is never asked about";

    QSettings settings;
    // Brings this object up to date with what other QSettings objects have written before the keys
    // are searched.
    settings.sync();
    for (const QString& key : settings.allKeys())
        EXPECT_FALSE(settings.value(key).toString().contains(u"pw-7f3a9c"_s)) << key.toStdString();
    EXPECT_EQ(records_bytes().find("pw-7f3a9c"), std::string::npos)
        << "the password is not in the records file";

    SettingsDialog again(true);
    EXPECT_EQ(child<QLineEdit>(again, u"sync_url"_s)->text(), u"https://dav.example.org/office/cal/"_s);
    EXPECT_EQ(child<QLineEdit>(again, u"sync_user"_s)->text(), u"office"_s);
    // The field is left empty, so the page does not reveal whether or which password is kept.
    EXPECT_TRUE(child<QLineEdit>(again, u"sync_password"_s)->text().isEmpty());
    EXPECT_TRUE(child<QCheckBox>(again, u"sync_public_church_year"_s)->isChecked());
}

// With no keyring, the dialog says so, stays open and changes nothing; with
// the password left empty, the rest is saved.
TEST_F(SharedCalendarPageTest, WhereNoKeyringAnswersItIsSaidAndNothingChanges) {
    SettingsDialog dialog(true);
    type(dialog, u"settings_church"_s, u"새빛교회"_s);
    type(dialog, u"sync_url"_s, u"https://dav.example.org/office/cal/"_s);
    type(dialog, u"sync_user"_s, u"office"_s);
    type(dialog, u"sync_password"_s, u"pw-7f3a9c"_s);
    // No fake is set here, so the real keyring is tried and cannot answer.
    EXPECT_FALSE(apply(dialog));
    EXPECT_TRUE(error(dialog).contains(u"열쇠고리가 응답하지 않아"_s)) << error(dialog).toStdString();
    EXPECT_FALSE(error(dialog).contains(u"pw-7f3a9c"_s));
    // An account still equal to a default one shows that the failed password stops the saving
    // before the account is written.
    EXPECT_EQ(sync::load_account(), sync::SyncAccount{});
    EXPECT_NE(lang::church_name(), u"새빛교회"_s) << "no other setting was applied either";

    // The same dialog goes on: the other fields still hold what was typed, and clearing the
    // password takes away the one step that failed.
    type(dialog, u"sync_password"_s, QString());
    ASSERT_TRUE(apply(dialog)) << error(dialog).toStdString();
    EXPECT_EQ(sync::load_account().url, "https://dav.example.org/office/cal/");
    EXPECT_EQ(lang::church_name(), u"새빛교회"_s);
}

// One address with the answer prepared for it, and what must follow: whether the question comes,
// whether the account is stored, and whether the confirmation is stored with it.
struct PlainCase {
    const char* name;
    QString url;
    int answer;  // 0: use it anyway, 1: cancel
    bool asked;
    bool saved;
    bool confirmed;
};

// Plain http to another machine is asked about; to this machine, or over
// https, it is not. Declined, nothing is stored and the dialog stays.
TEST_F(SharedCalendarPageTest, PlainHttpToAnotherMachineOnlyOnceConfirmed) {
    // The last three cases carry the answer "cancel" though no question is expected; a needless
    // question would then stop the saving and show up twice.
    const std::vector<PlainCase> cases{
        {"other machine, declined", u"http://dav.example.org/cal/"_s, 1, true, false, false},
        {"other machine, confirmed", u"http://dav.example.org/cal/"_s, 0, true, true, true},
        {"loopback", u"http://127.0.0.1:5232/office/cal/"_s, 1, false, true, false},
        {"localhost", u"http://localhost:5232/office/cal/"_s, 1, false, true, false},
        {"https", u"https://dav.example.org/cal/"_s, 1, false, true, false},
    };
    for (const PlainCase& c : cases) {
        // Starts from an empty account. A confirmation stored by one case would otherwise silence
        // the question for a later case with the same address.
        sync::save_account({});
        questions.clear();
        answer = c.answer;
        SettingsDialog dialog(true);
        type(dialog, u"sync_url"_s, c.url);
        type(dialog, u"sync_user"_s, u"office"_s);
        EXPECT_EQ(apply(dialog), c.saved) << c.name << ": " << error(dialog).toStdString();
        EXPECT_EQ(questions.size(), c.asked ? 1 : 0) << c.name;
        if (c.asked) {
            // The user must see which address the question is about.
            EXPECT_TRUE(questions[0].contains(c.url)) << c.name;
        }
        const sync::SyncAccount stored = sync::load_account();
        EXPECT_EQ(stored.url, c.saved ? c.url.toStdString() : std::string()) << c.name;
        // An account on this machine is saved with the flag still false: being allowed and being
        // confirmed are kept apart.
        EXPECT_EQ(stored.plain_http_confirmed, c.confirmed) << c.name;
    }
}

// Confirmed once, the same address is not asked about again; another one is.
TEST_F(SharedCalendarPageTest, AConfirmationHoldsForItsAddressOnly) {
    // Written straight to the records, as if confirmed in an earlier session.
    sync::save_account(
        {.url = "http://dav.example.org/cal/", .user = "office", .plain_http_confirmed = true});
    // From here on a question would be declined, so an apply that succeeds shows that none was in
    // the way.
    answer = 1;
    {
        SettingsDialog dialog(true);
        EXPECT_TRUE(apply(dialog)) << error(dialog).toStdString();
        EXPECT_TRUE(questions.isEmpty());
        EXPECT_TRUE(sync::load_account().plain_http_confirmed);
    }
    SettingsDialog dialog(true);
    // The main address is confirmed already; the public one is on another host and needs its own
    // answer.
    type(dialog, u"sync_public_url"_s, u"http://public.example.org/cal/"_s);
    EXPECT_FALSE(apply(dialog));
    ASSERT_EQ(questions.size(), 1);
    // One question, and it names the new host, so the confirmed address was not asked about again.
    EXPECT_TRUE(questions[0].contains(u"public.example.org"_s));
    EXPECT_TRUE(sync::load_account().public_url.empty());
}

// An address the page must refuse, with a name for the failure message.
struct RefusedCase {
    const char* name;
    QString url;
};

TEST_F(SharedCalendarPageTest, AnAddressThatCannotBeUsedIsRefusedWithNothingChanged) {
    const std::vector<RefusedCase> cases{
        {"not http", u"ftp://dav.example.org/cal/"_s},
        {"no host", u"https:///cal/"_s},
        {"user in it", u"https://office:pw@dav.example.org/cal/"_s},
        {"not an address", u"dav example org"_s},
    };
    for (const RefusedCase& c : cases) {
        SettingsDialog dialog(true);
        // With a keyring that accepts everything, the refusal can only come from the address, and
        // a password stored too early would be seen in `kept`.
        keep_passwords_in(dialog);
        type(dialog, u"sync_url"_s, c.url);
        type(dialog, u"sync_password"_s, u"pw"_s);
        EXPECT_FALSE(apply(dialog)) << c.name;
        EXPECT_TRUE(error(dialog).contains(u"설정을 적용하지 않았습니다"_s))
            << c.name << ": " << error(dialog).toStdString();
        // Nothing is reset between the cases, so this also shows that no earlier one left an
        // account behind.
        EXPECT_EQ(sync::load_account(), sync::SyncAccount{}) << c.name;
        EXPECT_TRUE(kept.empty()) << c.name << ": no password is kept for a refused address";
    }
}

}  // namespace
}  // namespace harnoly::ui
