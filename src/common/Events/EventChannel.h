#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "Platform/Core/Ref.h"

/// The ordered handlers of one channel of the event bus. Adding and removing take constant time on average.
class EventChannel {
public:
    /// An object and one of its member functions, with their types erased.
    struct Handler {
        using Method = std::array<std::byte, sizeof(void (EventChannel::*)())>;

        void* target;
        Method method;
        void (*call)(const Handler& handler, const void* event);
    };

    /// `owner` is kept readable for as long as the handler is listed.
    void Add(const Handler& handler, const Platform::Object* owner);
    /// Removes the last occurrence.
    void Remove(const Handler& handler);
    /// Calls the handlers that are listed at this moment. One that throws is logged and ends the post.
    void Post(const void* event);

private:
    static constexpr size_t None = SIZE_MAX;
    static constexpr uint64_t Listed = UINT64_MAX;

    /// A removed entry stays in place until no post is running, since those that began earlier still call it.
    struct Entry {
        Handler handler;
        Platform::Pin<const Platform::Object> owner;
        size_t previous = None;      ///< The listed entry of the same target before this one.
        uint64_t lastPost = Listed;  ///< The newest post that had begun when it was removed.
    };

    void Link(size_t index);
    void DropRemoved();

    std::vector<Entry> entries;
    std::unordered_map<const void*, size_t> lastOfTarget;
    size_t removed = 0;
    uint64_t postsBegun = 0;
    int postsRunning = 0;
};
