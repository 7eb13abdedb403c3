#pragma once

#include <bit>
#include <type_traits>

#include "common/Events/EventChannel.h"
#include "common/Singleton/Singleton.h"

/// The bus through which components that must not know each other exchange events.
///
///     EventDispatcher::Instance().Register<GameEvents::OnPerkChosen>(this, &Engine::OnPerkChosen);
///     EventDispatcher::Instance().Post(GameEvents::OnPerkChosen{perk});
///
/// Each event type has two separate channels: one for handlers that take the record, and one for handlers that take
/// nothing. Handlers run in the order they were registered; changes made during a post count from the next one.
/// A component that is destroyed without unregistering is still called. Any other target must unregister before it
/// goes.
class EventDispatcher : public Pellorin::Utilities::Singleton::Singleton<EventDispatcher> {
public:
    template <class Event, class Owner, class Function>
    void Register(std::type_identity_t<Owner>* target, Function Owner::* method) {
        const Object* owner = nullptr;
        if constexpr (std::is_base_of_v<Object, Owner>) owner = target;
        ChannelOf<Event, TakesRecord<Event, Owner, Function>>().Add(Erase<Event>(target, method), owner);
    }

    template <class Event, class Owner, class Function>
    void Unregister(std::type_identity_t<Owner>* target, Function Owner::* method) {
        ChannelOf<Event, TakesRecord<Event, Owner, Function>>().Remove(Erase<Event>(target, method));
    }

    /// Reaches the handlers that take the record.
    template <class Event>
    void Post(Event eventData) {
        ChannelOf<Event, true>().Post(&eventData);
    }

    /// Reaches the handlers that take nothing.
    template <class Event>
    void Post() {
        ChannelOf<Event, false>().Post(nullptr);
    }

private:
    template <class Event, class Owner, class Function>
    static constexpr bool TakesRecord = std::is_invocable_v<Function Owner::*, Owner&, const Event&>;

    template <class Event, bool WithRecord>
    struct Channel : EventChannel {};

    template <class Event, bool WithRecord>
    static EventChannel& ChannelOf() {
        return Runtime::Current().Service<Channel<Event, WithRecord>>();
    }

    template <class Event, class Owner, class Function>
    static EventChannel::Handler Erase(Owner* target, Function Owner::* method) {
        const auto call = [](const EventChannel::Handler& handler, [[maybe_unused]] const void* event) {
            Owner& owner = *static_cast<Owner*>(handler.target);
            const auto function = std::bit_cast<Function Owner::*>(handler.method);
            if constexpr (TakesRecord<Event, Owner, Function>)
                static_cast<void>((owner.*function)(*static_cast<const Event*>(event)));
            else static_cast<void>((owner.*function)());
        };
        return {target, std::bit_cast<EventChannel::Handler::Method>(method), call};
    }
};
