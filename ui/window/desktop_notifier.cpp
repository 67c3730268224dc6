// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/window/desktop_notifier.hpp"

#include "text/lang.hpp"

#include <QApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QVariantMap>
#include <QtDebug>

using namespace Qt::StringLiterals;

namespace harnoly::ui {
namespace {

// The most ids _order holds once _remember has run: the 257th pushes out the first, and a click on
// that oldest notification then opens nothing.
constexpr std::size_t kMaxRemembered = 256;
// The installed icon and desktop file (packaging/) name the program to the service.
const QString kDesktopEntry = u"com.veskara.harnoly"_s;
const QString kOpenAction = u"default"_s;

}  // namespace

QString notification_body(const QString& text) { return text.toHtmlEscaped(); }

DesktopNotifier::DesktopNotifier(QObject* parent, const QDBusConnection& bus)
    : AlertNotifier(parent), _bus(bus) {
    if (!_bus.isConnected())
        return;
    const QString service = QString::fromLatin1(kNotificationsService);
    const QString path = QString::fromLatin1(kNotificationsPath);
    const QString interface = QString::fromLatin1(kNotificationsInterface);
    // SLOT matches the slots by name and argument types at run time, so renaming one or changing
    // its parameters breaks the connection without a compile error.
    _bus.connect(service, path, interface, u"ActionInvoked"_s, this, SLOT(_on_action(uint, QString)));
    _bus.connect(service, path, interface, u"NotificationClosed"_s, this, SLOT(_on_closed(uint, uint)));
}

void DesktopNotifier::notify(const AlertNote& note) {
    // Only the connection is checked here; a missing service shows up later as an error reply in
    // _send, which then falls back to the tray.
    if (_bus.isConnected())
        _send(note);
    else
        _show_in_tray(note);
}

void DesktopNotifier::_send(const AlertNote& note) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QString::fromLatin1(kNotificationsService), QString::fromLatin1(kNotificationsPath),
        QString::fromLatin1(kNotificationsInterface), u"Notify"_s);
    const QString open = lang::t(u"alert_open"_s);
    // The order and the C++ types make up the D-Bus signature, hence 0u and not 0: it says that no
    // earlier notification is replaced. The -1 leaves the timeout to the service.
    call << lang::app_title().trimmed() << 0u << kDesktopEntry << note.title << notification_body(note.body)
         << QStringList{kOpenAction, open} << QVariantMap{{u"desktop-entry"_s, kDesktopEntry}} << -1;
    // The reply arrives through the event loop after _send has returned, so the note is captured
    // by copy. The watcher is a child of the notifier, so destroying the notifier also drops the
    // pending answer.
    auto* watcher = new QDBusPendingCallWatcher(_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, note](QDBusPendingCallWatcher* done) {
        const QDBusPendingReply<uint> reply = *done;
        done->deleteLater();
        if (reply.isError()) {
            qWarning("Harnoly: the notification service did not answer (%s); the tray shows the alert",
                     qUtf8Printable(reply.error().message()));
            _show_in_tray(note);
            return;
        }
        _remember(reply.value(), note.day);
    });
}

void DesktopNotifier::_remember(uint id, Date day) {
    // An id already known only gets its day replaced, so that it is not queued in _order a second
    // time.
    if (_days.emplace(id, day).second)
        _order.push_back(id);
    else
        _days[id] = day;
    while (_order.size() > kMaxRemembered) {
        _days.erase(_order.front());
        _order.pop_front();
    }
}

void DesktopNotifier::_on_action(uint id, const QString& action) {
    const auto found = _days.find(id);
    if (found == _days.end() || action != kOpenAction)
        return;
    emit opened(found->second);
}

// The id stays in _order until _remember trims it there; erasing a key already gone from the map
// does nothing.
void DesktopNotifier::_on_closed(uint id, uint /*reason*/) { _days.erase(id); }

void DesktopNotifier::_show_in_tray(const AlertNote& note) {
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        qWarning("Harnoly: neither a notification service nor a tray shows the alert '%s'",
                 qUtf8Printable(note.title));
        return;
    }
    if (_tray == nullptr) {
        QIcon icon = QApplication::windowIcon();
        if (icon.isNull())
            icon = QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation);
        _tray = new QSystemTrayIcon(icon, this);
        _tray->setObjectName(u"alert_tray"_s);
        connect(_tray, &QSystemTrayIcon::messageClicked, this, [this] { emit opened(_tray_day); });
    }
    _tray->show();
    // messageClicked does not tell which message was clicked, so the handler reads the day of the
    // latest alert from here.
    _tray_day = note.day;
    _tray->showMessage(note.title, note.body);
}

}  // namespace harnoly::ui
