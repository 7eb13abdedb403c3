#pragma once

#include <ranges>

#include "Platform/Core/Random.h"

namespace Games::Scripts::Utils::Extension::GameExtension {

/// One of the items, each as likely as any other. Throws when there are none.
template <std::ranges::random_access_range Items>
std::ranges::range_reference_t<const Items> GetRandom(const Items& items,
                                                      Platform::RandomStream& stream = Platform::Random::Gameplay()) {
    return stream.Pick(items);
}

}  // namespace Games::Scripts::Utils::Extension::GameExtension
