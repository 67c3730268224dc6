// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "net/dav_answer.hpp"

#include <gtest/gtest.h>

namespace harnoly::net {
namespace {

// Feeds literal XML bodies to the multi-status parser and compares either the values it reads or
// the reason it gives for refusing. One table holds readable bodies with the expected response
// count, token and fields of the first response; the other holds bodies that must throw, with a
// piece of the message. Everything runs in memory, so bodies just past the size limits can be
// generated on the spot. The reader of HTTP status lines is tested on its own at the end.
struct Readable {
    const char* name;
    const char* body;
    std::size_t responses;
    const char* first_href;
    // Comes from the response itself or from its propstat. With one propstat at 200 and another at
    // 404, the expected value is 200, and the etag from the found part is kept.
    int first_status;
    const char* first_etag;
    // Expected after XML decoding: "&amp;" becomes "&", and "&#13;" followed by a newline becomes
    // CRLF. The carriage return is written as a reference because XML parsers turn a literal CRLF
    // into a bare newline.
    const char* first_data;
    const char* token;
};

class ReadableAnswer : public ::testing::TestWithParam<Readable> {};

TEST_P(ReadableAnswer, IsReadIntoItsValues) {
    const Readable& c = GetParam();
    const DavAnswer answer = read_dav_answer(QByteArray(c.body));
    ASSERT_EQ(answer.responses.size(), c.responses);
    EXPECT_EQ(answer.sync_token.toStdString(), c.token);
    // Calling front() on an empty list is undefined, so a row expecting no responses stops here
    // and its first_ fields are not compared.
    if (c.responses == 0)
        return;
    const DavResponse& first = answer.responses.front();
    EXPECT_EQ(first.href.toStdString(), c.first_href);
    EXPECT_EQ(first.status, c.first_status);
    EXPECT_EQ(first.etag.toStdString(), c.first_etag);
    EXPECT_EQ(first.calendar_data.toStdString(), c.first_data);
}

// The rows use no prefix, "D:" and "d:" for the same namespace, so elements must be matched by
// namespace and not by prefix. The last row turns this round: familiar names in a foreign
// namespace yield neither a response nor a token.
INSTANTIATE_TEST_SUITE_P(
    Answers, ReadableAnswer,
    ::testing::Values(
        Readable{"RadicaleSync",
                 "<?xml version='1.0'?><multistatus xmlns=\"DAV:\"><sync-token>tok-1</sync-token>"
                 "<response><href>/a/b/x.ics</href><propstat><prop><getetag>\"e1\"</getetag></prop>"
                 "<status>HTTP/1.1 200 OK</status></propstat></response></multistatus>",
                 1, "/a/b/x.ics", 200, "\"e1\"", "", "tok-1"},
        Readable{"OtherPrefixesAndRemoved",
                 "<D:multistatus xmlns:D=\"DAV:\"><D:response><D:href>/a/b/gone.ics</D:href>"
                 "<D:status>HTTP/1.1 404 Not Found</D:status></D:response><D:sync-token>t2</D:sync-token>"
                 "</D:multistatus>",
                 1, "/a/b/gone.ics", 404, "", "", "t2"},
        Readable{"CalendarDataWithEscapes",
                 "<d:multistatus xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:caldav\"><d:response>"
                 "<d:href>/c/1.ics</d:href><d:propstat><d:prop><d:getetag>\"9\"</d:getetag>"
                 "<c:calendar-data>BEGIN:VCALENDAR&#13;\nSUMMARY:A &amp; B &lt;x&gt;&#13;\nEND:VCALENDAR"
                 "</c:calendar-data></d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat>"
                 "</d:response></d:multistatus>",
                 1, "/c/1.ics", 200, "\"9\"", "BEGIN:VCALENDAR\r\nSUMMARY:A & B <x>\r\nEND:VCALENDAR", ""},
        Readable{"FoundAndMissingPropertiesKeepTheFound",
                 "<multistatus xmlns=\"DAV:\"><response><href>/c/2.ics</href>"
                 "<propstat><prop><getetag>\"2\"</getetag></prop><status>HTTP/1.1 200 OK</status></propstat>"
                 "<propstat><prop><resourcetype/></prop><status>HTTP/1.1 404 Not Found</status></propstat>"
                 "</response></multistatus>",
                 1, "/c/2.ics", 200, "\"2\"", "", ""},
        Readable{"CutShort",
                 "<multistatus xmlns=\"DAV:\"><response><href>/c/</href>"
                 "<status>HTTP/1.1 507 Insufficient Storage</status></response>"
                 "<sync-token>t3</sync-token></multistatus>",
                 1, "/c/", 507, "", "", "t3"},
        Readable{"ForeignNamespaceIgnored",
                 "<multistatus xmlns=\"DAV:\" xmlns:x=\"urn:x\"><x:response><href>/no</href></x:response>"
                 "<x:sync-token>fake</x:sync-token></multistatus>",
                 0, "", 0, "", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct Refused {
    const char* name;
    // A std::string rather than a pointer, because some bodies are built at run time and the row
    // has to own them.
    std::string body;
    const char* why;
};

class RefusedAnswer : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedAnswer, IsAnErrorSayingWhy) {
    try {
        read_dav_answer(QByteArray::fromStdString(GetParam().body));
        FAIL() << "accepted";
    } catch (const DavAnswerError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().why), std::string::npos) << e.what();
        // Each refusal must also give a position. Rows whose why is just "at line" therefore check
        // no particular reason.
        EXPECT_NE(std::string(e.what()).find("at line"), std::string::npos) << e.what();
    }
}

// Every response carries an href and the document is properly closed, so the count is the one
// thing left to refuse.
std::string many_responses(std::size_t count) {
    std::string body = "<multistatus xmlns=\"DAV:\">";
    for (std::size_t i = 0; i < count; ++i)
        body += "<response><href>/c/x</href></response>";
    return body + "</multistatus>";
}

// The second document type row never uses its entities, so the declaration alone must be enough
// for refusal. The two limit rows go over by exactly one, a single response or a single byte,
// which pins the limits from above.
INSTANTIATE_TEST_SUITE_P(
    Answers, RefusedAnswer,
    ::testing::Values(
        Refused{"ExternalEntity",
                "<?xml version='1.0'?><!DOCTYPE m [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                "<multistatus xmlns=\"DAV:\"><response><href>&x;</href></response></multistatus>",
                "document type"},
        Refused{"EntityExpansion",
                "<!DOCTYPE m [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]>"
                "<multistatus xmlns=\"DAV:\"/>",
                "document type"},
        Refused{"NotMultistatus", "<html><body>login</body></html>", "not a multi-status"},
        Refused{"Truncated", "<multistatus xmlns=\"DAV:\"><response><href>/c/1", "at line"},
        Refused{"Empty", "", "at line"},
        Refused{"ResponseWithoutHref", "<multistatus xmlns=\"DAV:\"><response/></multistatus>", "names no"},
        Refused{"ElementInsideHref",
                "<multistatus xmlns=\"DAV:\"><response><href><b>x</b></href></response></multistatus>",
                "at line"},
        Refused{"TooManyResponses", many_responses(kMaxResponses + 1), "more than 100,000"},
        Refused{"HugeResource",
                "<multistatus xmlns=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:caldav\"><response><href>/c/1"
                "</href><propstat><prop><c:calendar-data>" +
                    std::string(static_cast<std::size_t>(kMaxResourceBytes) + 1, 'x') +
                    "</c:calendar-data></prop></propstat></response></multistatus>",
                "larger than 4 MiB"}),
    [](const auto& info) { return std::string(info.param.name); });

// The code counts only after an HTTP version, so "200 OK" gives 0, and so does the two-digit 99.
// Spaces around the line are ignored.
TEST(StatusLine, GivesTheCodeOrNone) {
    EXPECT_EQ(status_of(u"HTTP/1.1 200 OK"), 200);
    EXPECT_EQ(status_of(u"  HTTP/1.0 404 Not Found "), 404);
    EXPECT_EQ(status_of(u"HTTP/1.1 99 Odd"), 0);
    EXPECT_EQ(status_of(u"200 OK"), 0);
    EXPECT_EQ(status_of(u""), 0);
}

}  // namespace
}  // namespace harnoly::net
