/*
 * Both ways of loading go through `Begin`, which returns a `SceneLoad` at once and leaves the work
 * to a callback that shares it.
 */
#include "Platform/Scene/Scenes.h"

#include "Platform/Scene/Template.h"
#include "Platform/Scene/World.h"

namespace Platform {

float SceneLoad::Progress() const {
    // Begun at frame 10 with 4 frames to take, it gives 0.5 at frame 12.
    return IsDone() ? 1 : Clamp01(static_cast<float>(Time::FrameCount() - startFrame) / static_cast<float>(frames));
}

std::shared_ptr<SceneLoad> Scenes::Load(const std::string& name, LoadSceneMode mode) { return Begin(name, mode, 1); }

std::shared_ptr<SceneLoad> Scenes::LoadAsync(const std::string& name, LoadSceneMode mode) {
    return Begin(name, mode, Assets::Get().NextLoadFrames() + 1);
}

std::shared_ptr<SceneLoad> Scenes::Begin(const std::string& name, LoadSceneMode mode, int frames) {
    auto load = std::make_shared<SceneLoad>();
    load->startFrame = Time::FrameCount();
    load->frames = frames;
    Assets::Get().FinishAfter(frames, [load, name, mode] {
        try {
            // Comes before the unloading, so that a template that fails to load leaves the world
            // as it was.
            const auto scene = Assets::LoadNow<Template>(AddressOf(name));
            if (mode == LoadSceneMode::Single) World::Get().UnloadScenes();
            scene->InstantiateChildrenAsRoots();
            Get().loaded.Emit(name, mode);
        } catch (...) {
            load->error = std::current_exception();
            LogException();
        }
        // Reached after a failure too, with `error` already set for whoever waits.
        load->completion.Complete();
    });
    return load;
}

}  // namespace Platform
