// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/dialogs/shared_calendar_page.hpp"

#include "net/caldav_account.hpp"
#include "net/password_keyring.hpp"
#include "text/lang.hpp"
#include "text/qt_text.hpp"
#include "ui/parts/ask.hpp"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QUrl>
#include <QVBoxLayout>

#include <initializer_list>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace harnoly::ui {
namespace {

// Shows the stored sync account in editable fields and turns what was typed back into an account.
// The constructor builds the fields, then fills them from the loaded account or disables them when
// loading throws. checked_account passes both addresses through _checked_address, which may ask
// the user, and writes nothing. keep_password and save store what the caller hands them. _loaded
// holds the account last read or saved, and _usable decides whether save may replace it.
constexpr int kMaxAddress = 2000;
constexpr int kMaxUser = 200;
constexpr int kMaxPassword = 1000;

QLineEdit* field(const QString& name, const QString& label_key, QVBoxLayout* layout, QWidget* parent) {
    auto* label = new QLabel(lang::t(label_key), parent);
    label->setObjectName(name + u"_lbl"_s);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    layout->addWidget(label);
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    layout->addWidget(edit);
    return edit;
}

}  // namespace

// With both addresses filled in, one password is kept, under the shared address and the user.
QString password_key(const sync::SyncAccount& account) {
    const std::string& url = account.url.empty() ? account.public_url : account.url;
    return net::keyring_key(QUrl(qt_text(url)), qt_text(account.user));
}

// _build has to run before the load is judged, since both outcomes touch the fields. The password
// field stays blank even when an account was loaded.
SharedCalendarPage::SharedCalendarPage(QWidget* parent) : QWidget(parent), _store(net::store_password) {
    setObjectName(u"sync_page"_s);
    auto* layout = new QVBoxLayout(this);
    _build(layout);
    QString unreadable;
    try {
        _loaded = sync::load_account();
    } catch (const std::exception& e) {
        unreadable = QString::fromUtf8(e.what());
    }
    _usable = unreadable.isEmpty();
    if (!_usable) {
        // Blank fields must never be saved over an account that could not be read.
        auto* why = new QLabel(lang::t(u"settings_refused"_s, {{u"cause"_s, unreadable}}), this);
        why->setObjectName(u"sync_page_error"_s);
        why->setTextFormat(Qt::PlainText);
        why->setWordWrap(true);
        layout->insertWidget(0, why);
        for (QWidget* part :
             std::initializer_list<QWidget*>{_url, _user, _password, _public_url, _church_year})
            part->setEnabled(false);
        return;
    }
    _url->setText(qt_text(_loaded.url));
    _user->setText(qt_text(_loaded.user));
    _public_url->setText(qt_text(_loaded.public_url));
    _church_year->setChecked(_loaded.public_church_year);
}

void SharedCalendarPage::_build(QVBoxLayout* layout) {
    _url = field(u"sync_url"_s, u"sync_url"_s, layout, this);
    _url->setMaxLength(kMaxAddress);
    _url->setPlaceholderText(u"https://dav.example.org/office/calendar/"_s);
    _user = field(u"sync_user"_s, u"sync_user"_s, layout, this);
    _user->setMaxLength(kMaxUser);
    _password = field(u"sync_password"_s, u"sync_password"_s, layout, this);
    _password->setMaxLength(kMaxPassword);
    _password->setEchoMode(QLineEdit::Password);
    _public_url = field(u"sync_public_url"_s, u"sync_public_url"_s, layout, this);
    _public_url->setMaxLength(kMaxAddress);
    _church_year = new QCheckBox(lang::t(u"sync_public_church_year"_s), this);
    _church_year->setObjectName(u"sync_public_church_year"_s);
    layout->addWidget(_church_year);
    layout->addStretch();
}

// Blank text gives an empty string, a valid answer meaning no address, while nullopt makes
// checked_account give up.
std::optional<QString> SharedCalendarPage::_checked_address(const QString& typed, const std::string& before,
                                                            bool& plain_http) {
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return QString();
    const QUrl url(text, QUrl::StrictMode);
    QUrl checked;
    try {
        // Every other check first: a confirm is asked only for an address that can be used.
        checked = net::checked_collection(url, net::PlainHttp::confirmed);
    } catch (const std::exception& e) {
        throw std::runtime_error(text.toStdString() + ": " + e.what());
    }
    // https and loopback addresses leave here without a question and with plain_http untouched.
    if (checked.scheme() != u"http"_s || net::is_loopback_host(checked.host()))
        return checked.toString();
    // The stored flag covers both addresses together, so it counts only for an unchanged one: a
    // confirmed http address typed with another path is asked about again. Only answer 0 is a yes;
    // cancel, a dismissed box or a quit request ends as declined.
    const bool confirmed_before = _loaded.plain_http_confirmed && checked == QUrl(qt_text(before));
    if (!confirmed_before && ask(this, lang::t(u"sync_plain_http"_s, {{u"url"_s, checked.toString()}}),
                                 {lang::t(u"sync_plain_http_yes"_s), lang::t(u"dlg_cancel"_s)}) != 0) {
        return std::nullopt;
    }
    // Raised but never cleared here, so an https shared address with a confirmed http public one
    // still yields true.
    plain_http = true;
    return checked.toString();
}

std::optional<sync::SyncAccount> SharedCalendarPage::checked_account() {
    // Loading threw, so _loaded is still a default account; it is returned unchecked, and save
    // ignores it.
    if (!_usable)
        return _loaded;
    bool plain_http = false;
    const std::optional<QString> url = _checked_address(_url->text(), _loaded.url, plain_http);
    if (!url)
        return std::nullopt;
    const std::optional<QString> public_url =
        _checked_address(_public_url->text(), _loaded.public_url, plain_http);
    if (!public_url)
        return std::nullopt;
    return sync::SyncAccount{.url = url->toStdString(),
                             .user = _user->text().trimmed().toStdString(),
                             .plain_http_confirmed = plain_http,
                             .public_url = public_url->toStdString(),
                             .public_church_year = _church_year->isChecked()};
}

QString SharedCalendarPage::keep_password(const sync::SyncAccount& account) {
    const QString password = _password->text();
    // A blank field leaves the keyring as it is, and with neither address there is nothing to key
    // a password by.
    if (password.isEmpty() || (account.url.empty() && account.public_url.empty()))
        return {};
    const QString error = _store(password_key(account), password);
    if (error.isEmpty()) {
        // Cleared only on success: a failed store leaves the typed password there for another try.
        _password->clear();
        return {};
    }
    return lang::t(u"sync_no_keyring"_s, {{u"cause"_s, error}});
}

void SharedCalendarPage::save(const sync::SyncAccount& account) {
    if (!_usable)
        return;
    sync::save_account(account);
    // Set after save_account returns, so if that throws, later checks still compare with the
    // earlier account.
    _loaded = account;
}

}  // namespace harnoly::ui
