// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The congregation's public calendar: computing the feed of 1,000 or 5,000
// public events with three years of the church year, and publishing it to a
// real Radicale on loopback: the first run, and a run with nothing new
// (which, like the shared calendar's, should stay within 300 ms).
#include "core/records/batch.hpp"
#include "core/records/database.hpp"
#include "core/sync/public_feed.hpp"
#include "net/caldav_client.hpp"
#include "net/public_publish.hpp"
#include "tests/support/radicale_server.hpp"
#include "tests/support/temp_dir.hpp"

#include <benchmark/benchmark.h>
#include <QCoreApplication>

namespace {

using harnoly::test_support::RadicaleServer;
namespace database = harnoly::database;
namespace date = harnoly::date;
namespace net = harnoly::net;
namespace sync = harnoly::sync;

// A records file of its own with `count` public events (a tenth of them
// weekly series) and as many private ones, spread over this year.
class PublicRecords {
public:
    explicit PublicRecords(int count) {
        database::setup(dir_.path());
        database::init_db();
        database::Batch batch("bench");
        const harnoly::Date first = date::make(date::year_of(date::today()), 1, 1);
        for (int i = 0; i < count; ++i) {
            const harnoly::Date day = date::add_days(first, i % 360);
            database::add_event(day, {.title = "Meeting " + std::to_string(i),
                                      .start_time = "19:00",
                                      .place = "Room " + std::to_string(i % 7),
                                      .details = "kept here",
                                      .rule = i % 10 == 0 ? "FREQ=WEEKLY;COUNT=10" : "",
                                      .is_public = true});
            database::add_event(day, {.title = "Private " + std::to_string(i)});
        }
        batch.commit();
    }

private:
    harnoly::test_support::TempDir dir_;
};

void FeedOfPublicEvents(benchmark::State& state) {
    const PublicRecords records(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const sync::PublicFeed feed = sync::public_feed({.today = date::today(), .church_year = true});
        benchmark::DoNotOptimize(feed.resources.data());
    }
}
BENCHMARK(FeedOfPublicEvents)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();

struct PublicCollection {
    PublicCollection() {
        net::HttpExchange http(QString::fromLatin1(RadicaleServer::kUser),
                               QString::fromLatin1(RadicaleServer::kPassword), std::chrono::minutes(5));
        http.send({"MKCALENDAR", QUrl(QString::fromStdString(url)), {}, {}});
    }
    sync::PublishReport publish() const { return net::publish_records(account, true); }

    RadicaleServer server;
    std::string url = server.collection_url("public");
    net::CalDavAccount account{
        net::checked_collection(QUrl(QString::fromStdString(url)), net::PlainHttp::refuse),
        QString::fromLatin1(RadicaleServer::kUser), QString::fromLatin1(RadicaleServer::kPassword)};
};

void FirstPublish(benchmark::State& state) {
    const PublicRecords records(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        const PublicCollection collection;
        state.ResumeTiming();
        if (collection.publish().published < state.range(0))
            state.SkipWithError("not every event went");
    }
}
BENCHMARK(FirstPublish)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void PublishWithNothingNew(benchmark::State& state) {
    const PublicRecords records(static_cast<int>(state.range(0)));
    const PublicCollection collection;
    collection.publish();
    for (auto _ : state) {
        const sync::PublishReport report = collection.publish();
        if (report.published + report.withdrawn != 0)
            state.SkipWithError("a run with nothing new sent something");
    }
}
BENCHMARK(PublishWithNothingNew)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
