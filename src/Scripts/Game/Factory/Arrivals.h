#pragma once

#include <vector>

#include "common/Prelude.h"

namespace Qorbel::Lumvark::Gameplay {

/// Waits for every creation and gives what exists at the end. A failure of one, of whatever kind, is logged and does
/// not cost the rest. Only a cancellation ends the wait: what the creations were for is gone then.
template <class T>
Task<std::vector<Ref<T>>> Arrivals(std::vector<Task<Ref<T>>> creations) {
    std::vector<Ref<T>> arrived;
    for (Task<Ref<T>>& creation : creations) {
        try {
            arrived.push_back(co_await creation);
        } catch (const CancelledError&) {
            throw;
        } catch (...) {
            LogException();
        }
    }
    std::erase_if(arrived, [](const Ref<T>& made) { return !made; });
    co_return arrived;
}

}  // namespace Qorbel::Lumvark::Gameplay
