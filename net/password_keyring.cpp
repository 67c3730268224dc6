// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "net/password_keyring.hpp"

#include <qt6keychain/keychain.h>

#include <QEventLoop>
#include <QTimer>

namespace harnoly::net {
namespace {

const QString kService = QStringLiteral("Harnoly shared calendar");

// A keyring that never answers must not hold its caller: the window's sync
// (and so the window's close) waits on it.
constexpr int kKeyringTimeoutMs = 15'000;

// Runs a keyring job to its end; its error text, empty on success. A job
// that ends within start() is not waited for.
QString run(QKeychain::Job& job) {
    job.setAutoDelete(false);
    QEventLoop loop;
    bool answered = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        answered = true;
        loop.quit();
    });
    QTimer::singleShot(kKeyringTimeoutMs, &loop, &QEventLoop::quit);
    job.start();
    if (!answered)
        loop.exec();
    if (!answered)
        return QStringLiteral("the desktop's keyring did not answer within %1 s")
            .arg(kKeyringTimeoutMs / 1000);
    if (job.error() == QKeychain::NoError)
        return {};
    if (job.error() == QKeychain::EntryNotFound)
        return QStringLiteral("no password is kept for this account");
    return QStringLiteral("the desktop's keyring did not answer (%1)").arg(job.errorString());
}

}  // namespace

QString keyring_key(const QUrl& collection, const QString& user) {
    return user + u'@' + collection.toString(QUrl::RemoveUserInfo);
}

KeyringAnswer read_password(const QString& key) {
    QKeychain::ReadPasswordJob job(kService);
    job.setKey(key);
    KeyringAnswer answer;
    answer.error = run(job);
    if (answer.error.isEmpty())
        answer.password = job.textData();
    return answer;
}

QString store_password(const QString& key, const QString& password) {
    QKeychain::WritePasswordJob job(kService);
    job.setKey(key);
    job.setTextData(password);
    return run(job);
}

std::optional<QString> password_from_environment() {
    const QString value = qEnvironmentVariable("HARNOLY_CALDAV_PASSWORD");
    return value.isEmpty() ? std::nullopt : std::optional(value);
}

}  // namespace harnoly::net
