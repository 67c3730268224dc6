// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// harnoly-cli sync: its options, the account it stores for a records file,
// and the one line it gives when the server cannot be reached or refuses.
#include "cli/cli.hpp"

#include "core/records/database.hpp"
#include "core/sync/sync_account.hpp"
#include "net/http_exchange.hpp"
#include "print/gui_application.hpp"
#include "tests/cli/run_cli.hpp"
#include "tests/support/radicale_server.hpp"
#include "tests/support/records_test.hpp"
#include "tests/support/temp_dir.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QByteArray>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace harnoly::cli {
namespace {

namespace fs = std::filesystem;
using test_support::RadicaleServer;
using test_support::run_cli;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// An environment variable set for one test, restored after it.
class ScopedEnv {
public:
    // Remembers whether the variable was set before touching it, then sets it or, for a null
    // value, removes it. The name is kept as a bare pointer, so it must outlive the object; the
    // string literals passed here do.
    ScopedEnv(const char* name, const char* value) : name_(name), was_set_(qEnvironmentVariableIsSet(name)) {
        // qgetenv gives an empty array both for an unset variable and for one set to nothing;
        // was_set_ is what tells the two apart on restore.
        old_ = qgetenv(name);
        value ? qputenv(name, value) : qunsetenv(name);
    }
    ~ScopedEnv() { was_set_ ? qputenv(name_, old_) : qunsetenv(name_); }
    // A copy would run the restore a second time, possibly after a later change to the same
    // variable.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    bool was_set_;
    QByteArray old_;
};

struct UsageCase {
    std::vector<std::string> args;
    std::string message;
    // GoogleTest finds this by argument-dependent lookup when it prints a parameter; the command
    // line is shown instead of a dump of the object's bytes.
    friend void PrintTo(const UsageCase& usage, std::ostream* os) {
        for (const std::string& arg : usage.args)
            *os << arg << ' ';
    }
};

class SyncUsage : public ::testing::TestWithParam<UsageCase> {};

// Checks a refused command line from three sides: the usage status, a single prefixed line on
// standard error, and no records file left behind.
TEST_P(SyncUsage, IsRefusedBeforeAnythingIsStoredOrMade) {
    test_support::TempDir dir;
    const fs::path file = dir.path() / "records.db";
    std::vector<std::string> args = GetParam().args;
    // The option goes right after the command word, so the rest of the case keeps its place:
    // {"sync", "--url"} becomes sync --db FILE --url, and --url still ends the line without a
    // value. A case therefore needs at least its command word.
    args.insert(args.begin() + 1, {"--db", file.string()});
    const test_support::Result r = run_cli(args);
    EXPECT_EQ(r.status, kExitUsage) << r.out;
    EXPECT_THAT(r.err, StartsWith("harnoly-cli: "));
    EXPECT_THAT(r.err, HasSubstr(GetParam().message));
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_FALSE(fs::exists(file)) << "a refused command line made the records file";
}

const std::string kHttps = "https://dav.example.org/cal/";

// The count in "got 1" covers plain arguments alone: with --db added, the first case is sync --db
// FILE extra, and the option and its value are not counted. The last case hands the account
// options to another command, which must refuse them instead of ignoring them.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, SyncUsage,
    ::testing::Values(
        UsageCase{{"sync", "extra"}, "sync takes no arguments, got 1"},
        UsageCase{{"sync", "--url", kHttps}, "--url and --user go together"},
        UsageCase{{"sync", "--user", "office"}, "--url and --user go together"},
        UsageCase{{"sync", "--allow-plain-http"}, "--allow-plain-http confirms the --url given with it"},
        UsageCase{{"sync", "--url", kHttps, "--user", ""}, "--user: empty user name"},
        UsageCase{{"sync", "--url", "ftp://dav.example.org/cal/", "--user", "u"},
                  "only https:// (or http:// to this machine)"},
        UsageCase{{"sync", "--url", "dav.example.org/cal/", "--user", "u"}, "not a web address with a host"},
        UsageCase{{"sync", "--url", "https://u:pw@dav.example.org/cal/", "--user", "u"},
                  "the user name and password go in their own fields"},
        UsageCase{{"sync", "--url", "http://dav.example.org/cal/", "--user", "u"},
                  "plain http:// to another machine sends the password readable; use https:// or confirm "
                  "(--allow-plain-http)"},
        UsageCase{{"sync", "--url"}, "--url needs a value"},
        UsageCase{{"events", "2027-01-01", "2027-01-02", "--url", kHttps, "--user", "u"},
                  "--url, --user and --allow-plain-http do not apply to 'events'"}));

TEST(SyncHelp, DocumentsTheCommandItsOptionsAndThePassword) {
    const test_support::Result r = run_cli({"--help"});
    EXPECT_EQ(r.status, kExitOk);
    for (const char* word : {"sync [--db FILE] [--url URL --user NAME [--allow-plain-http]]",
                             "--url URL, --user NAME", "--allow-plain-http", "HARNOLY_CALDAV_PASSWORD"})
        EXPECT_THAT(r.out, HasSubstr(word));
}

// A records file and a Radicale with the office's calendar; every case runs
// `sync` on that file and must fail with one line, changing nothing.
class SyncFailure : public ::testing::Test {
protected:
    // The order matters: the file is selected, its tables are made, then the event goes into it.
    // That event is the one waiting change the tests below count on.
    void SetUp() override {
        print::ensure_gui_application();
        database::use_file(file_);
        database::init_db();
        database::add_event(date::make(2027, 12, 10), database::EventFields{.title = "Retreat"});
    }

    // The one line of a failed sync, after checking it is one and alone.
    static std::string failure(const std::vector<std::string>& args) {
        const test_support::Result r = run_cli(args);
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be
        // used in a function that returns a string.
        EXPECT_EQ(r.status, kExitData);
        EXPECT_THAT(r.out, IsEmpty());
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        return r.err;
    }
    std::vector<std::string> with_account(const std::string& url) const {
        return {"sync", "--db", file_.string(), "--url", url, "--user", RadicaleServer::kUser};
    }

    // Must stay above file_, whose initializer reads dir_.path(); members are built in the order
    // they are declared.
    test_support::TempDir dir_;
    fs::path file_ = dir_.path() / "records.db";
};

// Two different gaps: first a records file that exists but has no account, then a path with no
// file. The second must not be cured by creating an empty file.
TEST_F(SyncFailure, WithoutAnAccountOrARecordsFileItSaysWhatIsMissing) {
    EXPECT_EQ(failure({"sync", "--db", file_.string()}), "harnoly-cli: sync: no shared calendar is set for " +
                                                             file_.string() +
                                                             " (give --url URL --user NAME)\n");
    const fs::path missing = dir_.path() / "missing.db";
    EXPECT_THAT(failure({"sync", "--db", missing.string()}),
                StartsWith("harnoly-cli: sync: no records file at"));
    EXPECT_FALSE(fs::exists(missing));
}

TEST_F(SyncFailure, AServerThatCannotBeReachedOrRefusesGivesOneLineAndTheChangesWait) {
    RadicaleServer server;
    const std::string url = server.collection_url("office");
    // The password is what the environment variable will hold, and null removes it. The user
    // "two\nlines" is expected back as "two lines", which keeps the message on one line. The case
    // with server_gone has to come last, since the server is not started again.
    const struct {
        std::vector<std::string> args;
        const char* password;
        std::string line;
        bool server_gone = false;
    } cases[] = {
        {with_account(url), "wrong password", "(the user name or password was refused)"},
        {with_account(server.base_url() + "someone-else/office/"), RadicaleServer::kPassword,
         "(not allowed for this user)"},
        {with_account(url), nullptr,
         "harnoly-cli: sync: no password for office at " + url + ": HARNOLY_CALDAV_PASSWORD is not set and "},
        {{"sync", "--db", file_.string(), "--url", url, "--user", "two\nlines"},
         nullptr,
         "harnoly-cli: sync: no password for two lines at "},
        {with_account(url), RadicaleServer::kPassword,
         "harnoly-cli: sync: cannot reach the shared calendar at " + url, true},
    };
    // No desktop keyring on a test machine.
    const ScopedEnv no_bus("DBUS_SESSION_BUS_ADDRESS", nullptr);
    // With no bus address set, D-Bus clients look for a socket named bus under this directory, so
    // it points to a path that does not exist.
    const ScopedEnv no_runtime("XDG_RUNTIME_DIR", "/nonexistent-harnoly-test");
    for (const auto& c : cases) {
        // Lives for one pass of the loop, so a password from one case cannot leak into the next,
        // which may need none.
        const ScopedEnv password("HARNOLY_CALDAV_PASSWORD", c.password);
        if (c.server_gone)
            server.stop();
        EXPECT_THAT(failure(c.args), HasSubstr(c.line));
        // Selects the file again so that the count below reads it, whatever the run left selected
        // in this process.
        database::use_file(file_);
        // The one is the "Retreat" event from SetUp; no failed run may mark it as sent or lose it.
        EXPECT_EQ(sync::pending_count(), 1) << "the change should still wait";
    }
}

// The program itself, where no desktop session runs (no XDG_RUNTIME_DIR, no
// D-Bus): standard error holds the one line and nothing else.
TEST_F(SyncFailure, TheProgramSaysOneLineOnStandardErrorAndExitsWith1) {
    const fs::path err = dir_.path() / "err";
    const fs::path out = dir_.path() / "out";
    // Paths stand in single quotes for the shell, so a path containing one would break the
    // command. new.db does not exist yet: with --url and --user given, the run is expected to get
    // as far as the network, unlike a bare sync on a missing file. Nothing may be listening on
    // port 9 of this machine.
    const std::string command =
        "env -u XDG_RUNTIME_DIR -u DBUS_SESSION_BUS_ADDRESS HARNOLY_CALDAV_PASSWORD=pw '" +
        std::string(HARNOLY_CLI) + "' sync --db '" + (dir_.path() / "new.db").string() +
        "' --url http://127.0.0.1:9/office/cal/ --user office >'" + out.string() + "' 2>'" + err.string() +
        "'";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, and WEXITSTATUS has a meaning only after WIFEXITED has
    // confirmed a normal exit.
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), kExitData);
    EXPECT_EQ(test_support::read_bytes(out), "");
    const std::string said = test_support::read_bytes(err);
    EXPECT_THAT(said,
                StartsWith("harnoly-cli: sync: cannot reach the shared calendar at http://127.0.0.1:9/"));
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

class SyncAccountStored : public SyncFailure {
protected:
    // Leaves the given file selected, so a caller that goes on to use another database has to
    // select it itself.
    static sync::SyncAccount stored(const fs::path& file) {
        database::use_file(file);
        return sync::load_account();
    }
};

TEST_F(SyncAccountStored, UrlAndUserAreStoredForTheFileAndUsedByTheNextSync) {
    RadicaleServer server;
    const std::string url = server.collection_url("office");
    print::ensure_gui_application();
    {
        const ScopedEnv password("HARNOLY_CALDAV_PASSWORD", RadicaleServer::kPassword);
        net::HttpExchange http(QString::fromLatin1(RadicaleServer::kUser),
                               QString::fromLatin1(RadicaleServer::kPassword), std::chrono::seconds(10));
        // The calendar must exist before the sync can fill it; 201 is the HTTP status for a newly
        // created resource.
        ASSERT_EQ(http.send({"MKCALENDAR", QUrl(QString::fromStdString(url)), {}, {}}).status, 201);

        // Given without its closing slash: the same collection.
        const test_support::Result first = run_cli(with_account(url.substr(0, url.size() - 1)));
        ASSERT_EQ(first.status, kExitOk) << first.err;
        // The one sent is the event SetUp added.
        EXPECT_EQ(first.out, "sent 1, removed there 0, received 0, removed here 0, conflicts 0, waiting 0\n");
        // The stored address has its closing slash back, though the command line left it out. That
        // is what lets the next run recognise the full address as the same account.
        EXPECT_EQ(stored(file_), (sync::SyncAccount{.url = url, .user = RadicaleServer::kUser}));

        const test_support::Result again = run_cli(with_account(url));
        EXPECT_EQ(again.out, "sent 0, removed there 0, received 0, removed here 0, conflicts 0, waiting 0\n")
            << "the same address given again started over";
        database::use_file(file_);
        database::add_event(date::make(2027, 12, 11), database::EventFields{.title = "Visit"});
        // Neither --url nor --user is given, so sending "Visit" proves that the account came from
        // the records file.
        const test_support::Result stored_account = run_cli({"sync", "--db", file_.string()});
        EXPECT_EQ(stored_account.out,
                  "sent 1, removed there 0, received 0, removed here 0, conflicts 0, waiting 0\n");
    }
    // A fresh file in the same process must load an empty account: the account belongs to the file
    // and not to the program.
    database::use_file(dir_.path() / "other.db");
    database::init_db();
    EXPECT_EQ(sync::load_account(), sync::SyncAccount{}) << "another file shares the account";
}

// The file's public collection is published after the shared one, with the
// same user; a second run sends nothing, and a file that only publishes
// needs no shared calendar.
TEST_F(SyncAccountStored, ThePublicCollectionIsPublishedAfterTheSharedOne) {
    RadicaleServer server;
    const std::string shared = server.collection_url("office");
    const std::string audience = server.collection_url("public");
    const ScopedEnv password("HARNOLY_CALDAV_PASSWORD", RadicaleServer::kPassword);
    net::HttpExchange http(QString::fromLatin1(RadicaleServer::kUser),
                           QString::fromLatin1(RadicaleServer::kPassword), std::chrono::seconds(10));
    for (const std::string& url : {shared, audience})
        ASSERT_EQ(http.send({"MKCALENDAR", QUrl(QString::fromStdString(url)), {}, {}}).status, 201);
    // "Retreat" from SetUp is not public and "Carols" is, so the shared calendar receives 2 events
    // and the public one receives 1.
    database::add_event(date::make(2027, 12, 12),
                        database::EventFields{.title = "Carols", .is_public = true});
    sync::save_account({.url = shared, .user = RadicaleServer::kUser, .public_url = audience});

    const test_support::Result first = run_cli({"sync", "--db", file_.string()});
    ASSERT_EQ(first.status, kExitOk) << first.err;
    EXPECT_EQ(first.out,
              "sent 2, removed there 0, received 0, removed here 0, conflicts 0, waiting 0\n"
              "published 1, withdrawn 0, put back 0\n");
    database::use_file(file_);
    // Saved without a shared address, so the line of shared counts must be missing from the
    // output. "Carols" is already published, hence 0.
    sync::save_account({.user = RadicaleServer::kUser, .public_url = audience});
    const test_support::Result again = run_cli({"sync", "--db", file_.string()});
    ASSERT_EQ(again.status, kExitOk) << again.err;
    EXPECT_EQ(again.out, "published 0, withdrawn 0, put back 0\n");
}

// Plain http to another machine is stored as confirmed only when the user
// said so; to this machine it needs no confirmation.
TEST_F(SyncAccountStored, PlainHttpIsConfirmedOnlyForAnotherMachine) {
    // allow is true throughout and confirmed is the flag expected in the file. It is true for the
    // first address alone: the second uses https and the third is this machine, so neither has
    // anything to confirm.
    const struct {
        std::string url;
        bool allow;
        bool confirmed;
    } cases[] = {
        {"http://dav.nonexistent.invalid/cal/", true, true},
        {"https://dav.nonexistent.invalid/cal/", true, false},
        {"http://127.0.0.1:9/cal/", true, false},
    };
    // Without a password the run would stop with the "no password" message before trying the
    // network.
    const ScopedEnv password("HARNOLY_CALDAV_PASSWORD", "pw");
    for (const auto& c : cases) {
        std::vector<std::string> args{"sync", "--db", file_.string(), "--url", c.url, "--user", "u"};
        if (c.allow)
            args.push_back("--allow-plain-http");
        // Names under .invalid are reserved and do not resolve, so these runs fail at the
        // connection.
        EXPECT_THAT(failure(args), HasSubstr("cannot reach the shared calendar")) << c.url;
        // The account is read back after a failed sync: it is stored even though the server could
        // not be reached.
        EXPECT_EQ(stored(file_).plain_http_confirmed, c.confirmed) << c.url;
        EXPECT_EQ(stored(file_).url, c.url);
    }
}

}  // namespace
}  // namespace harnoly::cli
