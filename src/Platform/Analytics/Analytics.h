#pragma once

#include <memory>
#include <string_view>

namespace Platform {

/// Where the game reports how levels go. This base writes each event to the log.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void LevelStarted(int levelNumber);
    virtual void LevelCompleted();
    virtual void LevelFailed(std::string_view reason);

    /// The service of the current runtime.
    static Analytics& Current();
    static void Replace(std::shared_ptr<Analytics> service);
};

}  // namespace Platform
