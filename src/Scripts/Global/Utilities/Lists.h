#pragma once

#include <set>
#include <vector>

#include "common/Prelude.h"

namespace Qorbel::Lumvark::Global::Utilities {

/// Kept apart from the gameplay stream, so that picking from lists does not change a battle.
struct ListRandom {
    RandomStream s_Random{Runtime::Current().Options().seed, 3};
};

/// `count` distinct items chosen at random, in the list's order; all of them when there are no more than that.
template <class T>
std::vector<T> GetRandomItemsFromList(const std::vector<T>& list, int count) {
    const int size = static_cast<int>(list.size());
    if (count >= size) return list;
    std::set<int> chosen;
    while (std::ssize(chosen) < count) chosen.insert(Runtime::Current().Service<ListRandom>().s_Random.Range(0, size));
    std::vector<T> items;
    for (const int index : chosen) items.push_back(list[index]);
    return items;
}

}  // namespace Qorbel::Lumvark::Global::Utilities
