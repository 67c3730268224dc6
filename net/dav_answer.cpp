// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "net/dav_answer.hpp"

#include <QXmlStreamReader>

namespace harnoly::net {
namespace {

// Parses a multi-status body in one forward pass over a QXmlStreamReader. read_dav_answer finds
// the root and hands the reader down through read_multistatus, read_response and read_propstat,
// each consuming its own element before returning. Unknown elements are skipped. Malformed XML
// stops the nested loops, and read_dav_answer reports the error the reader has stored, unless fail
// has thrown first.
constexpr QStringView kDav = u"DAV:";
constexpr QStringView kCalDav = u"urn:ietf:params:xml:ns:caldav";

bool is(const QXmlStreamReader& xml, QStringView ns, QStringView name) {
    return xml.namespaceUri() == ns && xml.name() == name;
}

[[noreturn]] void fail(const QXmlStreamReader& xml, const QString& why) {
    throw DavAnswerError("the server's answer is not usable at line " + std::to_string(xml.lineNumber()) +
                         ": " + why.toStdString());
}

// The text of the element just opened; no element may stand inside it.
QString text_of(QXmlStreamReader& xml) {
    return xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
}

// One <propstat>: its properties are kept only when its status says found.
void read_propstat(QXmlStreamReader& xml, DavResponse& response) {
    // Held in locals because the status normally follows the properties, so whether to keep them
    // is known only at the end of the element.
    QString etag;
    QByteArray data;
    int status = 0;
    while (xml.readNextStartElement()) {
        if (is(xml, kDav, u"status")) {
            status = status_of(text_of(xml));
        } else if (is(xml, kDav, u"prop")) {
            while (xml.readNextStartElement()) {
                if (is(xml, kDav, u"getetag")) {
                    etag = text_of(xml).trimmed();
                } else if (is(xml, kCalDav, u"calendar-data")) {
                    data = text_of(xml).toUtf8();
                    // Counted in UTF-8 bytes once the text has been read; exactly 4 MiB still
                    // passes.
                    if (data.size() > kMaxResourceBytes)
                        fail(xml, QStringLiteral("a resource is larger than 4 MiB"));
                } else {
                    xml.skipCurrentElement();
                }
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    // A server groups properties by status. With the ETag under 200 and calendar-data under 404,
    // the response ends as 200 with the ETag, whichever group comes first: 200 overwrites, while
    // another status is stored only when none is set yet.
    if (status == 200) {
        response.etag = etag;
        response.calendar_data = data;
        response.status = 200;
    } else if (response.status == 0) {
        response.status = status;
    }
}

DavResponse read_response(QXmlStreamReader& xml) {
    DavResponse response;
    while (xml.readNextStartElement()) {
        if (is(xml, kDav, u"href"))
            response.href = text_of(xml).trimmed();
        else if (is(xml, kDav, u"status"))
            response.status = status_of(text_of(xml));
        else if (is(xml, kDav, u"propstat"))
            read_propstat(xml, response);
        else
            xml.skipCurrentElement();
    }
    if (response.href.isEmpty())
        fail(xml, QStringLiteral("a response names no resource"));
    return response;
}

void read_multistatus(QXmlStreamReader& xml, DavAnswer& answer) {
    while (xml.readNextStartElement()) {
        if (is(xml, kDav, u"response")) {
            // Tested before the push, so 100,000 responses are accepted and the next one fails.
            if (answer.responses.size() == kMaxResponses)
                fail(xml, QStringLiteral("more than 100,000 resources in one answer"));
            answer.responses.push_back(read_response(xml));
        } else if (is(xml, kDav, u"sync-token")) {
            answer.sync_token = text_of(xml).trimmed();
        } else {
            xml.skipCurrentElement();
        }
    }
}

}  // namespace

// "HTTP/1.1 404 Not Found" splits into four parts and the second gives 404; 99 or 600 gives 0.
// Since 0 is also the initial DavResponse::status, an unreadable line counts as no status.
int status_of(QStringView status_line) {
    const auto parts = status_line.trimmed().split(u' ', Qt::SkipEmptyParts);
    if (parts.size() < 2 || !parts[0].startsWith(u"HTTP/"))
        return 0;
    bool ok = false;
    const int code = parts[1].toInt(&ok);
    return ok && code >= 100 && code <= 599 ? code : 0;
}

DavAnswer read_dav_answer(const QByteArray& body) {
    QXmlStreamReader xml(body);
    DavAnswer answer;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        // The reader reports the DTD before the root element, so this throws before element text
        // could use an entity declared there.
        if (token == QXmlStreamReader::DTD)
            fail(xml, QStringLiteral("it declares a document type, which is not accepted"));
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (!is(xml, kDav, u"multistatus"))
            fail(xml, QStringLiteral("it is not a multi-status answer"));
        read_multistatus(xml, answer);
    }
    // atEnd() is also true after an error, so leaving the loop does not prove the document was
    // whole; an empty body is caught here too.
    if (xml.hasError())
        fail(xml, xml.errorString());
    return answer;
}

}  // namespace harnoly::net
