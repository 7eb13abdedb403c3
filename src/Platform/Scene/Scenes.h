#pragma once

#include <exception>
#include <memory>
#include <string>

#include "Platform/Core/Runtime.h"
#include "Platform/Core/Signal.h"
#include "Platform/Tasks/Sync.h"

namespace Platform {

enum class LoadSceneMode {
    /// First destroys every root that is not marked to survive scene loads.
    Single,
    Additive,
};

/// A scene on its way in.
class SceneLoad {
public:
    bool IsDone() const { return completion.IsDone(); }
    /// From 0 to 1.
    float Progress() const;
    /// Set when the scene could not be loaded, which is also logged. Nothing was unloaded then.
    const std::exception_ptr& Error() const { return error; }
    QueueWait Wait() { return completion.Wait(); }

private:
    friend class Scenes;

    int64_t startFrame = 0;
    int frames = 1;
    Completion completion;
    std::exception_ptr error;
};

/// Loads scenes by name. The scene "Name" is the template "Scenes/Name.scene", whose children become roots.
/// A scene arrives among the finished loads of a later frame, never in the middle of somebody's call.
class Scenes {
public:
    static Scenes& Get() { return Runtime::Current().Service<Scenes>(); }
    static std::string AddressOf(const std::string& name) { return "Scenes/" + name + ".scene"; }
    /// Whether the template at `address` is one, whose children would each stand in the world as a root.
    static bool IsScene(std::string_view address) {
        return address.starts_with("Scenes/") && address.ends_with(".scene");
    }

    /// Arrives in the next frame.
    static std::shared_ptr<SceneLoad> Load(const std::string& name, LoadSceneMode mode);
    /// Takes as long as any other load, and a frame more.
    static std::shared_ptr<SceneLoad> LoadAsync(const std::string& name, LoadSceneMode mode);

    /// After the scene's objects have woken and before they start.
    Signal<const std::string&, LoadSceneMode> loaded;

private:
    static std::shared_ptr<SceneLoad> Begin(const std::string& name, LoadSceneMode mode, int frames);
};

}  // namespace Platform
