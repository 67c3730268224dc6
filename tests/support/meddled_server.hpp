// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// A real server with one thing done to the next write: its answer lost
// after it got through, the write held back and landing only just before
// the one after it (a slow server answering a client that gave up),
// someone else's write landing just before it, or something done here
// while it is on its way.
#pragma once

#include "core/sync/calendar_server.hpp"

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace harnoly::test_support {

class MeddledServer final : public sync::CalendarServer {
public:
    enum class Meddle { none, lose_answer, arrive_late, write_first, meanwhile };
    explicit MeddledServer(sync::CalendarServer& real) : real_(real) {}
    // `rival` is the other writer's text for write_first.
    void next_put(Meddle meddle, std::string rival = {}) {
        meddle_ = meddle;
        rival_ = std::move(rival);
    }
    // `meanwhile`: what runs while the next write is on its way, after the
    // server took it and before its answer is read (the user at work).
    void next_put(std::function<void()> meanwhile) {
        meddle_ = Meddle::meanwhile;
        meanwhile_ = std::move(meanwhile);
    }

    std::string href_for(const std::string& name) const override { return real_.href_for(name); }
    sync::Changes changes_since(const std::string& token) override { return real_.changes_since(token); }
    std::vector<sync::ResourceTag> list() override { return real_.list(); }
    std::vector<sync::Resource> fetch(const std::vector<std::string>& hrefs) override {
        return real_.fetch(hrefs);
    }
    void remove(const std::string& href, const std::string& etag) override { real_.remove(href, etag); }
    std::optional<std::string> put(const std::string& href, const std::string& ics,
                                   const sync::WriteCondition& condition) override {
        if (held_) {
            const Held late = *std::exchange(held_, std::nullopt);
            real_.put(late.href, late.ics, late.condition);
        }
        const Meddle meddle = std::exchange(meddle_, Meddle::none);
        if (meddle == Meddle::arrive_late) {
            held_ = Held{href, ics, condition};
            throw sync::ServerError("PUT " + href + ": no answer within the time allowed", 0);
        }
        if (meddle == Meddle::write_first) {
            const auto current = real_.fetch({href});
            real_.put(href, rival_, {current.empty() ? "" : current.front().etag});
        }
        std::optional<std::string> etag;
        try {
            etag = real_.put(href, ics, condition);
        } catch (const sync::ConditionFailed&) {
            ++conditions_failed_;
            throw;
        }
        if (meddle == Meddle::meanwhile)
            std::exchange(meanwhile_, {})();
        if (meddle == Meddle::lose_answer)
            throw sync::ServerError("PUT " + href + ": the connection closed before the answer", 0);
        return etag;
    }

    // How many writes met a failed condition (412).
    int conditions_failed() const { return conditions_failed_; }

private:
    struct Held {
        std::string href, ics;
        sync::WriteCondition condition;
    };
    sync::CalendarServer& real_;
    Meddle meddle_ = Meddle::none;
    std::string rival_;
    std::function<void()> meanwhile_;
    std::optional<Held> held_;
    int conditions_failed_ = 0;
};

}  // namespace harnoly::test_support
