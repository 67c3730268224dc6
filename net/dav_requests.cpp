// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "net/dav_requests.hpp"

#include <QXmlStreamWriter>

#include <functional>

namespace harnoly::net {
namespace {

// Builds the XML bodies of the CalDAV client's queries. Each builder gives document() a function
// that writes the content, and document() puts the XML declaration, the namespaces and the root
// around it. getetag and calendar-data are requested under the same names and namespaces that
// read_propstat looks for in the answer, so the two sides must change together.
const QString kDav = QStringLiteral("DAV:");
const QString kCalDav = QStringLiteral("urn:ietf:params:xml:ns:caldav");

// A document whose root is `root` in `root_ns`, its content from `fill`.
QByteArray document(const QString& root_ns, const QString& root,
                    const std::function<void(QXmlStreamWriter&)>& fill) {
    QByteArray body;
    QXmlStreamWriter xml(&body);
    xml.writeStartDocument();
    // Namespaces written before the first element are declared on the root, so what fill writes
    // can share the prefixes d and c.
    xml.writeNamespace(kDav, QStringLiteral("d"));
    xml.writeNamespace(kCalDav, QStringLiteral("c"));
    xml.writeStartElement(root_ns, root);
    // fill must close the elements it opens, since the next writeEndElement is meant for the root.
    fill(xml);
    xml.writeEndElement();
    xml.writeEndDocument();
    return body;
}

void write_etag_prop(QXmlStreamWriter& xml) {
    xml.writeStartElement(kDav, QStringLiteral("prop"));
    xml.writeEmptyElement(kDav, QStringLiteral("getetag"));
    xml.writeEndElement();
}

}  // namespace

QByteArray sync_collection_body(const QString& token) {
    return document(kDav, QStringLiteral("sync-collection"), [&](QXmlStreamWriter& xml) {
        xml.writeTextElement(kDav, QStringLiteral("sync-token"), token);
        // Level 1 limits the report to the collection's direct members. The scope is stated here
        // because RFC 6578 wants the request's Depth header to be 0.
        xml.writeTextElement(kDav, QStringLiteral("sync-level"), QStringLiteral("1"));
        write_etag_prop(xml);
    });
}

QByteArray etag_propfind_body() {
    return document(kDav, QStringLiteral("propfind"), [](QXmlStreamWriter& xml) {
        xml.writeStartElement(kDav, QStringLiteral("prop"));
        xml.writeEmptyElement(kDav, QStringLiteral("getetag"));
        xml.writeEmptyElement(kDav, QStringLiteral("resourcetype"));
        xml.writeEndElement();
    });
}

QByteArray multiget_body(const QStringList& hrefs) {
    return document(kCalDav, QStringLiteral("calendar-multiget"), [&](QXmlStreamWriter& xml) {
        xml.writeStartElement(kDav, QStringLiteral("prop"));
        xml.writeEmptyElement(kDav, QStringLiteral("getetag"));
        xml.writeEmptyElement(kCalDav, QStringLiteral("calendar-data"));
        xml.writeEndElement();
        for (const QString& href : hrefs)
            xml.writeTextElement(kDav, QStringLiteral("href"), href);
    });
}

}  // namespace harnoly::net
