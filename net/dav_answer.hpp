// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// A WebDAV multi-status answer (RFC 4918, with the sync token of RFC 6578
// and CalDAV's calendar-data) read into plain values. The answer comes from
// a server and is untrusted: no DTD is accepted (so no entity is ever
// expanded or fetched), and the count of responses and the size of each
// resource's text are bounded.
#pragma once

#include <QByteArray>
#include <QString>

#include <stdexcept>
#include <vector>

namespace harnoly::net {

struct DavResponse {
    QString href;    // as the server wrote it
    int status = 0;  // the response's own status, or its found properties'
    QString etag;    // empty when none was given
    QByteArray calendar_data;
};

struct DavAnswer {
    std::vector<DavResponse> responses;
    QString sync_token;
};

// Limits on what one answer may hold.
inline constexpr std::size_t kMaxResponses = 100'000;
inline constexpr qsizetype kMaxResourceBytes = 4 * 1024 * 1024;

class DavAnswerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads `body`; throws DavAnswerError saying what and at which line when it
// is not a multi-status answer within the limits.
DavAnswer read_dav_answer(const QByteArray& body);

// The status code of an HTTP status line ("HTTP/1.1 404 Not Found"), 0
// when it is not one.
int status_of(QStringView status_line);

}  // namespace harnoly::net
