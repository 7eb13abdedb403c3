/*
 * Keeps handlers in the order they were added and chains those of one target by index, newest
 * first, so that a removal searches only that target's handlers. Removed entries are stamped with
 * a post number and dropped later.
 */
#include "common/Events/EventChannel.h"

#include "Platform/Core/Log.h"

void EventChannel::Add(const Handler& handler, const Platform::Object* owner) {
    entries.push_back({handler, owner});
    Link(entries.size() - 1);
}

void EventChannel::Remove(const Handler& handler) {
    const auto last = lastOfTarget.find(handler.target);
    if (last == lastOfTarget.end()) return;
    // `link` points at the index that leads to the entry, in the map or in a newer entry, so one
    // write unlinks it.
    size_t* link = &last->second;
    while (*link != None && entries[*link].handler.method != handler.method) link = &entries[*link].previous;
    if (*link == None) return;

    Entry& entry = entries[*link];
    *link = entry.previous;
    if (last->second == None) lastOfTarget.erase(last);
    // If removed during post 5, it is still called by post 5 but skipped by a nested post 6.
    entry.lastPost = postsBegun;
    ++removed;
    if (postsRunning > 0) return;

    const auto released = std::move(entry.owner);  // last of all: this may free the owner
    if (removed * 2 > entries.size()) DropRemoved();
}

void EventChannel::Post(const void* event) {
    const uint64_t post = ++postsBegun;
    const size_t removedBefore = removed;
    ++postsRunning;
    Platform::Guarded([&] {
        for (size_t i = 0, count = entries.size(); i < count; ++i) {
            if (entries[i].lastPost < post) continue;
            const Handler handler = entries[i].handler;  // a copy, as the call may make the list grow
            handler.call(handler, event);
        }
    });
    if (--postsRunning == 0 && removed > removedBefore) DropRemoved();
}

void EventChannel::Link(size_t index) {
    size_t& last = lastOfTarget.try_emplace(entries[index].handler.target, None).first->second;
    entries[index].previous = std::exchange(last, index);
}

void EventChannel::DropRemoved() {
    std::erase_if(entries, [](const Entry& entry) { return entry.lastPost != Listed; });
    removed = 0;
    // Dropping entries shifts the indices, so the chains are rebuilt from empty.
    for (const Entry& entry : entries) lastOfTarget[entry.handler.target] = None;
    for (size_t i = 0; i < entries.size(); ++i) Link(i);
}
