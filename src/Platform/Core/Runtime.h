#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Core/Device.h"
#include "Platform/Core/Enum.h"
#include "Platform/Core/Log.h"

namespace Platform {

/// The steps of a frame, in order.
enum class Phase {
    Input,
    Starts,
    Loads,
    TaskWaits,
    Update,
    RoutineWaits,
    Skeletons,
    Tweens,
    Particles,
    LateUpdate,
    Destructions,
    Layout,
    Draw,
    EndOfFrame,
};

struct RuntimeOptions {
    /// Searched in order, so that a folder can stand in for single files of a later one.
    std::vector<std::filesystem::path> contentFolders;
    /// Where the player's files live.
    std::filesystem::path dataFolder;
    uint64_t seed = 1;
    /// When above 0, every load, even of a loaded asset, takes 1 to this many frames.
    int slowLoads = 0;
    /// Standard error when empty.
    std::function<void(LogLevel, std::string_view)> logSink;
    /// For time stamps only: nothing in the simulation reads it.
    std::function<std::chrono::system_clock::time_point()> wallClock = std::chrono::system_clock::now;
};

struct Clock {
    int64_t frame = 0;
    float delta = 0, unscaledDelta = 0, scale = 1;
    double now = 0, unscaledNow = 0, realNow = 0;
};

/// Why the program cannot go on.
struct FatalError {
    int exitCode = 1;
    std::string reason;
};

/// Owns everything that lives as long as the game does, and runs its frames. Dropping it leaves nothing behind.
/// There is one at a time, used from one thread.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    static Runtime& Current() { return *current; }
    static bool Exists() { return current != nullptr; }

    /// Runs one frame of the given length.
    void Step(float seconds);
    /// Real time that went by without frames, as in the background.
    void PassRealTime(double seconds) { clock.realNow += seconds; }
    /// Tells every enabled component, when the state changes.
    void SetInBackground(bool background);
    bool IsInBackground() const { return inBackground; }

    /// This Runtime's one `T`, made on first use and dropped with the Runtime, latest first.
    template <class T>
    T& Service() {
        if (T* service = FindService<T>()) [[likely]]
            return *service;
        return *static_cast<T*>(AddService(serviceIndex<T>, std::make_shared<T>()));
    }

    template <class T>
    T* FindService() const {
        return serviceIndex<T> < services.size() ? static_cast<T*>(services[serviceIndex<T>]) : nullptr;
    }

    /// Has `step` run in that phase of every frame. A service adds its steps in its constructor.
    void AddStep(Phase phase, std::function<void()> step);

    /// Asks whoever steps the frames to end the program. The first reason stands.
    void Fail(int exitCode, std::string reason);
    const std::optional<FatalError>& Failure() const { return failure; }

    const RuntimeOptions& Options() const { return options; }
    int ErrorCount() const { return errorCount; }
    void CountError() { ++errorCount; }

    Clock clock;
    Display display;
    Input input;

private:
    void* AddService(size_t index, std::shared_ptr<void> service);

    static inline Runtime* current = nullptr;
    static inline size_t serviceKinds = 0;
    template <class T>
    static inline const size_t serviceIndex = serviceKinds++;

    RuntimeOptions options;
    std::vector<void*> services;
    std::vector<std::pair<size_t, std::shared_ptr<void>>> servicesByAge;
    std::array<std::deque<std::function<void()>>, EnumCount<Phase>> steps;
    std::optional<FatalError> failure;
    int errorCount = 0;
    bool inBackground = false;
};

namespace Time {
/// The length of this frame in game time, in seconds.
inline float Delta() { return Runtime::Current().clock.delta; }
inline float UnscaledDelta() { return Runtime::Current().clock.unscaledDelta; }
/// Game seconds since the start.
inline double Now() { return Runtime::Current().clock.now; }
/// Real seconds since the start, time in the background included.
inline double RealNow() { return Runtime::Current().clock.realNow; }
inline int64_t FrameCount() { return Runtime::Current().clock.frame; }
}  // namespace Time

}  // namespace Platform
