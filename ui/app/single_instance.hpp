// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// One window per records file: the first program started on a file listens
// on a local socket named from that file and the user; a later start on the
// same file asks it to raise its window and ends, so two windows never write
// the same file.
#pragma once

#include <QObject>
#include <QString>

#include <filesystem>

class QLocalServer;

namespace harnoly::ui {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // The socket name for `records`: a hash of its canonical path and the
    // user's name, so other files and other users never share it.
    static QString server_name(const std::filesystem::path& records);

    explicit SingleInstance(QString name, QObject* parent = nullptr);

    // True when a program already listening on the name acknowledged the
    // request to raise its window: this one should end. Otherwise this one
    // listens from now on (a socket left by a program that crashed is
    // removed first); a socket that cannot be made is no reason not to start.
    bool hand_over_to_running();

signals:
    // A later start asked for the window.
    void raise_requested();

private:
    bool _ask_running() const;
    void _answer();

    QString _name;
    QLocalServer* _server = nullptr;
};

}  // namespace harnoly::ui
