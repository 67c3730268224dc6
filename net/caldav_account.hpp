// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Where the shared calendar is and who signs in. The password is held here
// only for the requests; it is never written to settings or logs.
#pragma once

#include <QString>
#include <QUrl>

namespace harnoly::net {

struct CalDavAccount {
    QUrl collection;  // the calendar collection, e.g. https://host/dav/office/
    QString user;
    QString password;
};

// Whether plain http may be used to a host that is not this machine: only
// when the user has confirmed it, since the password would travel readable.
enum class PlainHttp { refuse, confirmed };

// The collection's URL with a closing slash, so resource names resolve
// inside it. Throws sync::ServerError (status 0) saying why the URL cannot
// be used: not http or https, no host, user details in it, or plain http to
// another machine without confirmation.
QUrl checked_collection(const QUrl& url, PlainHttp plain_http);

// True for 127.0.0.0/8, ::1 and "localhost".
bool is_loopback_host(const QString& host);

}  // namespace harnoly::net
