// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Finding a position in a list by its key, for a list that is filled once
// and then only read.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

namespace harnoly {

// Open addressing over the keys' hashes in one block: no allocation per key,
// and the keys themselves (left in the list) are read only to tell apart two
// with the same hash. A key's hash is best taken while reading it, when its
// text is at hand, rather than from the finished list.
class KeyIndex {
public:
    static std::size_t hash(std::string_view key) noexcept { return std::hash<std::string_view>{}(key); }

    // Indexes positions 0 .. hashes.size() - 1, where hashes[i] is the hash of
    // key_at(i); of equal keys, the last position is kept. Returns the first
    // position whose key an earlier one already has, or none: the caller
    // learns of a repeated key without a second pass.
    template <class KeyAt>
    std::optional<std::uint32_t> build(const std::vector<std::size_t>& hashes, KeyAt key_at) {
        slots_.assign(std::bit_ceil(2 * hashes.size() + 1), Slot{});
        std::optional<std::uint32_t> repeated;
        for (std::uint32_t i = 0; i < hashes.size(); ++i) {
            Slot& slot =
                slot_of(slots_, hashes[i], [&](std::uint32_t at) { return key_at(at) == key_at(i); });
            if (slot.position != kEmpty && !repeated)
                repeated = i;
            slot = {i, static_cast<std::uint32_t>(hashes[i])};
        }
        return repeated;
    }

    // The position of `key`, or none.
    template <class KeyAt>
    std::optional<std::uint32_t> find(std::string_view key, KeyAt key_at) const {
        if (slots_.empty())
            return std::nullopt;
        const Slot& slot = slot_of(slots_, hash(key), [&](std::uint32_t at) { return key_at(at) == key; });
        if (slot.position == kEmpty)
            return std::nullopt;
        return slot.position;
    }

private:
    static constexpr std::uint32_t kEmpty = std::numeric_limits<std::uint32_t>::max();

    struct Slot {
        std::uint32_t position = kEmpty;
        std::uint32_t hash = 0;  // the low half of the key's hash
    };

    // The slot of the key with `hash` that `same_key(position)` accepts, or
    // the empty slot where it goes (there is always one: at most half are used).
    template <class Slots, class SameKey>
    static auto& slot_of(Slots& slots, std::size_t hash, SameKey same_key) {
        const std::size_t mask = slots.size() - 1;
        const auto low = static_cast<std::uint32_t>(hash);
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            auto& slot = slots[i];
            if (slot.position == kEmpty || (slot.hash == low && same_key(slot.position)))
                return slot;
        }
    }

    std::vector<Slot> slots_;  // a power of two, at most half full
};

}  // namespace harnoly
