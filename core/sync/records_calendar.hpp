// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// This machine's side of the shared calendar over the records file: one
// resource per event UID (a series with its skipped and changed dates),
// its text written by the iCalendar export's writer with the VTIMEZONE its
// times need, and resources from the server taken in through the import,
// so a UID updates its events and nothing is doubled. Only events: notes
// and sermons never enter the sync, nor do conflict copies.
#pragma once

#include "core/sync/local_calendar.hpp"

#include <memory>
#include <string>

namespace harnoly::database {
class Batch;
namespace sync_state {
struct Item;
}
}  // namespace harnoly::database

namespace harnoly::sync {

class RecordsCalendar final : public LocalCalendar {
public:
    // Over database::db_path(); `zone` is the Olson zone the records' times
    // are in (empty: the system's).
    explicit RecordsCalendar(std::string zone = {});
    ~RecordsCalendar() override;

    std::string sync_token() override;
    void set_sync_token(const std::string& token) override;
    std::map<std::string, std::string> known_etags() override;
    std::optional<LocalItem> by_href(const std::string& href) override;
    std::optional<LocalItem> by_uid(const std::string& uid) override;
    // A change that brought an event back to the text last agreed on is
    // settled here rather than sent.
    std::vector<LocalItem> pending() override;
    void store(const LocalItem& item) override;
    void forget(const std::string& uid) override;
    void keep_conflict_copy(const std::string& ics, const std::vector<std::string>& fields) override;
    // The records file's transaction begins at the first write, so the
    // requests a step makes before it (asking what changed, fetching) hold
    // no lock the window's own writes would wait on.
    void atomically(const std::function<void()>& work) override;

private:
    // Runs `write` in the step's transaction, begun now when none is open;
    // outside a step, in a transaction of its own.
    void write(const std::function<void()>& write);
    // Keeps `item`'s state; its text goes into the records unless it is
    // `ours` (as handed out), when an edit made meanwhile stays and waits.
    void keep(const LocalItem& item, bool ours);
    // Writes the answers to sends kept so far.
    void settle();
    // The item of `stored` as it waits to be sent; none when nothing is left to send.
    std::optional<LocalItem> waiting_item(const database::sync_state::Item& stored);

    std::string zone_;
    bool in_step_ = false;
    std::unique_ptr<database::Batch> batch_;
    std::map<std::string, std::string> handed_out_;  // text by UID, as by_uid gave it
    std::vector<LocalItem> answered_;
};

}  // namespace harnoly::sync
