// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The shared calendar's sync on loopback against a real Radicale: a first
// sync that receives 1,000 or 5,000 events, a first sync that sends 1,000,
// and a sync with nothing new over 5,000 (the goals: the first sync of 1,000
// within 10 s, nothing new within 300 ms). First with this machine's side
// in memory (the protocol and the server alone), then through records files
// as harnoly-cli sync runs it (the records' reads, writes and imports too).
#include "bench/large_records.hpp"
#include "core/records/batch.hpp"
#include "core/sync/sync_account.hpp"
#include "core/sync/sync_run.hpp"
#include "net/caldav_client.hpp"
#include "net/records_sync.hpp"
#include "tests/support/memory_calendar.hpp"
#include "tests/support/radicale_server.hpp"

#include <benchmark/benchmark.h>
#include <QCoreApplication>

#include <fstream>
#include <map>
#include <memory>
#include <optional>

namespace {

using harnoly::test_support::MemoryCalendar;
using harnoly::test_support::RadicaleServer;
namespace net = harnoly::net;
namespace sync = harnoly::sync;

constexpr const char* kStamp = "20270102T090000Z";

std::string event(int i) {
    const std::string uid = "bench-" + std::to_string(i);
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Harnoly//Harnoly//EN\r\nBEGIN:VEVENT\r\nUID:" + uid +
           "\r\nDTSTAMP:20270101T000000Z\r\nDTSTART;VALUE=DATE:2027" + std::to_string(1001 + i % 28) +
           "\r\nSUMMARY:Meeting " + std::to_string(i) + "\r\nLOCATION:Room " + std::to_string(i % 7) +
           "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
}

// A collection of `count` events on a server of its own, kept for the run.
struct FilledCollection {
    explicit FilledCollection(int count) {
        net::HttpExchange http(QString::fromLatin1(RadicaleServer::kUser),
                               QString::fromLatin1(RadicaleServer::kPassword), std::chrono::minutes(5));
        http.send({"MKCALENDAR", QUrl(QString::fromStdString(url)), {}, {}});
        // Written into the server's storage: Radicale slows with each upload
        // into a large collection, and filling is not what is measured.
        const auto folder = server.collection_folder("office");
        for (int i = 0; i < count; ++i) {
            std::ofstream(folder / sync::resource_name("bench-" + std::to_string(i)), std::ios::binary)
                << event(i);
        }
        // Radicale reads and indexes new files on their first request; a
        // server in use has done so long before.
        MemoryCalendar warm_up;
        sync::run_sync(client, warm_up, kStamp);
    }

    RadicaleServer server;
    std::string url = server.collection_url("office");
    net::CalDavClient client{
        {net::checked_collection(QUrl(QString::fromStdString(url)), net::PlainHttp::refuse),
         QString::fromLatin1(RadicaleServer::kUser), QString::fromLatin1(RadicaleServer::kPassword)},
        std::chrono::minutes(5)};
};

FilledCollection& collection_of(int count) {
    static std::map<int, std::unique_ptr<FilledCollection>> made;
    auto& slot = made[count];
    if (!slot)
        slot = std::make_unique<FilledCollection>(count);
    return *slot;
}

void FirstSyncReceives(benchmark::State& state) {
    FilledCollection& filled = collection_of(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        MemoryCalendar desk;
        const sync::SyncReport report = sync::run_sync(filled.client, desk, kStamp);
        if (report.received != state.range(0))
            state.SkipWithError("not every event came");
    }
}
BENCHMARK(FirstSyncReceives)
    ->Arg(1000)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

void FirstSyncSends(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        FilledCollection empty(0);
        MemoryCalendar desk;
        for (int i = 0; i < state.range(0); ++i)
            desk.add("bench-" + std::to_string(i), event(i));
        state.ResumeTiming();
        const sync::SyncReport report = sync::run_sync(empty.client, desk, kStamp);
        if (report.sent != state.range(0))
            state.SkipWithError("not every event went");
    }
}
BENCHMARK(FirstSyncSends)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void SyncWithNothingNew(benchmark::State& state) {
    FilledCollection& filled = collection_of(static_cast<int>(state.range(0)));
    MemoryCalendar desk;
    sync::run_sync(filled.client, desk, kStamp);
    for (auto _ : state) {
        const sync::SyncReport report = sync::run_sync(filled.client, desk, kStamp);
        if (report.received + report.sent != 0)
            state.SkipWithError("a sync with nothing new moved something");
    }
}
BENCHMARK(SyncWithNothingNew)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();

// A records file with `url` as its shared calendar, made the one in use;
// `count` events added to it (they wait to be sent).
class SharedRecords : public harnoly::bench::TemporaryRecords {
public:
    SharedRecords(const std::string& url, int count) {
        sync::save_account({.url = url, .user = RadicaleServer::kUser});
        harnoly::database::Batch batch("bench");
        for (int i = 0; i < count; ++i) {
            harnoly::database::add_event(
                harnoly::date::make(2027, 10, static_cast<unsigned>(1 + i % 28)),
                {.title = "Meeting " + std::to_string(i), .place = "Room " + std::to_string(i % 7)});
        }
        batch.commit();
    }
};

net::CalDavAccount account_of(const std::string& url) {
    return {QUrl(QString::fromStdString(url)), QString::fromLatin1(RadicaleServer::kUser),
            QString::fromLatin1(RadicaleServer::kPassword)};
}

void RecordsFirstSyncReceives(benchmark::State& state) {
    FilledCollection& filled = collection_of(static_cast<int>(state.range(0)));
    std::optional<SharedRecords> records;
    for (auto _ : state) {
        state.PauseTiming();
        records.reset();
        records.emplace(filled.url, 0);
        state.ResumeTiming();
        const sync::SyncReport report = net::sync_records(account_of(filled.url));
        if (report.received != state.range(0))
            state.SkipWithError("not every event came");
    }
}
BENCHMARK(RecordsFirstSyncReceives)
    ->Arg(1000)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// Radicale's cost of each new item grows with the collection (it reads
// every item to check the UID is new), so this grows with the square of
// the count; the program's own share is the CPU time.
void RecordsFirstSyncSends(benchmark::State& state) {
    std::optional<FilledCollection> empty;
    std::optional<SharedRecords> records;
    for (auto _ : state) {
        state.PauseTiming();
        records.reset();
        empty.emplace(0);
        records.emplace(empty->url, static_cast<int>(state.range(0)));
        state.ResumeTiming();
        const sync::SyncReport report = net::sync_records(account_of(empty->url));
        if (report.sent != state.range(0))
            state.SkipWithError("not every event went");
    }
}
BENCHMARK(RecordsFirstSyncSends)
    ->Arg(1000)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

void RecordsSyncWithNothingNew(benchmark::State& state) {
    FilledCollection& filled = collection_of(static_cast<int>(state.range(0)));
    SharedRecords records(filled.url, 0);
    net::sync_records(account_of(filled.url));
    for (auto _ : state) {
        const sync::SyncReport report = net::sync_records(account_of(filled.url));
        if (report.received + report.sent != 0)
            state.SkipWithError("a sync with nothing new moved something");
    }
}
BENCHMARK(RecordsSyncWithNothingNew)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
