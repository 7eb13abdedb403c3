/*
 * Takes the place of `getaddrinfo` in the test program, so that a lookup of one name blocks while
 * a `LateLookup` lives. The object, the waiting test and the threads that look names up share one
 * gate, whose mutex guards both the flag and the count.
 */
#include "Scripts/Utils/Web/LateLookup.h"

#include <dlfcn.h>
#include <netdb.h>

#include <condition_variable>
#include <cstring>
#include <mutex>

namespace {

struct Gate {
    std::mutex mutex;
    std::condition_variable changed;
    bool held = false;
    int asked = 0;
};

Gate& TheGate() {
    static Gate gate;
    return gate;
}

}  // namespace

LateLookup::LateLookup() {
    const std::scoped_lock lock(TheGate().mutex);
    TheGate().held = true;
    TheGate().asked = 0;
}

LateLookup::~LateLookup() {
    {
        const std::scoped_lock lock(TheGate().mutex);
        TheGate().held = false;
    }
    TheGate().changed.notify_all();
}

bool LateLookup::WaitUntilAsked(std::chrono::milliseconds limit) {
    std::unique_lock lock(TheGate().mutex);
    // Only lookups since the last successful wait count: after one has been seen, `asked` must
    // reach 2. A timeout leaves `seen` as it was.
    if (!TheGate().changed.wait_for(lock, limit, [this] { return TheGate().asked > seen; })) return false;
    seen = TheGate().asked;
    return true;
}

// Stands in for the C library's lookup in the whole test program, and hands every other name on to it.
extern "C" int getaddrinfo(const char* node, const char* service, const addrinfo* hints, addrinfo** result) {
    using Lookup = int (*)(const char*, const char*, const addrinfo*, addrinfo**);
    // Finds the next definition after this one, the C library's own.
    static const auto next = reinterpret_cast<Lookup>(dlsym(RTLD_NEXT, "getaddrinfo"));
    if (node && std::strcmp(node, LateLookup::Name) == 0) {
        Gate& gate = TheGate();
        std::unique_lock lock(gate.mutex);
        ++gate.asked;
        gate.changed.notify_all();
        // Waiting gives up the mutex, so the test can go on meanwhile. The limit ends the wait
        // even if the gate stays held.
        gate.changed.wait_for(lock, std::chrono::seconds(10), [&] { return !gate.held; });
        node = "127.0.0.1";
    }
    return next(node, service, hints, result);
}
