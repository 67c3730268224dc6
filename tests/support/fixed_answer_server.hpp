// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// An HTTP server on 127.0.0.1 that answers every request with the same
// status and body, for answers a real server would not give: hrefs outside
// the collection, redirects, a report it does not know.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

namespace harnoly::test_support {

class FixedAnswerServer {
public:
    FixedAnswerServer(QByteArray status_line, QByteArray body, QByteArray extra_headers = {})
        : answer_("HTTP/1.1 " + status_line +
                  "\r\nContent-Type: application/xml\r\nContent-Length: " + QByteArray::number(body.size()) +
                  "\r\nConnection: close\r\n" + extra_headers + "\r\n" + body) {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = server_.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                requests_ += socket->readAll();
                if (requests_.contains("\r\n\r\n") && !answered_) {
                    answered_ = true;
                    socket->write(answer_);
                    socket->disconnectFromHost();
                }
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        });
    }

    QString collection_url() const {
        return QStringLiteral("http://127.0.0.1:%1/office/cal/").arg(server_.serverPort());
    }
    // What the client sent (request lines and headers, bodies as far as read).
    const QByteArray& requests() const { return requests_; }

private:
    QTcpServer server_;
    QByteArray answer_;
    QByteArray requests_;
    bool answered_ = false;
};

}  // namespace harnoly::test_support
