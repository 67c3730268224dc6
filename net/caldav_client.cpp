// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "net/caldav_client.hpp"

#include "net/dav_answer.hpp"
#include "net/dav_requests.hpp"

#include <algorithm>

namespace harnoly::net {
namespace {

using sync::ServerError;

// Turns calendar operations into WebDAV requests on one collection and the answers back into plain
// sync values. A query takes its body from dav_requests, sends it through http_, has the 207 body
// parsed by read_answer and keeps only entries whose href own_href accepts. Unwanted statuses
// become exceptions: ConditionFailed for a failed write condition, TokenRefused for a sync token
// the server will not take, ServerError for the rest. No sync state is kept between calls; tokens
// and ETags pass through arguments and results.
constexpr std::size_t kHrefsPerFetch = 100;
const std::pair<QByteArray, QByteArray> kXml{"Content-Type", "application/xml; charset=utf-8"};

std::string text(const QString& value) { return value.toStdString(); }

std::string describe(const HttpRequest& request, int status) {
    std::string what = request.verb.toStdString() + " " +
                       request.url.toDisplayString(QUrl::RemoveUserInfo).toStdString() +
                       ": the server answered " + std::to_string(status);
    if (status == 401)
        what += " (the user name or password was refused)";
    else if (status == 403)
        what += " (not allowed for this user)";
    else if (status == 404)
        what += " (no calendar at this address)";
    else if (status >= 300 && status < 400)
        what += " (moved; set the shared calendar's address to where it now is)";
    return what;
}

// A strong ETag as given; a weak one cannot guard a write, so it counts as none.
std::optional<std::string> strong_etag(const QByteArray& etag) {
    if (etag.isEmpty() || etag.startsWith("W/"))
        return std::nullopt;
    return etag.toStdString();
}

DavAnswer read_answer(const QByteArray& body) {
    try {
        return read_dav_answer(body);
    } catch (const DavAnswerError& e) {
        // Translated so that callers need not know DavAnswerError; 207 is the status the
        // unreadable body came with.
        throw ServerError(e.what(), 207);
    }
}

}  // namespace

CalDavClient::CalDavClient(const CalDavAccount& account, std::chrono::milliseconds timeout)
    : collection_(account.collection), http_(account.user, account.password, timeout) {}

HttpAnswer CalDavClient::send(HttpRequest request, std::initializer_list<int> expected) {
    HttpAnswer answer = http_.send(request);
    if (std::find(expected.begin(), expected.end(), answer.status) == expected.end()) {
        if (answer.status == 412)
            throw sync::ConditionFailed(describe(request, 412) + " (changed on the server meanwhile)", 412);
        throw ServerError(describe(request, answer.status), answer.status);
    }
    return answer;
}

std::optional<QString> CalDavClient::own_href(const QString& href) const {
    // The server may name a resource by full address or by bare path; resolved() handles both and
    // folds away ../ steps before the comparison.
    const QUrl resolved = collection_.resolved(QUrl(href));
    if (resolved.scheme() != collection_.scheme() || resolved.host() != collection_.host() ||
        resolved.port() != collection_.port())
        return std::nullopt;
    const QString path = resolved.path(QUrl::FullyEncoded);
    const QString base = collection_.path(QUrl::FullyEncoded);
    // With the base /dav/office/, /dav/office/a.ics passes, while /dav/office/ itself,
    // /dav/office2/a.ics and /dav/office/sub/a.ics give none. This relies on the base ending in a
    // slash, as checked_collection leaves it.
    if (path.size() <= base.size() || !path.startsWith(base) || path.endsWith(u'/'))
        return std::nullopt;
    if (path.mid(base.size()).contains(u'/'))
        return std::nullopt;
    return path;
}

QUrl CalDavClient::url_of(const std::string& href) const {
    QUrl url = collection_;
    // The href is already percent-encoded. TolerantMode keeps a %20 in it, where setPath's default
    // mode would turn it into %2520.
    url.setPath(QString::fromStdString(href), QUrl::TolerantMode);
    return url;
}

// A slash in the name is encoded too: a/b becomes a%2Fb and stays one segment directly inside the
// collection, as own_href demands.
std::string CalDavClient::href_for(const std::string& name) const {
    return text(collection_.path(QUrl::FullyEncoded)) +
           QUrl::toPercentEncoding(QString::fromStdString(name)).toStdString();
}

sync::Changes CalDavClient::changes_since(const std::string& token) {
    const HttpRequest request{
        "REPORT", collection_, sync_collection_body(QString::fromStdString(token)), {kXml, {"Depth", "0"}}};
    const HttpAnswer answer = http_.send(request);
    // A 403 can also mean missing rights, so it counts as a refused token only when the body names
    // the valid-sync-token precondition. This look at the body is why the request bypasses send().
    const bool refused_token = answer.status == 403 && answer.body.contains("valid-sync-token");
    if (refused_token || answer.status == 400 || answer.status == 405 || answer.status == 501)
        throw sync::TokenRefused(describe(request, answer.status) + " (sync token not accepted)",
                                 answer.status);
    if (answer.status != 207)
        throw ServerError(describe(request, answer.status), answer.status);
    const DavAnswer dav = read_answer(answer.body);
    sync::Changes changes;
    changes.token = text(dav.sync_token);
    for (const DavResponse& response : dav.responses) {
        const std::optional<QString> href = own_href(response.href);
        if (!href) {
            // RFC 6578 reports a cut-off answer as a 507 on the collection's own href, which
            // own_href turns away, so it has to be noticed before the entry is skipped.
            changes.truncated = changes.truncated || response.status == 507;
            continue;
        }
        if (response.status == 404)
            changes.removed.push_back(text(*href));
        else if (response.status == 200)
            changes.changed.push_back({text(*href), text(response.etag)});
    }
    return changes;
}

std::vector<sync::ResourceTag> CalDavClient::list() {
    const HttpAnswer answer =
        send({"PROPFIND", collection_, etag_propfind_body(), {kXml, {"Depth", "1"}}}, {207});
    std::vector<sync::ResourceTag> tags;
    for (const DavResponse& response : read_answer(answer.body).responses) {
        const std::optional<QString> href = own_href(response.href);
        if (href && response.status == 200)
            tags.push_back({text(*href), text(response.etag)});
    }
    return tags;
}

std::vector<sync::Resource> CalDavClient::fetch(const std::vector<std::string>& hrefs) {
    std::vector<sync::Resource> resources;
    // 250 hrefs go out as requests of 100, 100 and 50; an empty list sends nothing. An exception
    // in a later batch loses the resources already read.
    for (std::size_t first = 0; first < hrefs.size(); first += kHrefsPerFetch) {
        QStringList batch;
        for (std::size_t i = first; i < std::min(hrefs.size(), first + kHrefsPerFetch); ++i)
            batch << QString::fromStdString(hrefs[i]);
        const HttpAnswer answer =
            send({"REPORT", collection_, multiget_body(batch), {kXml, {"Depth", "1"}}}, {207});
        for (const DavResponse& response : read_answer(answer.body).responses) {
            const std::optional<QString> href = own_href(response.href);
            // Entries without data are left out, so the result can be shorter than hrefs and must
            // be matched by href, not by position.
            if (href && response.status == 200 && !response.calendar_data.isEmpty())
                resources.push_back({text(*href), text(response.etag), response.calendar_data.toStdString()});
        }
    }
    return resources;
}

std::optional<std::string> CalDavClient::put(const std::string& href, const std::string& ics,
                                             const sync::WriteCondition& condition) {
    HttpRequest request{"PUT",
                        url_of(href),
                        QByteArray::fromStdString(ics),
                        {{"Content-Type", "text/calendar; charset=utf-8"}}};
    // An empty ETag means create: the server must answer 412 if something already stands at that
    // href. Otherwise If-Match lets the write through only while the server still holds the
    // version the caller knows. Either 412 reaches the caller as ConditionFailed.
    if (condition.etag.empty())
        request.headers.emplace_back("If-None-Match", "*");
    else
        request.headers.emplace_back("If-Match", QByteArray::fromStdString(condition.etag));
    return strong_etag(send(std::move(request), {200, 201, 204}).etag);
}

void CalDavClient::remove(const std::string& href, const std::string& etag) {
    // 404 counts as success because the resource is already gone.
    send({"DELETE", url_of(href), {}, {{"If-Match", QByteArray::fromStdString(etag)}}}, {200, 204, 404});
}

}  // namespace harnoly::net
