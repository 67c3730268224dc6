// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// One HTTP request and its whole answer, waited for in a local event loop
// (the sync runs off the window's thread). The answer's size is bounded,
// redirects are not followed (the password would go where the server says),
// and TLS errors end the request with their text.
#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QString>
#include <QUrl>

#include <chrono>
#include <utility>
#include <vector>

namespace harnoly::net {

inline constexpr qint64 kMaxAnswerBytes = 64 * 1024 * 1024;

struct HttpAnswer {
    int status = 0;
    QByteArray body;
    QByteArray etag;
    QByteArray location;
};

struct HttpRequest {
    QByteArray verb;
    QUrl url;
    QByteArray body;
    std::vector<std::pair<QByteArray, QByteArray>> headers;
};

class HttpExchange {
public:
    HttpExchange(QString user, QString password, std::chrono::milliseconds timeout);

    // Sends `request` and waits for its answer. Throws sync::ServerError
    // (status 0) when no answer came: unreachable, timed out, TLS refused,
    // or an answer over the size limit.
    HttpAnswer send(const HttpRequest& request);

private:
    QNetworkAccessManager manager_;
    QByteArray authorization_;
    std::chrono::milliseconds timeout_;
};

}  // namespace harnoly::net
