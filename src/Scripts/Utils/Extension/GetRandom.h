#pragma once

#include <ranges>
#include <stdexcept>

#include "Platform/Core/Random.h"

namespace Games::Scripts::Utils::Extension::GameExtension {

/// One of the items, each as likely as any other. Throws when there are none.
template <std::ranges::random_access_range Items>
std::ranges::range_reference_t<const Items> GetRandom(const Items& items,
                                                      Platform::RandomStream& stream = Platform::Random::Gameplay()) {
    if (std::ranges::empty(items)) throw std::out_of_range("GetRandom needs at least one item");
    return std::ranges::begin(items)[stream.Range(0, static_cast<int>(std::ranges::size(items)))];
}

}  // namespace Games::Scripts::Utils::Extension::GameExtension
