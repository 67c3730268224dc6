// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "net/caldav_account.hpp"

#include "core/sync/calendar_server.hpp"

#include <QHostAddress>

namespace harnoly::net {
namespace {

// Decides whether an address may serve as the shared calendar's collection and brings it into one
// form. checked_collection runs its tests in order, and the first that fails throws through
// refuse. Status 0 marks an error that no server answer caused.
[[noreturn]] void refuse(const QUrl& url, const char* why) {
    throw sync::ServerError(
        "the shared calendar's address " + url.toDisplayString().toStdString() + " cannot be used: " + why,
        0);
}

}  // namespace

bool is_loopback_host(const QString& host) {
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    // Text that is not an IP address gives a null QHostAddress, so a name other than localhost
    // counts as another machine without being looked up.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

QUrl checked_collection(const QUrl& url, PlainHttp plain_http) {
    if (!url.isValid() || url.host().isEmpty())
        refuse(url, "it is not a web address with a host");
    if (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))
        refuse(url, "only https:// (or http:// to this machine) is supported");
    if (!url.userInfo().isEmpty())
        refuse(url, "the user name and password go in their own fields, not in the address");
    if (url.scheme() == QLatin1String("http") && !is_loopback_host(url.host()) &&
        plain_http != PlainHttp::confirmed)
        refuse(url, "plain http:// to another machine sends the password readable; use https:// or confirm");
    QUrl checked = url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment);
    // /dav/office becomes /dav/office/; without the slash, resolving a.ics against it would give
    // /dav/a.ics.
    if (!checked.path().endsWith(u'/'))
        checked.setPath(checked.path() + u'/');
    return checked;
}

}  // namespace harnoly::net
