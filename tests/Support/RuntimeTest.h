#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Core/Runtime.h"
#include "Platform/Scene/Template.h"
#include "Platform/Scene/TypeRegistry.h"
#include "Platform/Storage/TempFolder.h"
#include "Platform/Tasks/Task.h"

/// A Runtime over the shipped content and an empty data folder, with the engine's own types registered.
/// The test fails if it leaves an error in the log that it did not take with `TakeErrors`.
class RuntimeTest : public testing::Test {
protected:
    static constexpr float FrameTime = 1.f / 60;

    RuntimeTest() { Restart(); }
    ~RuntimeTest() override;

    /// Drops the Runtime and makes a new one from `options`, on the same data folder.
    void Restart();

    void Step(int frames = 1);
    void RunFor(float seconds);
    /// Steps until the condition holds; false when it does not within the time.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 30);
    template <class T>
    T Await(Platform::Task<T> task) {
        if (!RunUntil([&] { return task.IsDone(); })) throw std::runtime_error("The task never finished");
        return task.Result();
    }

    /// Supplies a content file from memory.
    static void AddFile(std::string path, std::string text);
    /// Clones a template given as text.
    Platform::Ref<Platform::SceneObject> Spawn(std::string json, const Platform::Placement& placement = {});
    /// A new root object that carries a `T`.
    template <class T>
    static Platform::Ref<T> Make() {
        return Platform::SceneObject::Create()->AddComponent<T>();
    }

    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

    Platform::TempFolder dataFolder;
    /// Every line of every level.
    std::vector<std::string> log;
    Platform::RuntimeOptions options = DefaultOptions();
    std::optional<Platform::Runtime> runtime;

private:
    Platform::RuntimeOptions DefaultOptions();

    std::vector<std::string> errors;
    int spawned = 0;
};

MATCHER_P2(IsNearPoint, x, y, "") { return std::abs(arg.x - x) < 1e-3f && std::abs(arg.y - y) < 1e-3f; }

namespace glm {
inline void PrintTo(const vec2& v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ')'; }
inline void PrintTo(const vec3& v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ", " << v.z << ')'; }
}  // namespace glm
