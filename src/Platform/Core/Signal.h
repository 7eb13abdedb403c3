#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Platform/Core/Log.h"
#include "Platform/Core/Object.h"

namespace Platform {

/// A notice that objects can listen to. A listener that has been destroyed is skipped, so it need not disconnect.
template <class... Args>
class Signal {
public:
    /// `handler` may capture `owner` by plain pointer: it is never called once `owner` is destroyed.
    void Connect(const Object& owner, std::function<void(Args...)> handler) {
        Change([&](Listeners& all) { all.push_back({owner.GetHandle(), std::move(handler)}); });
    }

    template <class T, class Method>
    void Connect(T* owner, Method method) {
        Connect(*owner, [owner, method](Args... args) { std::invoke(method, owner, args...); });
    }

    /// Removes every handler of `owner`.
    void Disconnect(const Object& owner) {
        Change([&](Listeners& all) {
            std::erase_if(all, [&](const Listener& each) { return each.owner == owner.GetHandle(); });
        });
    }

    /// Calls the handlers connected at this moment, in order. One that throws is logged and the rest still run.
    void Emit(Args... args) const {
        const auto snapshot = listeners;
        if (!snapshot) return;
        for (const Listener& listener : *snapshot)
            if (listener.owner.IsAlive()) Guarded([&] { listener.handler(args...); });
    }

private:
    struct Listener {
        Handle owner;
        std::function<void(Args...)> handler;
    };
    using Listeners = std::vector<Listener>;

    // A running Emit holds the old list, so handlers may connect and disconnect freely.
    void Change(auto edit) {
        if (listeners.use_count() != 1) listeners = std::make_shared<Listeners>(listeners ? *listeners : Listeners{});
        std::erase_if(*listeners, [](const Listener& each) { return !each.owner.IsAlive(); });
        edit(*listeners);
    }

    std::shared_ptr<Listeners> listeners;
};

}  // namespace Platform
