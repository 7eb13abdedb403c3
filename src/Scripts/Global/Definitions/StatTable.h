#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "Scripts/Global/Definitions/Enums.h"

namespace Qorbel::Lumvark::Global {

/// A map from stat to value that never allocates. A missing stat is not the same as one that is 0.
class StatTable {
public:
    using key_type = StatTypes;
    using mapped_type = float;
    using Entry = std::pair<StatTypes, float>;

    /// Walks the stats that are present, in enumeration order.
    class Iterator {
    public:
        constexpr Iterator(const StatTable& table, uint32_t remaining) : table(&table), remaining(remaining) {}

        constexpr Entry operator*() const {
            const auto stat = static_cast<StatTypes>(std::countr_zero(remaining));
            return {stat, table->Get(stat)};
        }
        constexpr Iterator& operator++() {
            remaining &= remaining - 1;
            return *this;
        }
        constexpr bool operator==(const Iterator&) const = default;

    private:
        const StatTable* table;
        uint32_t remaining;
    };

    constexpr StatTable() = default;
    constexpr StatTable(std::initializer_list<Entry> entries) {
        for (const auto& [stat, value] : entries) Set(stat, value);
    }

    constexpr bool Has(StatTypes stat) const { return (present & Bit(stat)) != 0; }
    /// The value, or 0 when the stat is missing.
    constexpr float Get(StatTypes stat) const { return values[Slot(stat)]; }
    constexpr float Get(StatTypes stat, float fallback) const { return Has(stat) ? Get(stat) : fallback; }
    /// The value of a stat that has to be there; throws std::out_of_range naming it otherwise.
    constexpr float At(StatTypes stat) const {
        if (!Has(stat)) ThrowMissing(stat);
        return Get(stat);
    }

    constexpr void Set(StatTypes stat, float value) {
        values[Slot(stat)] = value;
        present |= Bit(stat);
    }
    /// Raises a stat; a missing one starts at the amount.
    constexpr void Add(StatTypes stat, float amount) { Set(stat, Get(stat) + amount); }
    constexpr void Add(const StatTable& other) {
        for (const auto [stat, amount] : other) Add(stat, amount);
    }
    constexpr void Remove(StatTypes stat) {
        values[Slot(stat)] = 0;
        present &= ~Bit(stat);
    }
    constexpr void Clear() { *this = {}; }

    constexpr int Count() const { return std::popcount(present); }
    constexpr bool IsEmpty() const { return present == 0; }
    constexpr Iterator begin() const { return {*this, present}; }
    constexpr Iterator end() const { return {*this, 0}; }

    constexpr bool operator==(const StatTable&) const = default;

private:
    static_assert(StatCount <= 32, "the presence mask has one bit per stat");

    static constexpr size_t Slot(StatTypes stat) { return static_cast<size_t>(stat); }
    static constexpr uint32_t Bit(StatTypes stat) { return uint32_t{1} << Slot(stat); }
    [[noreturn]] static void ThrowMissing(StatTypes stat);

    std::array<float, StatCount> values{};  // 0 wherever the stat is missing, so Get needs no branch
    uint32_t present = 0;
};

}  // namespace Qorbel::Lumvark::Global
