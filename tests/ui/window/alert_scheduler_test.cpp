// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Reminders on a made-up clock with a notifier that records: an alert shown
// at its minute and once, the timer set to it, planned again after a
// change, caught up once after a restart, many at once counted; opening a
// note shows its day in the window; and the desktop notifier speaking to a
// notification service of the test's own on a private D-Bus.
#include "ui/window/alert_scheduler.hpp"
#include "core/records/database.hpp"
#include "tests/ui/window/window_fixture.hpp"
#include "ui/window/desktop_notifier.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QSignalSpy>

#include <functional>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace harnoly::ui {
namespace {

using date::make;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Follows a reminder from the stored event through AlertScheduler to a notifier, and from
// DesktopNotifier to the desktop. The scheduler tests share a clock, which the scheduler reads
// through a callback, and a list of notes, which the recording notifier fills. A test stores its
// events and sets the time before started(), because starting can already show notes; after that
// it moves the clock and calls check() itself. A restart is played by making another scheduler
// over the same database. The desktop tests first bring up a bus and then connect to it.
class RecordingNotifier : public AlertNotifier {
public:
    explicit RecordingNotifier(std::vector<AlertNote>& notes) : AlertNotifier(nullptr), _notes(notes) {}
    void notify(const AlertNote& note) override { _notes.push_back(note); }

private:
    // The list belongs to the fixture, so notes can still be read after the scheduler that caused
    // them is gone, as the restart tests do.
    std::vector<AlertNote>& _notes;
};

std::vector<QString> titles(const std::vector<AlertNote>& notes) {
    std::vector<QString> out;
    for (const AlertNote& note : notes)
        out.push_back(note.title);
    return out;
}

class AlertSchedulerTest : public test::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        database::init_db();
    }
    // A scheduler as a fresh start of the program makes it, on the test's clock.
    std::unique_ptr<AlertScheduler> started() {
        // The clock callback reads the fixture's time at each call, so a later at() is seen by a
        // scheduler that already exists. The scheduler must not outlive the fixture.
        auto scheduler =
            std::make_unique<AlertScheduler>(new RecordingNotifier(notes), nullptr, [this] { return now; });
        scheduler->start();
        return scheduler;
    }
    // Moves the clock only; no alert is looked for until a test calls check(), replan() or
    // started(). The month is fixed to January 2027.
    void at(int day, int hour, int minute, int second = 0) {
        now = QDateTime(QDate(2027, 1, day), QTime(hour, minute, second));
    }
    // Holds no valid time until at() sets it, so at() comes before started().
    QDateTime now;
    std::vector<AlertNote> notes;
};

TEST_F(AlertSchedulerTest, AnAlertIsShownAtItsMinuteOnceWithTheTimerSetToIt) {
    // Alerts are minutes before the start: 10:00 less 10 gives 9:50.
    database::add_event(make(2027, 1, 10),
                        {.title = "당회", .start_time = "10:00", .place = "<소예배실>", .alerts = {10}});
    at(10, 9, 0);
    const auto scheduler = started();
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_EQ(scheduler->next_alert(), local_minute(QDateTime(QDate(2027, 1, 10), QTime(9, 50))));
    EXPECT_EQ(scheduler->sleep_ms(), kMaxSleepMs) << "fifty minutes ahead: it looks again in five";
    at(10, 9, 49, 30);
    scheduler->check();
    EXPECT_THAT(notes, IsEmpty());
    // From 9:49:30 to 9:50:00 is 30 seconds, below the cap, so the sleep is exact.
    EXPECT_EQ(scheduler->sleep_ms(), 30'000);
    // A second late still counts as on time: the title comes without the prefix that missed alerts
    // carry.
    at(10, 9, 50, 1);
    scheduler->check();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].title, u"당회"_s);
    EXPECT_EQ(notes[0].body, u"2027년 1월 10일 (일) 10:00 시작\n<소예배실>"_s)
        << "plain text, nothing escaped";
    EXPECT_EQ(notes[0].day, make(2027, 1, 10));
    // Checked again within the same minute and then much later, so neither may repeat the note.
    at(10, 9, 50, 40);
    scheduler->check();
    at(10, 11, 0);
    scheduler->check();
    EXPECT_EQ(notes.size(), 1u);
    EXPECT_FALSE(scheduler->next_alert().has_value());
}

TEST_F(AlertSchedulerTest, AChangedEventIsPlannedAgain) {
    const database::EventFields fields{.title = "구역장 모임", .start_time = "19:00", .alerts = {60}};
    const std::int64_t id = database::add_event(make(2027, 1, 10), fields);
    at(10, 13, 58);
    const auto scheduler = started();
    EXPECT_EQ(scheduler->next_alert(), local_minute(QDateTime(QDate(2027, 1, 10), QTime(18, 0))));
    database::EventFields sooner = fields;
    sooner.alerts = {300};
    database::update_event(id, make(2027, 1, 10), sooner);
    scheduler->replan();
    // 300 minutes before 19:00 is 14:00, earlier than the 18:00 planned first. From 13:58 that
    // leaves two minutes, the 120'000 ms expected below.
    EXPECT_EQ(scheduler->next_alert(), local_minute(QDateTime(QDate(2027, 1, 10), QTime(14, 0))));
    EXPECT_EQ(scheduler->sleep_ms(), 120'000);
}

TEST_F(AlertSchedulerTest, ARestartShowsTheMissedAlertsOnceAndNotTwice) {
    database::add_event(make(2027, 1, 11), {.title = "새벽기도", .start_time = "05:30", .alerts = {0}});
    database::add_event(make(2027, 1, 11), {.title = "심방", .start_time = "14:00", .alerts = {30}});
    at(10, 22, 0);
    // The result is dropped, so this scheduler is destroyed at once. The alerts of the 11th, at
    // 05:30 and 13:30, therefore fall while none is running.
    started();  // closed at once
    at(12, 8, 0);
    started();
    EXPECT_THAT(titles(notes), ElementsAre(u"놓친 알림: 새벽기도"_s, u"놓친 알림: 심방"_s));
    at(12, 8, 1);
    // What was shown is remembered beyond the life of one scheduler, so a third start a minute
    // later adds nothing.
    started();
    EXPECT_EQ(notes.size(), 2u);
}

TEST_F(AlertSchedulerTest, EachDateOfASeriesAlerts) {
    const std::int64_t series = database::add_event(
        make(2027, 1, 6),
        {.title = "수요예배", .start_time = "19:30", .rule = "FREQ=WEEKLY", .alerts = {30}});
    database::skip_occurrence(series, make(2027, 1, 13));
    at(6, 12, 0);
    const auto scheduler = started();
    std::vector<Date> days;
    for (const int day : {6, 13, 20}) {
        // The alert is due at 19:00, 30 minutes before the 19:30 start, so each check falls on its
        // exact minute.
        at(day, 19, 0);
        scheduler->check();
        for (const AlertNote& note : notes)
            days.push_back(note.day);
        // Emptied each round, or the note of the 6th would be collected again in later rounds.
        notes.clear();
    }
    EXPECT_THAT(days, ElementsAre(make(2027, 1, 6), make(2027, 1, 20)));
}

TEST_F(AlertSchedulerTest, ManyAlertsAtOnceAreAFewAndACount) {
    for (int hour = 1; hour <= 8; ++hour) {
        // Eight events from 01:00 to 08:00, each alerting at its start. The leading "0" is right
        // only for hours of one digit.
        database::add_event(make(2027, 1, 11), {.title = "모임 " + std::to_string(hour),
                                                .start_time = "0" + std::to_string(hour) + ":00",
                                                .alerts = {0}});
    }
    at(10, 23, 0);
    started();
    at(11, 9, 0);
    started();
    // Of eight missed alerts the latest four are named, and the other 8 - 4 = 4 become the count,
    // which comes first.
    EXPECT_THAT(titles(notes),
                ElementsAre(u"놓친 알림이 4개 더 있습니다."_s, u"놓친 알림: 모임 5"_s, u"놓친 알림: 모임 6"_s,
                            u"놓친 알림: 모임 7"_s, u"놓친 알림: 모임 8"_s));
}

TEST_F(AlertSchedulerTest, OpeningANoteShowsItsDayInTheWindow) {
    database::init_db();
    MainWindow window;
    auto* scheduler = window.findChild<AlertScheduler*>(u"alert_scheduler"_s);
    ASSERT_NE(scheduler, nullptr);
    auto* notifier = scheduler->findChild<AlertNotifier*>();
    ASSERT_NE(notifier, nullptr);
    // Emitting the signal stands in for the user opening a note, so this test needs no
    // notification service.
    emit notifier->opened(make(2026, 5, 24));
    EXPECT_EQ(window.findChild<CalendarWidget*>(u"calendar"_s)->selected_date(), make(2026, 5, 24));
    EXPECT_THAT(reports, IsEmpty());
}

TEST(NotificationBodyTest, MarkupInTheTextIsShownAsText) {
    // Each character is escaped once: the lone ampersand becomes &amp;, while the ampersand that
    // begins &lt; is not escaped again.
    EXPECT_EQ(notification_body(u"<b>청년부</b> & \"찬양\""_s),
              u"&lt;b&gt;청년부&lt;/b&gt; &amp; &quot;찬양&quot;"_s);
}

// The notification service of a desktop, as far as the notifier uses it.
class FakeNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Call {
        QString summary, body;
        QStringList actions;
    };
    std::vector<Call> calls;

public slots:
    // Qt matches the incoming D-Bus call to this slot by name and parameter types, so changing a
    // type would keep the call from arriving.
    uint Notify(const QString&, uint, const QString&, const QString& summary, const QString& body,
                const QStringList& actions, const QVariantMap&, int) {
        calls.push_back({summary, body, actions});
        // The call is stored first, so the first id is 40 + 1 = 41, the id the test later sends
        // back.
        return 40 + static_cast<uint>(calls.size());
    }
};

// A D-Bus of the test's own, ended with the test.
class PrivateBus {
public:
    PrivateBus() {
        // Without forking, the daemon stays the child of this QProcess and can be killed through
        // it. It prints its address on standard output, where the first line is read.
        _daemon.start(u"dbus-daemon"_s, {u"--session"_s, u"--nofork"_s, u"--print-address=1"_s});
        if (_daemon.waitForStarted() && _daemon.waitForReadyRead(10'000))
            address = QString::fromUtf8(_daemon.readLine()).trimmed();
    }
    ~PrivateBus() {
        // The names must be released, because connectToBus returns an existing connection of the
        // same name, and the next test would get the bus of this one.
        QDBusConnection::disconnectFromBus(u"service"_s);
        QDBusConnection::disconnectFromBus(u"program"_s);
        _daemon.kill();
        _daemon.waitForFinished();
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;
    // Stays empty when the daemon does not start or prints nothing within ten seconds; tests
    // assert on it before connecting.
    QString address;

private:
    QProcess _daemon;
};

// Runs the event loop until `reached` holds, for five seconds at most.
bool wait_until(const std::function<bool()>& reached) { return QTest::qWaitFor(reached, 5000); }

TEST(DesktopNotifierTest, TheServiceShowsTheNoteAndItsOpenActionShowsTheDay) {
    // Declared first and so destroyed last: the notifier is gone before the daemon is ended.
    PrivateBus bus;
    ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon did not start";
    QDBusConnection service = QDBusConnection::connectToBus(bus.address, u"service"_s);
    FakeNotifications fake;
    // The object is registered before the service name, so it can answer as soon as the name is
    // seen on the bus.
    ASSERT_TRUE(service.registerObject(QString::fromLatin1(kNotificationsPath), &fake,
                                       QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(service.registerService(QString::fromLatin1(kNotificationsService)));

    DesktopNotifier notifier(nullptr, QDBusConnection::connectToBus(bus.address, u"program"_s));
    QSignalSpy opened(&notifier, &AlertNotifier::opened);
    notifier.notify({u"당회 <1>"_s, u"10:00 & 본당"_s, make(2027, 1, 10)});
    // Both ends live in this thread, so the call arrives only while the event loop runs.
    ASSERT_TRUE(wait_until([&] { return fake.calls.size() == 1; }));
    EXPECT_EQ(fake.calls[0].summary, u"당회 <1>"_s);
    // The body is escaped, while the summary above keeps its angle brackets as they are.
    EXPECT_EQ(fake.calls[0].body, u"10:00 &amp; 본당"_s);
    // Actions travel as pairs of a key and a label; the key is what comes back when the action is
    // chosen.
    EXPECT_EQ(fake.calls[0].actions, (QStringList{u"default"_s, u"열기"_s}));

    const auto invoke = [&](uint id, const QString& action) {
        QDBusMessage signal =
            QDBusMessage::createSignal(QString::fromLatin1(kNotificationsPath),
                                       QString::fromLatin1(kNotificationsInterface), u"ActionInvoked"_s);
        signal << id << action;
        service.send(signal);
    };
    invoke(99, u"default"_s);  // another program's note
    // The note's id comes back on its own time: the click is sent until it is heard.
    ASSERT_TRUE(wait_until([&] {
        invoke(41, u"default"_s);
        return !opened.isEmpty();
    }));
    // The first index picks the signal and the second its argument, which is the day the note was
    // made with.
    EXPECT_EQ(opened.at(0).at(0).value<Date>(), make(2027, 1, 10));
}

TEST(DesktopNotifierTest, WithoutAServiceTheAlertGoesToTheTray) {
    PrivateBus bus;
    ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon did not start";
    // A message handler is a plain function pointer, so the lambda can capture nothing and needs a
    // static list. It is cleared because it keeps its contents if the test is run again in the
    // same process.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtWarningMsg)
                warnings.push_back(text);
        });
    {
        DesktopNotifier notifier(nullptr, QDBusConnection::connectToBus(bus.address, u"program"_s));
        notifier.notify({u"당회"_s, QString(), make(2027, 1, 10)});
        // EXPECT and not ASSERT: an early return here would skip putting the previous message
        // handler back.
        EXPECT_TRUE(wait_until([&] { return warnings.size() >= 2; }));
    }
    qInstallMessageHandler(previous);
    // The wait ends at two or more, so the exact count is checked here, and the assertion guards
    // the indexing below.
    ASSERT_EQ(warnings.size(), 2);
    EXPECT_TRUE(warnings[0].contains(u"the notification service did not answer"_s))
        << warnings[0].toStdString();
    // The test's screen has no tray either: the alert is named on the error output.
    EXPECT_TRUE(warnings[1].contains(u"neither a notification service nor a tray shows the alert '당회'"_s))
        << warnings[1].toStdString();
}

}  // namespace
}  // namespace harnoly::ui

#include "alert_scheduler_test.moc"
