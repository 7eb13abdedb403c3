#pragma once

#include <any>
#include <cstdint>
#include <functional>

namespace Games::Scripts::Utils {

/// The kit's user lists the events here.
enum class EventID {};

/// A table of handlers per event, with or without an argument.
namespace EventManager {

/// Names one added handler.
enum class Listener : uint64_t {};

Listener AddListener(EventID id, std::function<void()> handler);
Listener AddListener(EventID id, std::function<void(const std::any&)> handler);
void RemoveListener(EventID id, Listener listener);

/// Calls the handlers that the event has at this moment, in order. Once an event has had a handler without an
/// argument, even one that is since removed, its handlers with an argument are never called.
void Dispatch(EventID id, const std::any& argument = {});

}  // namespace EventManager
}  // namespace Games::Scripts::Utils
