// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/sync/records_calendar.hpp"

#include "core/exchange/ics_resource.hpp"
#include "core/records/batch.hpp"
#include "core/records/sync_state.hpp"
#include "core/sync/resource_fields.hpp"

#include <algorithm>
#include <string_view>
#include <utility>

namespace harnoly::sync {
namespace {

namespace sync_state = database::sync_state;

constexpr std::pair<sync_state::State, ItemState> kStates[] = {
    {sync_state::State::clean, ItemState::clean},
    {sync_state::State::added, ItemState::added},
    {sync_state::State::changed, ItemState::changed},
    {sync_state::State::removed, ItemState::removed},
};

ItemState to_sync(sync_state::State state) {
    for (const auto& [stored, local] : kStates) {
        if (stored == state)
            return local;
    }
    return ItemState::changed;
}

sync_state::State to_stored(ItemState state) {
    for (const auto& [stored, local] : kStates) {
        if (local == state)
            return stored;
    }
    return sync_state::State::changed;
}

// `text` without its DTSTAMP lines, which the writer stamps anew each time.
std::string without_stamps(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size() - 1) + 1;
        if (!text.substr(at).starts_with("DTSTAMP"))
            out.append(text.substr(at, end - at));
        at = end;
    }
    return out;
}

bool same_text(const std::string& a, const std::string& b) {
    if (a == b || without_stamps(a) == without_stamps(b))
        return true;
    try {
        return same_content(a, b);
    } catch (const ResourceError&) {
        return false;
    }
}

// The UID the first event of `ics` names; empty when it names none.
std::string uid_in(const std::string& ics) {
    for (const auto& [key, event] : fields_of(ics).events) {
        const auto uid = event.find("UID");
        if (uid != event.end() && !uid->second.empty())
            return uid->second.front().substr(uid->second.front().find(':') + 1);
    }
    return {};
}

void remove_events_of(const std::string& uid) {
    std::optional<database::EventRecord> event = database::find_event_by_uid(uid);
    for (int guard = 0; event && guard < 1000; ++guard) {
        database::delete_event(event->id);
        event = database::find_event_by_uid(uid);
    }
}

// A resource the import cannot read leaves the stored events as they are:
// one odd resource must not stop every later sync.
void take_in(const LocalItem& item, const std::string& zone) {
    try {
        ics::take_resource(item.uid, item.ics, zone);
    } catch (const ics::ImportError&) {
    }
}

}  // namespace

RecordsCalendar::RecordsCalendar(std::string zone) : zone_(std::move(zone)) {}

// What was answered for sends is written when the calendar goes; should
// that fail, the next sync meets the server's copies as lost answers.
RecordsCalendar::~RecordsCalendar() {
    try {
        settle();
    } catch (const std::exception&) {
    }
}

std::string RecordsCalendar::sync_token() {
    settle();
    return sync_state::collection(sync_state::kShared).token;
}

void RecordsCalendar::set_sync_token(const std::string& token) {
    settle();
    write([&] { sync_state::set_token(sync_state::kShared, token); });
}

std::map<std::string, std::string> RecordsCalendar::known_etags() {
    settle();
    return sync_state::known_etags();
}

std::optional<LocalItem> RecordsCalendar::by_href(const std::string& href) {
    settle();
    const std::optional<sync_state::Item> item = sync_state::item_by_href(href);
    return item ? by_uid(item->uid) : std::nullopt;
}

std::optional<LocalItem> RecordsCalendar::by_uid(const std::string& uid) {
    settle();
    const std::optional<sync_state::Item> item = sync_state::item_by_uid(uid);
    if (!item)
        return std::nullopt;
    LocalItem local{item->uid, item->href, item->etag, item->base, {}, to_sync(item->state)};
    if (local.state != ItemState::removed)
        local.ics = ics::event_resource(uid, zone_).value_or("");
    handed_out_[uid] = local.ics;
    return local;
}

std::vector<LocalItem> RecordsCalendar::pending() {
    settle();
    std::vector<LocalItem> waiting;
    // One transaction: the texts are read on one connection.
    write([&] {
        for (const sync_state::Item& stored : sync_state::pending_items()) {
            if (std::optional<LocalItem> item = waiting_item(stored))
                waiting.push_back(std::move(*item));
        }
    });
    return waiting;
}

std::optional<LocalItem> RecordsCalendar::waiting_item(const sync_state::Item& stored) {
    std::optional<LocalItem> item = by_uid(stored.uid);
    if (!item)
        return std::nullopt;
    if (item->state != ItemState::removed && item->ics.empty()) {
        // Its events are gone without the removal marked (a file changed elsewhere).
        if (item->href.empty()) {
            sync_state::drop_item(item->uid);
            return std::nullopt;
        }
        item->state = ItemState::removed;
    }
    if (item->state == ItemState::changed && !item->base.empty() && same_text(item->ics, item->base)) {
        sync_state::put_item({stored.uid, stored.href, stored.etag, stored.base, sync_state::State::clean});
        return std::nullopt;
    }
    return item;
}

void RecordsCalendar::store(const LocalItem& item) {
    // Outside a step the sync stores only what a send was answered with.
    const auto handed = handed_out_.find(item.uid);
    const bool ours = !in_step_ && handed != handed_out_.end() && handed->second == item.ics;
    if (ours) {
        // A send's answer: written with the next step (or at the end), in one transaction with the others.
        answered_.push_back(item);
        return;
    }
    write([&] { keep(item, ours); });
}

void RecordsCalendar::keep(const LocalItem& item, bool ours) {
    sync_state::State state = to_stored(item.state);
    const std::optional<std::string> here =
        item.ics.empty() ? std::nullopt : ics::event_resource(item.uid, zone_);
    if (item.ics.empty()) {
        remove_events_of(item.uid);
    } else if (ours && !here) {
        state = sync_state::State::removed;  // removed here while it was being sent
    } else if (ours && !same_text(*here, item.ics)) {
        state = sync_state::State::changed;  // edited here while it was being sent: that goes next
    } else if (!ours && (!here || !same_text(*here, item.ics))) {
        take_in(item, zone_);
    }
    // Last, over the marks the writes above left.
    sync_state::put_item({item.uid, item.href, item.etag, item.base, state});
}

void RecordsCalendar::settle() {
    if (answered_.empty())
        return;
    const std::vector<LocalItem> answered = std::move(answered_);
    answered_.clear();
    write([&] {
        for (const LocalItem& item : answered)
            keep(item, true);
    });
}

void RecordsCalendar::forget(const std::string& uid) {
    settle();
    write([&] {
        remove_events_of(uid);
        sync_state::drop_item(uid);
    });
}

void RecordsCalendar::keep_conflict_copy(const std::string& ics, const std::vector<std::string>& fields) {
    std::string named;
    for (const std::string& field : fields)
        named += (named.empty() ? "" : ", ") + field;
    settle();
    write([&] { ics::add_conflict_copy(ics, uid_in(ics), named, zone_); });
}

void RecordsCalendar::atomically(const std::function<void()>& work) {
    settle();
    if (in_step_) {
        work();
        return;
    }
    in_step_ = true;
    try {
        work();
    } catch (...) {
        in_step_ = false;
        batch_.reset();  // rolls back
        throw;
    }
    in_step_ = false;
    if (const std::unique_ptr<database::Batch> batch = std::move(batch_))
        batch->commit();
}

void RecordsCalendar::write(const std::function<void()>& write) {
    if (in_step_) {
        if (!batch_)
            batch_ = std::make_unique<database::Batch>("sync");
        write();
        return;
    }
    database::Batch batch("sync");
    write();
    batch.commit();
}

}  // namespace harnoly::sync
