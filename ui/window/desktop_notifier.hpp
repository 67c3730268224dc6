// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Reminders as desktop notifications: the freedesktop notification service
// over D-Bus (org.freedesktop.Notifications Notify, with an "open" action),
// or, where no service answers, a message of a tray icon.
#pragma once

#include "ui/window/alert_notifier.hpp"

#include <QDBusConnection>
#include <QString>

#include <cstdint>
#include <deque>
#include <map>

class QSystemTrayIcon;

namespace harnoly::ui {

// The service's address.
inline constexpr const char* kNotificationsService = "org.freedesktop.Notifications";
inline constexpr const char* kNotificationsPath = "/org/freedesktop/Notifications";
inline constexpr const char* kNotificationsInterface = "org.freedesktop.Notifications";

// `text` for a notification body, which a service may read as markup.
QString notification_body(const QString& text);

class DesktopNotifier : public AlertNotifier {
    Q_OBJECT
public:
    // Over the session bus, or the bus a test gives.
    explicit DesktopNotifier(QObject* parent, const QDBusConnection& bus = QDBusConnection::sessionBus());

    void notify(const AlertNote& note) override;

private slots:
    void _on_action(uint id, const QString& action);
    void _on_closed(uint id, uint reason);

private:
    void _send(const AlertNote& note);
    void _remember(uint id, Date day);
    void _show_in_tray(const AlertNote& note);

    QDBusConnection _bus;
    // The days of the notes still shown, by the service's id; the oldest
    // forgotten beyond a bound, should a service never say they closed.
    std::map<uint, Date> _days;
    std::deque<uint> _order;
    QSystemTrayIcon* _tray = nullptr;
    Date _tray_day{};
};

}  // namespace harnoly::ui
