// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/app/single_instance.hpp"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>

#include <system_error>
#include <utility>

#include <unistd.h>

namespace harnoly::ui {
namespace {

// Lets a starting program find one already listening on the same name. The starter sends one line
// and waits for one back, and only the exact acknowledgement counts as handed over. Otherwise it
// tries to become the listener itself and answers later starts from its event loop, emitting the
// raise signal before it replies.
constexpr QByteArrayView kRaise = "raise\n";
constexpr QByteArrayView kDone = "raised\n";
// Long enough for a busy first program to answer, short enough that a start
// is not held up noticeably by one that hangs.
constexpr int kAnswerMs = 3000;

}  // namespace

QString SingleInstance::server_name(const std::filesystem::path& records) {
    std::error_code ec;
    // Resolves links in the part of the path that exists, so the file itself need not be there
    // yet.
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(records, ec);
    const std::string path = (ec ? records.lexically_normal() : canonical).string();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArray::number(static_cast<qulonglong>(getuid())));
    // The zero byte keeps the number and the path apart: without it, 10 with "0/x" and 100 with
    // "/x" would hash the same bytes.
    hash.addData(QByteArrayView("\0", 1));
    hash.addData(QByteArrayView(path.data(), static_cast<qsizetype>(path.size())));
    // Keeps 32 of the 64 hex digits, for a shorter socket name.
    return QStringLiteral("harnoly-") + QString::fromLatin1(hash.result().toHex().left(32));
}

SingleInstance::SingleInstance(QString name, QObject* parent) : QObject(parent), _name(std::move(name)) {}

bool SingleInstance::_ask_running() const {
    QLocalSocket socket;
    socket.connectToServer(_name);
    if (!socket.waitForConnected(kAnswerMs))
        return false;
    socket.write(kRaise.data(), kRaise.size());
    if (!socket.waitForBytesWritten(kAnswerMs))
        return false;
    QByteArray answer;
    // The answer may come in pieces, and the time limit applies to each wait, not to the whole
    // loop.
    while (answer.size() < kDone.size() && socket.waitForReadyRead(kAnswerMs))
        answer += socket.readAll();
    return answer == kDone;
}

bool SingleInstance::hand_over_to_running() {
    if (_ask_running())
        return true;
    _server = new QLocalServer(this);
    _server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!_server->listen(_name)) {
        // Taken: by a program started just now, or left by one that crashed.
        if (_ask_running())
            return true;
        // Must stay behind the second unanswered request: removing the name of a running listener
        // would hide it from later starts.
        QLocalServer::removeServer(_name);
        if (!_server->listen(_name))
            return false;
    }
    connect(_server, &QLocalServer::newConnection, this, &SingleInstance::_answer);
    return false;
}

void SingleInstance::_answer() {
    while (QLocalSocket* socket = _server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // A partial line stays buffered until more bytes arrive and this runs again.
            if (!socket->canReadLine())
                return;
            if (socket->readLine() != kRaise.toByteArray()) {
                socket->disconnectFromServer();
                return;
            }
            emit raise_requested();
            socket->write(kDone.data(), kDone.size());
            socket->flush();
            socket->disconnectFromServer();
        });
    }
}

}  // namespace harnoly::ui
