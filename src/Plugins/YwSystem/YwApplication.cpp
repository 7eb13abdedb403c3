/*
 * Keeps callbacks by scene name from the request for a load until they are forgotten. `LoadLevel`
 * stores one, the root's `OnLoaded` looks it up, and `OnUnloaded` or `LoadRoot` erases it. The map
 * belongs to the current runtime, so all callers there share it.
 */
#include "Plugins/YwSystem/YwApplication.h"

#include <map>

namespace YwApplication {
namespace {

struct Callbacks {
    std::map<std::string, OnLoadedDelegate> m_OnLoaded;
};

auto& Remembered() { return Runtime::Current().Service<Callbacks>().m_OnLoaded; }

}  // namespace

std::shared_ptr<SceneLoad> LoadLevel(const std::string& sceneName, bool async, bool additive,
                                     OnLoadedDelegate onLoaded) {
    // Stored before the load starts, so that the callback is in place however early the root
    // reports itself. `emplace` leaves an existing entry alone, so a repeated request neither
    // replaces the callback nor loads.
    if (!Remembered().emplace(sceneName, std::move(onLoaded)).second) return nullptr;
    const LoadSceneMode mode = additive ? LoadSceneMode::Additive : LoadSceneMode::Single;
    return async ? Scenes::LoadAsync(sceneName, mode) : Scenes::Load(sceneName, mode);
}

void OnLoaded(SceneObject& root) {
    const auto found = Remembered().find(root.Name());
    if (found == Remembered().end()) throw std::logic_error("Nobody asked for a scene named \"" + root.Name() + "\"");
    // Called through a copy, so that a callback which leads to `OnUnloaded` does not destroy the
    // function that is running.
    if (const OnLoadedDelegate callback = found->second) callback(root);
}

void OnUnloaded(const SceneObject& root) { Remembered().erase(root.Name()); }

Task<Ref<SceneObject>> LoadRoot(std::string sceneName, bool async, bool additive) {
    const auto root = std::make_shared<Ref<SceneObject>>();
    const auto load = LoadLevel(sceneName, async, additive, [root](SceneObject& reported) { *root = reported; });
    if (!load) throw std::logic_error("The scene \"" + sceneName + "\" is being loaded already");
    co_await load->Wait();
    // Erased before the checks that throw, so that a failed load can be asked for again.
    Remembered().erase(sceneName);
    if (load->Error()) throw ContentError("The scene \"" + sceneName + "\" could not be opened");
    if (!*root) throw ContentError("The scene \"" + sceneName + "\" has no root of that name with a YwRoot");
    co_return *root;
}

}  // namespace YwApplication
