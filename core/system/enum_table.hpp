// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Tables indexed by an enumeration: the check that keeps one in step with its
// enumeration, and the look-up.
#pragma once

#include <cstddef>

namespace harnoly {

// True when `table` holds one entry for each enumerator up to `last`, each at
// its enumerator's own index, as its `key` says.
template <typename Entry, std::size_t size, typename Enum>
constexpr bool indexed_by_enum(const Entry (&table)[size], Enum Entry::*key, Enum last) {
    for (std::size_t i = 0; i < size; ++i) {
        if (table[i].*key != static_cast<Enum>(i))
            return false;
    }
    return size == static_cast<std::size_t>(last) + 1;
}

// The entry of `value`; null for a value past the table's end.
template <typename Entry, std::size_t size, typename Enum>
constexpr const Entry* entry_of(const Entry (&table)[size], Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < size ? &table[index] : nullptr;
}

}  // namespace harnoly
