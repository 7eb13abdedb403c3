/*
 * Does the work on the calling thread while a second thread waits to hear that it has returned.
 */
#include "Support/Watchdog.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

void WithinTenSeconds(const std::string& what, const std::function<void()>& work) {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    std::jthread watch([&] {
        std::unique_lock lock(mutex);
        if (done.wait_for(lock, std::chrono::seconds(10), [&] { return finished; })) return;
        std::fprintf(stderr, "%s: still running after ten seconds\n", what.c_str());
        // Exits without running destructors, which might wait for the work that hangs.
        std::_Exit(1);
    });
    work();
    // Released before `watch` is joined, as locals are destroyed in reverse order; the watcher
    // needs the mutex to wake up.
    std::scoped_lock lock(mutex);
    finished = true;
    done.notify_one();
}
