// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The bodies of the WebDAV and CalDAV reports the client sends. Every value
// is written by QXmlStreamWriter, so an href or token holding markup stays
// text.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace harnoly::net {

// RFC 6578 sync-collection from `token` (empty: the first sync), asking the
// ETags of what changed.
QByteArray sync_collection_body(const QString& token);

// PROPFIND of every resource's ETag and type.
QByteArray etag_propfind_body();

// RFC 4791 calendar-multiget of the named resources' ETags and texts.
QByteArray multiget_body(const QStringList& hrefs);

}  // namespace harnoly::net
