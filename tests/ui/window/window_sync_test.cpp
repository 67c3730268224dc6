// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The shared calendar's sync as the window runs it: View -> Sync now and
// Ctrl+R, the start and the changes made here, the status line, what a
// sync brought in shown in the grid and the panel, and failures that
// change nothing here.
#include "core/records/database.hpp"
#include "core/sync/sync_account.hpp"
#include "net/http_exchange.hpp"
#include "tests/support/fixed_answer_server.hpp"
#include "tests/support/radicale_server.hpp"
#include "tests/ui/window/window_fixture.hpp"
#include "ui/window/sync_scheduler.hpp"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace harnoly::ui {
namespace {

constexpr int kWaitMs = 20000;

class WindowSyncTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // No desktop session: the keyring cannot answer, whatever machine runs this.
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("XDG_RUNTIME_DIR", "/nonexistent-harnoly-test");
        qunsetenv("HARNOLY_CALDAV_PASSWORD");
        // Keys reach the window's shortcuts only while it is the active one.
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override {
        qunsetenv("HARNOLY_CALDAV_PASSWORD");
        MainWindowTest::TearDown();
    }

    QLabel* sync_line() const { return child<QLabel>("sync_status"); }
    bool wait_for_line(const QString& part) const {
        return QTest::qWaitFor([&] { return sync_line()->text().contains(part); }, kWaitMs);
    }
    void press_ctrl_r() const { QTest::keyClick(calendar(), Qt::Key_R, Qt::ControlModifier); }
    QStringList panel_rows() const {
        QStringList rows;
        auto* list = child<QListWidget>("event_list");
        for (int row = 0; row < list->count(); ++row)
            rows << list->item(row)->text();
        return rows;
    }
    // What the records hold of today, as titles.
    static std::vector<std::string> today_titles() {
        std::vector<std::string> titles;
        for (const database::EventRecord& event : database::get_events(kToday))
            titles.push_back(event.title);
        return titles;
    }
};

TEST_F(WindowSyncTest, CtrlRAndTheMenuEntrySyncAndTheLineSaysWhen) {
    auto runs = std::make_shared<std::atomic<int>>(0);
    window->use_sync_job([runs] {
        ++*runs;
        return SyncOutcome{.state = SyncOutcome::State::done, .pending = 2};
    });
    EXPECT_TRUE(sync_line()->isHidden()) << "nothing is said before a sync";
    press_ctrl_r();
    ASSERT_TRUE(wait_for_line(u"동기화함"_s)) << sync_line()->text().toStdString();
    EXPECT_TRUE(sync_line()->text().contains(u"보낼 변경 2개"_s));
    child<QAction>("sync_action")->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return *runs == 2; }, kWaitMs));
    EXPECT_EQ(child<QAction>("sync_action")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
}

// The sync adds an event here, as one received from the server would be:
// the grid and the panel show it once the sync is done.
TEST_F(WindowSyncTest, WhatASyncReceivedIsShownInTheGridAndThePanel) {
    window->use_sync_job([] {
        database::add_event(kToday, database::EventFields{.title = "받은 심방", .start_time = "14:00"});
        SyncOutcome outcome{.state = SyncOutcome::State::done};
        outcome.report.received = 1;
        return outcome;
    });
    press_ctrl_r();
    ASSERT_TRUE(wait_for_line(u"동기화함"_s));
    EXPECT_TRUE(panel_rows().join(u'\n').contains(u"받은 심방"_s)) << panel_rows().join(u'\n').toStdString();
    const std::vector<database::EventRecord>& in_cell = cell_of(15)->shown_events();
    ASSERT_EQ(in_cell.size(), 1u) << "the grid was drawn again";
    EXPECT_EQ(in_cell[0].title, "받은 심방");
}

// Changes here, once the sync has started, make one sync after the last of them.
TEST_F(WindowSyncTest, ChangesHereMakeOneSyncAfterTheLast) {
    auto runs = std::make_shared<std::atomic<int>>(0);
    window->use_sync_job(
        [runs] {
            ++*runs;
            return SyncOutcome{.state = SyncOutcome::State::done};
        },
        {.period = 1h, .debounce = 40ms});
    emit panel()->events_changed(kToday);  // before the start: nothing
    QTest::qWait(400);
    EXPECT_EQ(*runs, 0);
    window->start_sync();
    ASSERT_TRUE(QTest::qWaitFor([&] { return *runs == 1; }, kWaitMs)) << "the start syncs";
    for (int i = 0; i < 3; ++i)
        emit panel()->events_changed(kToday);
    ASSERT_TRUE(QTest::qWaitFor([&] { return *runs == 2; }, kWaitMs));
    QTest::qWait(400);
    EXPECT_EQ(*runs, 2);
}

TEST_F(WindowSyncTest, WithoutASharedCalendarCtrlRSaysWhereToSetOneUp) {
    auto finished = std::make_shared<int>(0);
    QObject::connect(window->findChild<SyncScheduler*>(), &SyncScheduler::sync_finished, window.get(),
                     [finished] { ++*finished; });
    window->start_sync();
    ASSERT_TRUE(QTest::qWaitFor([&] { return *finished == 1; }, kWaitMs));
    EXPECT_TRUE(sync_line()->isHidden())
        << "the start's sync says nothing: " << sync_line()->text().toStdString();
    press_ctrl_r();
    EXPECT_TRUE(wait_for_line(u"환경 설정 → 공유 달력"_s)) << sync_line()->text().toStdString();
}

// The records file's own sync against a server that refuses, and without a
// password: the line says why, and the records hold what they held.
TEST_F(WindowSyncTest, AFailedSyncIsShownAndChangesNothingHere) {
    database::add_event(kToday, database::EventFields{.title = "구역 예배"});
    test_support::FixedAnswerServer server("503 Service Unavailable", "down for maintenance");
    sync::save_account({.url = server.collection_url().toStdString(), .user = "office"});
    const int waiting = sync::pending_count();
    ASSERT_GT(waiting, 0) << "a new shared calendar gets every event to send";

    press_ctrl_r();
    ASSERT_TRUE(wait_for_line(u"열쇠고리"_s)) << sync_line()->text().toStdString();
    EXPECT_TRUE(server.requests().isEmpty()) << "no request goes out without a password";

    qputenv("HARNOLY_CALDAV_PASSWORD", "s3cret");
    press_ctrl_r();
    ASSERT_TRUE(wait_for_line(u"503"_s)) << sync_line()->text().toStdString();
    EXPECT_TRUE(sync_line()->text().startsWith(u"공유 달력 동기화 실패"_s));
    EXPECT_TRUE(sync_line()->text().contains(u"보낼 변경 %1개"_s.arg(waiting)));
    EXPECT_EQ(today_titles(), std::vector<std::string>{"구역 예배"});
    EXPECT_EQ(sync::pending_count(), waiting);
    EXPECT_FALSE(sync_line()->text().contains(u"s3cret"_s));
    EXPECT_TRUE(reports.empty()) << "a failed sync opens no message box";
}

// An https address whose server does not speak TLS: the handshake's
// failure is shown, never passed over, and nothing is sent.
TEST_F(WindowSyncTest, ATlsFailureIsShownInTheLine) {
    QTcpServer plain;
    ASSERT_TRUE(plain.listen(QHostAddress::LocalHost));
    QObject::connect(&plain, &QTcpServer::newConnection, [&plain] {
        QTcpSocket* socket = plain.nextPendingConnection();
        socket->write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
        socket->disconnectFromHost();
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    });
    database::add_event(kToday, database::EventFields{.title = "구역 예배"});
    sync::save_account({.url = u"https://127.0.0.1:%1/office/cal/"_s.arg(plain.serverPort()).toStdString(),
                        .user = "office"});
    const int waiting = sync::pending_count();
    qputenv("HARNOLY_CALDAV_PASSWORD", "s3cret");
    press_ctrl_r();
    ASSERT_TRUE(wait_for_line(u"동기화 실패"_s)) << sync_line()->text().toStdString();
    EXPECT_TRUE(sync_line()->toolTip().contains(u"SSL"_s, Qt::CaseInsensitive) ||
                sync_line()->toolTip().contains(u"TLS"_s))
        << sync_line()->toolTip().toStdString();
    EXPECT_EQ(sync::pending_count(), waiting);
}

// The records file's own sync through a real server: what is here goes
// there, and what a phone put there comes here and is shown.
TEST_F(WindowSyncTest, TheRecordsSyncThroughRadicaleBothWays) {
    using test_support::RadicaleServer;
    RadicaleServer server;
    const std::string url = server.collection_url("office");
    net::HttpExchange phone(QString::fromLatin1(RadicaleServer::kUser),
                            QString::fromLatin1(RadicaleServer::kPassword), std::chrono::seconds(10));
    ASSERT_EQ(phone.send({"MKCALENDAR", QUrl(QString::fromStdString(url)), {}, {}}).status, 201);
    database::add_event(kToday, database::EventFields{.title = "구역 예배", .start_time = "19:00"});
    sync::save_account({.url = url, .user = RadicaleServer::kUser});
    qputenv("HARNOLY_CALDAV_PASSWORD", RadicaleServer::kPassword);

    press_ctrl_r();
    ASSERT_TRUE(wait_for_line(u"동기화함"_s)) << sync_line()->text().toStdString();
    EXPECT_FALSE(sync_line()->text().contains(u"보낼 변경"_s)) << sync_line()->text().toStdString();
    EXPECT_EQ(sync::pending_count(), 0);

    const QByteArray ics =
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//phone//EN\r\nBEGIN:VEVENT\r\nUID:phone-1\r\n"
        "DTSTAMP:20260310T090000Z\r\nDTSTART;VALUE=DATE:20260315\r\nSUMMARY:받은 기도회\r\n"
        "END:VEVENT\r\nEND:VCALENDAR\r\n";
    const QUrl resource(QString::fromStdString(url + "phone-1.ics"));
    ASSERT_EQ(phone.send({"PUT", resource, ics, {{"Content-Type", "text/calendar"}}}).status, 201);
    sync_line()->clear();
    press_ctrl_r();
    ASSERT_TRUE(wait_for_line(u"동기화함"_s)) << sync_line()->text().toStdString();
    EXPECT_TRUE(panel_rows().join(u'\n').contains(u"받은 기도회"_s))
        << panel_rows().join(u'\n').toStdString();
    EXPECT_EQ(cell_of(15)->shown_events().size(), 2u);
    EXPECT_EQ(today_titles(), (std::vector<std::string>{"받은 기도회", "구역 예배"}));
}

// A file that only publishes: Sync now sends its public events to the
// congregation's collection, and nothing private goes with them.
TEST_F(WindowSyncTest, AFileThatOnlyPublishesSendsItsPublicEvents) {
    using test_support::RadicaleServer;
    RadicaleServer server;
    const std::string url = server.collection_url("public");
    net::HttpExchange member(QString::fromLatin1(RadicaleServer::kUser),
                             QString::fromLatin1(RadicaleServer::kPassword), std::chrono::seconds(10));
    ASSERT_EQ(member.send({"MKCALENDAR", QUrl(QString::fromStdString(url)), {}, {}}).status, 201);
    database::add_event(kToday, database::EventFields{.title = "성탄 찬양 예배", .is_public = true});
    database::add_event(kToday, database::EventFields{.title = "심방", .is_public = false});
    sync::save_account({.user = RadicaleServer::kUser, .public_url = url});
    qputenv("HARNOLY_CALDAV_PASSWORD", RadicaleServer::kPassword);

    press_ctrl_r();
    ASSERT_TRUE(wait_for_line(u"동기화함"_s)) << sync_line()->text().toStdString();
    const net::HttpAnswer listing = member.send({"GET", QUrl(QString::fromStdString(url)), {}, {}});
    ASSERT_EQ(listing.status, 200);
    EXPECT_TRUE(listing.body.contains("성탄 찬양 예배")) << listing.body.toStdString();
    EXPECT_FALSE(listing.body.contains("심방")) << listing.body.toStdString();
}

}  // namespace
}  // namespace harnoly::ui
