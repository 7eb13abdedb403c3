#pragma once

#include <coroutine>
#include <type_traits>

#include "Platform/Core/Ref.h"

namespace Platform::Detail {

/// What the promises of tasks and routines share: a member coroutine keeps its object readable while it runs.
struct Promise : PoolAllocated {
    Promise() = default;
    template <class First, class... Rest>
    explicit Promise(First& first, Rest&...) {
        if constexpr (std::is_convertible_v<First*, const Object*>) self = static_cast<const Object*>(&first);
    }

    Pin<const Object> self;
    /// Set for routines only: whether the routine that this coroutine is part of has been stopped.
    const bool* stopped = nullptr;
};

/// A suspended coroutine, waiting to go on.
struct Continuation {
    template <class P>
    static Continuation Of(std::coroutine_handle<P> coroutine) {
        return {coroutine, coroutine.promise().stopped};
    }

    bool IsRoutine() const { return stopped != nullptr; }
    bool CanResume() const { return coroutine && !(stopped && *stopped); }

    std::coroutine_handle<> coroutine;
    const bool* stopped = nullptr;
};

}  // namespace Platform::Detail
