// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "net/http_exchange.hpp"

#include "core/sync/calendar_server.hpp"

#include <QEventLoop>
#include <QNetworkReply>
#include <QSslError>

#include <memory>

namespace harnoly::net {
namespace {

// Turns one request into a blocking call on Qt's asynchronous network classes. network_request
// sets the policies and headers, with the request's own headers last so that they replace a
// default of the same name. HttpExchange::send then runs a local event loop until the reply
// finishes, while the connected lambdas fill its local variables. An HTTP error status is returned
// as an ordinary answer for the caller to judge.
QNetworkRequest network_request(const HttpRequest& request, const QByteArray& authorization,
                                std::chrono::milliseconds timeout) {
    QNetworkRequest out(request.url);
    out.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    out.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    out.setTransferTimeout(static_cast<int>(timeout.count()));
    out.setRawHeader("Authorization", authorization);
    out.setRawHeader("User-Agent", "Harnoly");
    for (const auto& [name, value] : request.headers)
        out.setRawHeader(name, value);
    return out;
}

std::string where(const QUrl& url) { return url.toDisplayString(QUrl::RemoveUserInfo).toStdString(); }

}  // namespace

// The header is built once and goes out with each request, without waiting for a 401 challenge.
HttpExchange::HttpExchange(QString user, QString password, std::chrono::milliseconds timeout)
    : authorization_("Basic " + (user + u':' + password).toUtf8().toBase64()), timeout_(timeout) {}

HttpAnswer HttpExchange::send(const HttpRequest& request) {
    std::unique_ptr<QNetworkReply> reply(manager_.sendCustomRequest(
        network_request(request, authorization_, timeout_), request.verb, request.body));
    HttpAnswer answer;
    bool too_large = false;
    QStringList tls_errors;
    QObject::connect(reply.get(), &QNetworkReply::readyRead, [&] {
        answer.body += reply->readAll();
        if (answer.body.size() > kMaxAnswerBytes) {
            too_large = true;
            // abort() makes the reply emit finished, which ends the loop below.
            reply->abort();
        }
    });
    // Nothing here ignores the errors, so Qt ends the connection; their texts are kept for the
    // message below.
    QObject::connect(reply.get(), &QNetworkReply::sslErrors, [&](const QList<QSslError>& errors) {
        for (const QSslError& error : errors)
            tls_errors << error.errorString();
    });
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // For a reply that has already finished, quit() would come before exec() and the loop would
    // wait forever.
    if (!reply->isFinished())
        loop.exec();
    // Tested before the status, because an aborted reply may already carry a valid one and its
    // cut-off body would pass for an answer.
    if (too_large)
        throw sync::ServerError(request.verb.toStdString() + " " + where(request.url) +
                                    ": the server's answer is larger than 64 MiB",
                                0);
    answer.body += reply->readAll();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        QString why = tls_errors.isEmpty() ? reply->errorString()
                                           : QStringLiteral("TLS: ") + tls_errors.join(QStringLiteral("; "));
        // An expired transfer timeout appears as a cancelled operation. The abort for size does
        // too, but has already thrown above. A timeout of 1500 ms reads as 1.5 s.
        if (reply->error() == QNetworkReply::OperationCanceledError)
            why = QStringLiteral("no answer within %1 s").arg(static_cast<double>(timeout_.count()) / 1000.0);
        throw sync::ServerError(
            "cannot reach the shared calendar at " + where(request.url) + ": " + why.toStdString(), 0);
    }
    answer.status = status.toInt();
    answer.etag = reply->rawHeader("ETag");
    answer.location = reply->rawHeader("Location");
    return answer;
}

}  // namespace harnoly::net
