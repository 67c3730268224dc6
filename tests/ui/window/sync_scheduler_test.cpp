// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/window/sync_scheduler.hpp"

#include "core/sync/calendar_server.hpp"

#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace harnoly::ui {
namespace {

// Upper limit in milliseconds for one wait. The wait returns as soon as its condition holds, so
// only a failing test spends all of it.
constexpr int kWaitMs = 5000;
constexpr std::chrono::milliseconds kDebounce = 30ms;

// A job that counts its runs, each giving `outcome`.
struct CountingJob {
    // Shared and atomic because copies of the job count into it from the scheduler's thread while
    // the test reads it here.
    std::shared_ptr<std::atomic<int>> runs = std::make_shared<std::atomic<int>>(0);
    SyncOutcome outcome{.state = SyncOutcome::State::done};

    SyncJob job() const {
        // Captures copies, so the job does not depend on this struct's lifetime, and an `outcome`
        // changed after this call has no effect on it.
        return [runs = runs, outcome = outcome] {
            ++*runs;
            return outcome;
        };
    }
};

// The outcomes a scheduler announced, in order.
struct Heard {
    explicit Heard(SyncScheduler& scheduler) {
        QObject::connect(&scheduler, &SyncScheduler::sync_finished,
                         [this](const SyncOutcome& outcome) { outcomes.push_back(outcome); });
    }
    // Waiting this way keeps the event loop turning, which timers and queued signals need. More
    // outcomes than `count` also pass, so tests that need an exact number check the run counter as
    // well. False means the time ran out.
    bool wait_for(std::size_t count) const {
        return QTest::qWaitFor([&] { return outcomes.size() >= count; }, kWaitMs);
    }
    std::vector<SyncOutcome> outcomes;
};

TEST(SyncScheduler, ChangesBeforeTheStartSyncNothingAndTheStartSyncsAtOnce) {
    CountingJob counting;
    // The one-hour period keeps the periodic sync out of this test.
    SyncScheduler scheduler(counting.job(), {.period = 1h, .debounce = kDebounce});
    Heard heard(scheduler);
    scheduler.changed();
    // Ten debounces, 300 ms, give a wrongly started sync time to show.
    QTest::qWait(static_cast<int>(10 * kDebounce.count()));
    EXPECT_EQ(*counting.runs, 0);
    scheduler.start();
    ASSERT_TRUE(heard.wait_for(1));
    EXPECT_EQ(*counting.runs, 1);
    EXPECT_EQ(heard.outcomes[0].state, SyncOutcome::State::done);
    EXPECT_FALSE(heard.outcomes[0].asked) << "the start's sync was not asked for";
    scheduler.sync_now();
    ASSERT_TRUE(heard.wait_for(2));
    EXPECT_TRUE(heard.outcomes[1].asked);
}

// Five changes in a row, as a drag and an undo make: one sync after the last.
TEST(SyncScheduler, ARunOfChangesMakesOneSync) {
    CountingJob counting;
    SyncScheduler scheduler(counting.job(), {.period = 1h, .debounce = kDebounce});
    Heard heard(scheduler);
    scheduler.start();
    // The start's own sync must be over before the changes, so that the total of 2 below is one
    // for the start and one for all five changes.
    ASSERT_TRUE(heard.wait_for(1));
    for (int i = 0; i < 5; ++i)
        scheduler.changed();
    ASSERT_TRUE(heard.wait_for(2));
    QTest::qWait(static_cast<int>(10 * kDebounce.count()));
    EXPECT_EQ(*counting.runs, 2);
}

TEST(SyncScheduler, EveryPeriodBringsASync) {
    CountingJob counting;
    // With the debounce at an hour, the start accounts for one outcome and the 20 ms period has to
    // bring the others.
    SyncScheduler scheduler(counting.job(), {.period = 20ms, .debounce = 1h});
    Heard heard(scheduler);
    scheduler.start();
    EXPECT_TRUE(heard.wait_for(3));
}

// Asked again while a sync runs, one more sync follows it, not one per asking.
TEST(SyncScheduler, SyncNowWhileRunningMakesOneMoreAfterIt) {
    auto runs = std::make_shared<std::atomic<int>>(0);
    std::promise<void> release;
    // A shared future can be copied along with the lambda, and it stays ready once released, so
    // the second run passes straight through.
    std::shared_future<void> released = release.get_future().share();
    SyncScheduler scheduler(
        [runs, released] {
            ++*runs;
            released.wait();
            return SyncOutcome{.state = SyncOutcome::State::done};
        },
        {.period = 1h, .debounce = 1h});
    Heard heard(scheduler);
    scheduler.sync_now();
    EXPECT_TRUE(scheduler.running());
    // The first run is still held at its wait, so these two askings fold into one: 1 + 1 = 2 runs,
    // not 3.
    scheduler.sync_now();
    scheduler.sync_now();
    // Nothing before this may leave the test early, since the scheduler's destructor would then
    // wait for a job that is never released.
    release.set_value();
    ASSERT_TRUE(heard.wait_for(2));
    QTest::qWait(100);
    EXPECT_EQ(*runs, 2);
    EXPECT_FALSE(scheduler.running());
}

// The window closing mid-sync waits for it: the thread never outlives what it writes to.
TEST(SyncScheduler, DestroyedWhileRunningItWaitsForTheSync) {
    auto finished = std::make_shared<std::atomic<bool>>(false);
    {
        SyncScheduler scheduler(
            [finished] {
                // Long enough that the scope normally ends mid-sync; a destructor that did not
                // wait would leave the flag false.
                std::this_thread::sleep_for(100ms);
                *finished = true;
                return SyncOutcome{};
            },
            {});
        scheduler.sync_now();
    }
    EXPECT_TRUE(*finished);
}

struct ThrowCase {
    const char* name;
    std::function<SyncOutcome()> job;
    // Only has to be contained in the reported error, not equal to it.
    QString error;
};

// Whatever the job throws ends in the worker as a failed outcome.
TEST(SyncScheduler, AThrowBecomesAFailedOutcome) {
    // The thrown 42 is no std::exception and has no message to pass on, so a fixed text is
    // expected. The empty job throws only when it is called.
    const std::vector<ThrowCase> cases{
        {"server",
         []() -> SyncOutcome { throw sync::ServerError("PROPFIND refused: 401 Unauthorized", 401); },
         QStringLiteral("PROPFIND refused: 401 Unauthorized")},
        {"runtime", []() -> SyncOutcome { throw std::runtime_error("records file locked"); },
         QStringLiteral("records file locked")},
        {"other", []() -> SyncOutcome { throw 42; }, QStringLiteral("an unexpected failure")},
        {"no job", SyncJob{}, QStringLiteral("bad_function_call")},
    };
    for (const ThrowCase& c : cases) {
        SyncScheduler scheduler(c.job, {});
        Heard heard(scheduler);
        scheduler.sync_now();
        ASSERT_TRUE(heard.wait_for(1)) << c.name;
        EXPECT_EQ(heard.outcomes[0].state, SyncOutcome::State::failed) << c.name;
        EXPECT_TRUE(heard.outcomes[0].error.contains(c.error))
            << c.name << ": " << heard.outcomes[0].error.toStdString();
    }
}

}  // namespace
}  // namespace harnoly::ui
