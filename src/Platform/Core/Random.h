#pragma once

#include <cstdint>
#include <ranges>
#include <stdexcept>

#include "Platform/Core/Math.h"

namespace Platform {

/// A seeded source of random numbers that gives the same sequence on every machine.
class RandomStream {
public:
    /// Streams of one seed are independent of each other.
    explicit RandomStream(uint64_t seed, uint64_t stream = 0);

    uint32_t Next();
    /// In [0, 1], both ends included.
    float Value();
    /// In [min, max], both ends included.
    float Range(float min, float max) { return Lerp(min, max, Value()); }
    /// In [min, max); `min` when that range is empty.
    int Range(int min, int max);
    Vec2 InsideUnitCircle();
    /// One of the items, each as likely as any other. Throws when there are none.
    template <std::ranges::random_access_range Items>
    std::ranges::range_reference_t<const Items> Pick(const Items& items) {
        if (std::ranges::empty(items)) throw std::out_of_range("There is nothing to pick from");
        return std::ranges::begin(items)[Range(0, static_cast<int>(std::ranges::size(items)))];
    }

private:
    uint64_t state;
};

namespace Random {

/// The stream behind every draw that can change the course of a game.
RandomStream& Gameplay();
/// The stream for what is only seen or heard, so that it cannot change a battle.
RandomStream& Cosmetic();

inline float Value() { return Gameplay().Value(); }
inline float Range(float min, float max) { return Gameplay().Range(min, max); }
inline int Range(int min, int max) { return Gameplay().Range(min, max); }
inline Vec2 InsideUnitCircle() { return Gameplay().InsideUnitCircle(); }
decltype(auto) Pick(const auto& items) { return Gameplay().Pick(items); }

}  // namespace Random
}  // namespace Platform
