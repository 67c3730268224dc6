// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "cli/sync_command.hpp"

#include "core/records/database.hpp"
#include "core/sync/records_calendar.hpp"
#include "core/sync/sync_account.hpp"
#include "net/caldav_account.hpp"
#include "net/password_keyring.hpp"
#include "net/public_publish.hpp"
#include "net/records_sync.hpp"

#include <QCoreApplication>

#include <filesystem>
#include <ostream>
#include <stdexcept>

namespace harnoly::cli {
namespace {

// The network and the keyring need an application object. A plain one: a
// GUI one would also speak on standard error (about XDG_RUNTIME_DIR where no
// desktop session runs), and a failed sync says one line. One made earlier
// (a test's, or another command's in the same process) is used as it is.
void ensure_application() {
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "harnoly-cli";
    static char* argv[] = {name, nullptr};
    // Never deleted: destroyed at exit it would outlive parts of Qt it uses.
    static QCoreApplication* const app = new QCoreApplication(argc, argv);
    (void)app;
}

QUrl url_of(const std::string& text) { return QUrl(QString::fromStdString(text), QUrl::StrictMode); }

bool needs_confirmation(const QUrl& url) {
    return url.scheme() == QLatin1String("http") && !net::is_loopback_host(url.host());
}

// The address as the sync will use it; `why` prefixes the refusal.
QUrl checked(const std::string& url, bool plain_http_confirmed, const std::string& why) {
    try {
        return net::checked_collection(
            url_of(url), plain_http_confirmed ? net::PlainHttp::confirmed : net::PlainHttp::refuse);
    } catch (const sync::ServerError& e) {
        throw std::runtime_error(why + one_line(e.what()));
    }
}

// HARNOLY_CALDAV_PASSWORD first, so a script or a machine without a desktop
// session needs no keyring; otherwise the password the window kept there.
QString password_for(const QUrl& collection, const QString& user) {
    if (const std::optional<QString> password = net::password_from_environment())
        return *password;
    const net::KeyringAnswer answer = net::read_password(net::keyring_key(collection, user));
    if (answer.password)
        return *answer.password;
    // The user name comes from the records file: one line whatever it holds.
    throw std::runtime_error(one_line(
        "sync: no password for " + user.toStdString() + " at " + collection.toDisplayString().toStdString() +
        ": HARNOLY_CALDAV_PASSWORD is not set and " + answer.error.toStdString()));
}

// --url makes the records file when there is none yet: a new machine joins
// the shared calendar. Without it a missing file is a mistake.
void open_for_sync(const Request& request) {
    std::error_code ec;
    if (request.url && !std::filesystem::exists(locate_records(request.db_file), ec)) {
        database::init_db();
        return;
    }
    open_records(request.db_file, "sync");
}

sync::SyncAccount account_to_use(const Request& request) {
    sync::SyncAccount account = sync::load_account();
    if (request.url) {
        account.url = checked(*request.url, request.allow_plain_http, "--url: ")
                          .toString(QUrl::FullyEncoded)
                          .toStdString();
        account.user = *request.user;
        account.plain_http_confirmed = request.allow_plain_http && needs_confirmation(url_of(account.url));
        sync::save_account(account);
    }
    if (account.url.empty() && account.public_url.empty()) {
        throw std::runtime_error(one_line("sync: no shared calendar is set for " +
                                          database::db_path().string() + " (give --url URL --user NAME)"));
    }
    return account;
}

// `refused_token`: the sync had a token from the last one and the server no
// longer took it (a first sync compares everything anyway).
void print_report(const sync::SyncReport& report, bool refused_token, int waiting, std::ostream& out) {
    out << "sent " << report.sent << ", removed there " << report.removed_there << ", received "
        << report.received << ", removed here " << report.removed_here << ", conflicts "
        << report.conflicts.size() << ", waiting " << waiting << '\n';
    if (refused_token)
        out << "compared\tthe server did not take the last sync token: every event was compared\n";
    for (const std::string& conflict : report.conflicts)
        out << "conflict\t" << one_line(conflict) << '\n';
    for (const std::string& skipped : report.skipped)
        out << "skipped\t" << one_line(skipped) << '\n';
}

void print_published(const sync::PublishReport& report, std::ostream& out) {
    out << "published " << report.published << ", withdrawn " << report.withdrawn << ", put back "
        << report.restored << '\n';
    for (const std::string& skipped : report.skipped)
        out << "not published\t" << one_line(skipped) << '\n';
}

// Runs `step`, a server's refusal becoming the one line a failed sync prints.
template <typename Step>
auto server_step(Step step) {
    try {
        return step();
    } catch (const sync::ServerError& e) {
        const std::string what = one_line(e.what());
        throw std::runtime_error(what.starts_with("sync: ") ? what : "sync: " + what);
    }
}

}  // namespace

Request parse_sync(const std::vector<std::string>& operands, const Flags& flags) {
    if (!operands.empty())
        throw UsageError("sync takes no arguments, got " + std::to_string(operands.size()));
    if (flags.url.has_value() != flags.user.has_value())
        throw UsageError("sync: --url and --user go together");
    if (flags.allow_plain_http && !flags.url)
        throw UsageError("sync: --allow-plain-http confirms the --url given with it");
    Request request;
    if (flags.url) {
        if (flags.user->empty())
            throw UsageError("sync: --user: empty user name");
        try {
            checked(*flags.url, flags.allow_plain_http, "");
        } catch (const std::runtime_error& e) {
            throw UsageError(std::string("sync: --url: ") + e.what() +
                             (needs_confirmation(url_of(*flags.url)) ? " (--allow-plain-http)" : ""));
        }
        request.url = flags.url;
        request.user = flags.user;
        request.allow_plain_http = flags.allow_plain_http;
    }
    return request;
}

void run_sync(const Request& request, std::ostream& out) {
    ensure_application();
    open_for_sync(request);
    const sync::SyncAccount account = account_to_use(request);
    const QString user = QString::fromStdString(account.user);
    // The window keeps the password under the shared collection, or under the
    // public one when the file only publishes.
    const QUrl key_url = checked(account.url.empty() ? account.public_url : account.url,
                                 account.plain_http_confirmed, "sync: ");
    const QString password = password_for(key_url, user);
    if (!account.url.empty()) {
        const net::CalDavAccount caldav{checked(account.url, account.plain_http_confirmed, "sync: "), user,
                                        password};
        const bool had_token = !sync::RecordsCalendar().sync_token().empty();
        const sync::SyncReport report = server_step([&] { return net::sync_records(caldav); });
        print_report(report, had_token && report.full_compare, sync::pending_count(), out);
    }
    if (!account.public_url.empty()) {
        const net::CalDavAccount audience{checked(account.public_url, account.plain_http_confirmed, "sync: "),
                                          user, password};
        print_published(
            server_step([&] { return net::publish_records(audience, account.public_church_year); }), out);
    }
}

}  // namespace harnoly::cli
