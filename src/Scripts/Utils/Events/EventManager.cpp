#include "Scripts/Utils/Events/EventManager.h"

#include <map>

#include "common/Prelude.h"

namespace Games::Scripts::Utils::EventManager {
namespace {

template <class... Args>
class Table {
public:
    void Add(EventID id, Listener listener, std::function<void(Args...)> handler) {
        entries[id].emplace(listener, std::move(handler));
    }

    void Remove(EventID id, Listener listener) {
        if (entries.contains(id)) entries[id].erase(listener);
    }

    /// False when the event has no entry.
    bool Call(EventID id, Args... args) const {
        if (!entries.contains(id)) return false;
        const auto snapshot = entries.at(id);  // handlers may add and remove
        for (const auto& [listener, handler] : snapshot) handler(args...);
        return true;
    }

private:
    std::map<EventID, std::map<Listener, std::function<void(Args...)>>> entries;
};

struct Tables {
    static Tables& Get() { return Runtime::Current().Service<Tables>(); }
    Listener NextListener() { return Listener{++added}; }

    Table<> Events;
    Table<const std::any&> ParamEvents;
    uint64_t added = 0;
};

}  // namespace

Listener AddListener(EventID id, std::function<void()> handler) {
    const Listener listener = Tables::Get().NextListener();
    Tables::Get().Events.Add(id, listener, std::move(handler));
    return listener;
}

Listener AddListener(EventID id, std::function<void(const std::any&)> handler) {
    const Listener listener = Tables::Get().NextListener();
    Tables::Get().ParamEvents.Add(id, listener, std::move(handler));
    return listener;
}

void RemoveListener(EventID id, Listener listener) {
    Tables::Get().Events.Remove(id, listener);
    Tables::Get().ParamEvents.Remove(id, listener);
}

void Dispatch(EventID id, const std::any& argument) {
    if (!Tables::Get().Events.Call(id)) Tables::Get().ParamEvents.Call(id, argument);
}

}  // namespace Games::Scripts::Utils::EventManager
