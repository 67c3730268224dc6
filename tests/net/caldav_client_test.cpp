// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The CalDAV client against a real Radicale on 127.0.0.1, and against a
// fixed-answer server for what Radicale never says.
#include "net/caldav_client.hpp"
#include "net/http_exchange.hpp"
#include "tests/support/fixed_answer_server.hpp"
#include "tests/support/radicale_server.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace harnoly::net {
namespace {

using test_support::RadicaleServer;

// Checks that conditional writes, token-based sync, fetches of many resources and failures reach
// the caller as the right values or exception types. The fixture makes an empty collection for
// each of its tests, and etags and sync tokens returned by one call are handed to the next, so the
// order of calls in those tests matters. Tests with canned answers use a local server with a set
// status, body and headers instead, and some read back the requests it recorded. A table at the
// end runs the address check alone, with no request sent.
std::string event(const std::string& uid, const std::string& summary) {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//test//EN\r\nBEGIN:VEVENT\r\nUID:" + uid +
           "\r\nDTSTAMP:20270101T000000Z\r\nDTSTART;VALUE=DATE:20270110\r\nSUMMARY:" + summary +
           "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
}

// The URL passes through checked_collection with PlainHttp::refuse, so plain http works here
// because the test servers are on the loopback address; another host would throw before a client
// exists.
CalDavAccount account_at(const std::string& url, const char* password = RadicaleServer::kPassword) {
    return {checked_collection(QUrl(QString::fromStdString(url)), PlainHttp::refuse),
            QString::fromLatin1(RadicaleServer::kUser), QString::fromLatin1(password)};
}

// GoogleTest builds a new fixture object for each test, so no etag, token or client carries over.
// Exact counts, such as 230 listed resources, rely on the collection starting empty.
class CalDavClientTest : public ::testing::Test {
protected:
    // Runs after the members are built, so client_ already exists when its collection does not
    // yet. A fatal failure here makes GoogleTest skip the test body, which would otherwise fail
    // for an unrelated reason.
    void SetUp() override {
        HttpExchange http(QString::fromLatin1(RadicaleServer::kUser),
                          QString::fromLatin1(RadicaleServer::kPassword), std::chrono::seconds(10));
        const HttpAnswer made =
            http.send({"MKCALENDAR", QUrl(QString::fromStdString(server_.collection_url("office"))), {}, {}});
        ASSERT_EQ(made.status, 201);
    }

    // Gives a path without scheme or host, the form in which the tests expect hrefs back. The name
    // goes in as it stands, so special characters must already be percent-encoded.
    std::string href(const std::string& name) const {
        return "/" + std::string(RadicaleServer::kUser) + "/office/" + name;
    }

    // Must be declared before client_, whose initializer asks it for the URL. Destruction runs in
    // reverse, so the client goes before the server.
    RadicaleServer server_;
    CalDavClient client_{account_at(server_.collection_url("office"))};
};

TEST_F(CalDavClientTest, CreatesOnceAndChangesOnlyUnderTheCurrentEtag) {
    // Empty braces as the condition mean "create only": the first put succeeds, and the same call
    // again throws because a.ics now exists.
    const auto first = client_.put(href("a.ics"), event("a", "Choir"), {});
    ASSERT_TRUE(first.has_value());
    EXPECT_THROW(client_.put(href("a.ics"), event("a", "Again"), {}), sync::ConditionFailed);

    // Passing the current etag permits the change and yields a new etag. The two must differ, or
    // the stale-etag checks below would prove nothing.
    const auto second = client_.put(href("a.ics"), event("a", "Choir practice"), {*first});
    ASSERT_TRUE(second.has_value());
    EXPECT_NE(*second, *first);
    EXPECT_THROW(client_.put(href("a.ics"), event("a", "Stale"), {*first}), sync::ConditionFailed);
    EXPECT_THROW(client_.remove(href("a.ics"), *first), sync::ConditionFailed);

    // Reading back shows that the refused put and remove left no trace: the text and etag are
    // still those of the second put.
    const auto fetched = client_.fetch({href("a.ics")});
    ASSERT_EQ(fetched.size(), 1u);
    EXPECT_NE(fetched[0].ics.find("SUMMARY:Choir practice"), std::string::npos);
    EXPECT_EQ(fetched[0].etag, *second);
}

TEST_F(CalDavClientTest, ChangesSinceATokenAreOnlyTheNewOnes) {
    const auto a = client_.put(href("a.ics"), event("a", "A"), {});
    client_.put(href("b.ics"), event("b", "B"), {});
    const sync::Changes all = client_.changes_since("");
    EXPECT_EQ(all.changed.size(), 2u);
    EXPECT_FALSE(all.token.empty());
    EXPECT_TRUE(all.removed.empty());

    // One resource is added and one removed after the first token, while b.ics stays untouched.
    // The next answer must therefore hold c.ics as changed, a.ics as removed, and no mention of
    // b.ics.
    client_.put(href("c.ics"), event("c", "C"), {});
    client_.remove(href("a.ics"), *a);
    const sync::Changes later = client_.changes_since(all.token);
    ASSERT_EQ(later.changed.size(), 1u);
    EXPECT_EQ(later.changed[0].href, href("c.ics"));
    EXPECT_EQ(later.removed, std::vector<std::string>{href("a.ics")});

    const sync::Changes none = client_.changes_since(later.token);
    EXPECT_TRUE(none.changed.empty());
    EXPECT_TRUE(none.removed.empty());
}

TEST_F(CalDavClientTest, AnUnknownTokenIsRefusedSoTheSyncCanCompareEtags) {
    client_.put(href("a.ics"), event("a", "A"), {});
    // The server did not issue this token. A separate exception type lets the caller tell this
    // from other failures and fall back to list(), which the next lines show still gives hrefs and
    // etags.
    EXPECT_THROW(client_.changes_since("http://radicale.org/ns/sync/not-a-token"), sync::TokenRefused);
    const auto tags = client_.list();
    ASSERT_EQ(tags.size(), 1u);
    EXPECT_EQ(tags[0].href, href("a.ics"));
    EXPECT_FALSE(tags[0].etag.empty());
}

TEST_F(CalDavClientTest, NamesWithAtSignsAndManyResourcesComeBackWhole) {
    std::vector<std::string> hrefs;
    for (int i = 0; i < 230; ++i) {
        // "%40" is the percent-encoded "@", while the UID inside the event keeps the plain
        // character.
        hrefs.push_back(href("item" + std::to_string(i) + "%40phone.ics"));
        client_.put(hrefs.back(), event("u" + std::to_string(i) + "@phone", "E" + std::to_string(i)), {});
    }
    // Asks for 231 hrefs, one of which has no resource. The missing one is left out of the result
    // rather than failing the fetch, hence 230.
    hrefs.push_back(href("never-there.ics"));
    const auto fetched = client_.fetch(hrefs);
    ASSERT_EQ(fetched.size(), 230u);
    EXPECT_EQ(client_.list().size(), 230u);
    // Searches by UID, so the test does not depend on the order of the answers. The href check
    // that follows then shows that the data was paired with its own href.
    const auto found = std::find_if(fetched.begin(), fetched.end(), [](const sync::Resource& r) {
        return r.ics.find("UID:u229@phone") != std::string::npos;
    });
    ASSERT_NE(found, fetched.end());
    EXPECT_NE(found->href.find("item229"), std::string::npos);
    client_.remove(found->href, found->etag);
    EXPECT_EQ(client_.list().size(), 229u);
    EXPECT_NO_THROW(client_.remove(found->href, found->etag));  // already gone
}

TEST_F(CalDavClientTest, AWrongPasswordAndAStoppedServerAreErrorsThatSayWhy) {
    CalDavClient wrong(account_at(server_.collection_url("office"), "wrong"));
    try {
        wrong.list();
        FAIL() << "accepted a wrong password";
    } catch (const sync::ServerError& e) {
        EXPECT_EQ(e.status(), 401);
        EXPECT_NE(std::string(e.what()).find("password was refused"), std::string::npos) << e.what();
        // The password sent is the word "wrong" itself, so finding that word in the message would
        // mean the password had leaked into it.
        EXPECT_EQ(std::string(e.what()).find("wrong"), std::string::npos) << "the password is in the message";
    }
    // A collection that does not exist fails the whole fetch, unlike a missing resource inside an
    // existing one.
    CalDavClient missing(account_at(server_.collection_url("nothing-here")));
    EXPECT_THROW(missing.fetch({href("x.ics")}), sync::ServerError);

    server_.stop();
    try {
        client_.list();
        FAIL() << "no server, yet an answer";
    } catch (const sync::ServerError& e) {
        // Status 0 stands for "no HTTP answer at all", so the message has to carry the reason.
        EXPECT_EQ(e.status(), 0);
        EXPECT_NE(std::string(e.what()).find("cannot reach"), std::string::npos) << e.what();
    }
    // The same client object must work again once the server is back; an earlier failure must not
    // stick to it.
    server_.start();
    EXPECT_NO_THROW(client_.list());
}

// A server that takes the request and never answers.
TEST(CalDavClientAnswers, AServerThatNeverAnswersIsATimeOutSaidAsOne) {
    // The system completes TCP connections for a listening socket even if nothing accepts them.
    // The client therefore connects and then waits, which reaches the time limit rather than the
    // "cannot reach" error.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    CalDavClient client(account_at("http://127.0.0.1:" + std::to_string(silent.serverPort()) + "/cal/"),
                        std::chrono::milliseconds(300));
    try {
        client.list();
        FAIL() << "an answer from a silent server";
    } catch (const sync::ServerError& e) {
        EXPECT_EQ(e.status(), 0);
        EXPECT_NE(std::string(e.what()).find("no answer within 0.3 s"), std::string::npos) << e.what();
    }
}

// The name is more than a label: its prefix, "Refused" or "Error", tells the test which exception
// to expect, so a new row must start with one of them.
struct Fixed {
    const char* name;
    QByteArray status;
    QByteArray body;
    // Raw header lines, each with its own CRLF, as in the redirect row.
    QByteArray headers;
};

class FixedAnswerTest : public ::testing::TestWithParam<Fixed> {};

// Hrefs that leave the collection are never taken, whatever the server says.
TEST(CalDavClientAnswers, HrefsOutsideTheCollectionAreIgnoredAndACutListIsMarked) {
    // Of the five responses one is kept. The others name another host, a sibling collection, a
    // path that climbs out with "..", and the collection itself; that last one, with status 507,
    // is what sets truncated.
    test_support::FixedAnswerServer server(
        "207 Multi-Status",
        "<multistatus xmlns=\"DAV:\"><sync-token>t</sync-token>"
        "<response><href>/office/cal/ok.ics</href><propstat><prop><getetag>\"1\"</getetag></prop>"
        "<status>HTTP/1.1 200 OK</status></propstat></response>"
        "<response><href>http://evil.example/office/cal/x.ics</href><propstat><prop><getetag>\"2\"</getetag>"
        "</prop><status>HTTP/1.1 200 OK</status></propstat></response>"
        "<response><href>/office/other/y.ics</href><propstat><prop><getetag>\"3\"</getetag></prop>"
        "<status>HTTP/1.1 200 OK</status></propstat></response>"
        "<response><href>/office/cal/../../etc/z.ics</href><propstat><prop><getetag>\"4\"</getetag></prop>"
        "<status>HTTP/1.1 200 OK</status></propstat></response>"
        "<response><href>/office/cal/</href><status>HTTP/1.1 507 Insufficient Storage</status></response>"
        "</multistatus>");
    CalDavClient client(account_at(server.collection_url().toStdString()));
    const sync::Changes changes = client.changes_since("");
    ASSERT_EQ(changes.changed.size(), 1u);
    EXPECT_EQ(changes.changed[0].href, "/office/cal/ok.ics");
    EXPECT_TRUE(changes.truncated);
    EXPECT_TRUE(server.requests().startsWith("REPORT /office/cal/ HTTP/1.1"));
    EXPECT_TRUE(server.requests().contains("Depth: 0"));
}

TEST_P(FixedAnswerTest, SyncAnswersBecomeTheRightError) {
    test_support::FixedAnswerServer server(GetParam().status, GetParam().body, GetParam().headers);
    CalDavClient client(account_at(server.collection_url().toStdString()));
    const std::string name = GetParam().name;
    try {
        client.changes_since("tok");
        FAIL() << "no error";
    } catch (const sync::TokenRefused&) {
        EXPECT_TRUE(name.starts_with("Refused")) << name;
    } catch (const sync::ServerError& e) {
        EXPECT_TRUE(name.starts_with("Error")) << name << ": " << e.what();
        EXPECT_EQ(server.requests().count("REPORT"), 1) << "followed a redirect";
    }
}

// The two 403 rows share a status and differ in the body: valid-sync-token means the token was
// refused, need-privileges is an ordinary error. ErrorNotXml shows that a 207 status does not save
// an unreadable body. GoogleTest builds test names from these names, so they must be unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Answers, FixedAnswerTest,
    ::testing::Values(
        Fixed{"RefusedToken", "403 Forbidden", "<error xmlns=\"DAV:\"><valid-sync-token/></error>", {}},
        Fixed{"RefusedUnknownReport", "501 Not Implemented", "", {}},
        Fixed{"RefusedBadRequest", "400 Bad Request", "", {}},
        Fixed{"ErrorForbidden", "403 Forbidden", "<error xmlns=\"DAV:\"><need-privileges/></error>", {}},
        Fixed{"ErrorRedirect", "301 Moved Permanently", "", "Location: http://evil.example/\r\n"},
        Fixed{"ErrorNotXml", "207 Multi-Status", "<html>", {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct AddressCase {
    const char* url;
    PlainHttp plain;
    bool accepted;
    const char* result;  // the checked URL, or a piece of the reason
};

class CollectionAddress : public ::testing::TestWithParam<AddressCase> {};

// Both ways out of the try block check accepted, so a wrong acceptance and a wrong refusal each
// fail. An accepted URL must match result exactly; a refusal need only contain it.
TEST_P(CollectionAddress, IsCheckedBeforeAnyPasswordIsSent) {
    const AddressCase& c = GetParam();
    try {
        const QUrl checked = checked_collection(QUrl(QString::fromLatin1(c.url)), c.plain);
        EXPECT_TRUE(c.accepted) << c.url;
        EXPECT_EQ(checked.toString().toStdString(), c.result);
    } catch (const sync::ServerError& e) {
        EXPECT_FALSE(c.accepted) << e.what();
        EXPECT_NE(std::string(e.what()).find(c.result), std::string::npos) << e.what();
    }
}

// The first row gains a trailing slash. Plain http passes for loopback hosts, and for
// dav.example.org only once confirmed, as the pair of rows with the same URL shows. Confirmation
// does not extend to ftp.
INSTANTIATE_TEST_SUITE_P(
    Addresses, CollectionAddress,
    ::testing::Values(
        AddressCase{"https://dav.example.org/cal/office", PlainHttp::refuse, true,
                    "https://dav.example.org/cal/office/"},
        AddressCase{"http://127.0.0.1:5232/a/b/", PlainHttp::refuse, true, "http://127.0.0.1:5232/a/b/"},
        AddressCase{"http://localhost/a/", PlainHttp::refuse, true, "http://localhost/a/"},
        AddressCase{"http://[::1]:8/a/", PlainHttp::refuse, true, "http://[::1]:8/a/"},
        AddressCase{"http://dav.example.org/a/", PlainHttp::refuse, false, "password readable"},
        AddressCase{"http://dav.example.org/a/", PlainHttp::confirmed, true, "http://dav.example.org/a/"},
        AddressCase{"ftp://dav.example.org/a/", PlainHttp::confirmed, false, "only https"},
        AddressCase{"https://me:pw@dav.example.org/a/", PlainHttp::refuse, false, "own fields"},
        AddressCase{"office/calendar", PlainHttp::refuse, false, "with a host"}));

}  // namespace
}  // namespace harnoly::net
