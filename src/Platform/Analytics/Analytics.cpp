/*
 * Writes level events to the log and keeps one replaceable service per runtime. The holder starts
 * with the logging base class, so `Current` works before any call to `Replace`.
 */
#include "Platform/Analytics/Analytics.h"

#include <fmt/format.h>

#include "Platform/Core/Log.h"
#include "Platform/Core/Runtime.h"

namespace Platform {
namespace {

struct CurrentAnalytics {
    std::shared_ptr<Analytics> service = std::make_shared<Analytics>();
};

}  // namespace

void Analytics::LevelStarted(int levelNumber) { LogInfo(fmt::format("Analytics: level {} started", levelNumber)); }

void Analytics::LevelCompleted() { LogInfo("Analytics: level completed"); }

void Analytics::LevelFailed(std::string_view reason) { LogInfo(fmt::format("Analytics: level failed ({})", reason)); }

Analytics& Analytics::Current() { return *Runtime::Current().Service<CurrentAnalytics>().service; }

// Fetch `Current` afresh after this: a reference taken earlier dangles if the holder was the old
// service's last owner.
void Analytics::Replace(std::shared_ptr<Analytics> service) {
    Runtime::Current().Service<CurrentAnalytics>().service = std::move(service);
}

}  // namespace Platform
