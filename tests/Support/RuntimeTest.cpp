/*
 * Gives a test a running engine, moves it on frame by frame and feeds it content from memory. The
 * log sink collects errors as they come, and the destructor fails the test if any are left.
 */
#include "Support/RuntimeTest.h"

#include <unistd.h>

#include "Platform/Assets/Content.h"
#include "Platform/Assets/ContentFolder.h"
#include "Platform/Types.h"

using namespace Platform;

RuntimeTest::~RuntimeTest() {
    // Shut down first, so that errors logged on the way out count too, and while `errors`, which
    // the sink writes to, still exists.
    runtime.reset();
    EXPECT_THAT(errors, testing::IsEmpty()) << "errors were logged";
}

RuntimeOptions RuntimeTest::DefaultOptions() {
    return {.contentFolders = {FindNearProgram("content")},
            .dataFolder = dataFolder.Path(),
            .logSink = [this](LogLevel level, std::string_view text) {
                log.emplace_back(text);
                if (level == LogLevel::Error) errors.emplace_back(text);
            }};
}

void RuntimeTest::Restart() {
    // `emplace` destroys the old Runtime before it builds the new one, so two never share the data
    // folder.
    runtime.emplace(options);
    RegisterPlatformTypes(TypeRegistry::Get());
}

void RuntimeTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) runtime->Step(FrameTime);
}

void RuntimeTest::RunFor(float seconds) { Step(RoundToInt(seconds / FrameTime)); }

bool RuntimeTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is checked before the first frame and after the last: one second allows 60
    // frames and 61 checks.
    for (int left = RoundToInt(seconds / FrameTime); !condition(); --left) {
        if (left == 0) return false;
        Step();
    }
    return true;
}

void RuntimeTest::AddFile(std::string path, std::string text) { Content::Get().Add(std::move(path), std::move(text)); }

Ref<SceneObject> RuntimeTest::Spawn(std::string json, const Placement& placement) {
    // A new number for each call keeps a template from being mistaken for one loaded earlier.
    const std::string address = "Spawned" + std::to_string(++spawned) + ".prefab";
    AddFile(address + ".json", std::move(json));
    return Assets::LoadNow<Template>(address)->Instantiate(placement);
}
