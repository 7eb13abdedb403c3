#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Platform/Scene/Scenes.h"
#include "common/Prelude.h"

/// Loads scenes and hands each one's root, which reports itself through its `YwRoot`, to whoever asked for it.
namespace YwApplication {

using OnLoadedDelegate = std::function<void(SceneObject& root)>;

/// Ignored, giving null, while a callback for that name is remembered.
std::shared_ptr<SceneLoad> LoadLevel(const std::string& sceneName, bool async, bool additive,
                                     OnLoadedDelegate onLoaded);
/// Calls the callback remembered under the root's name. Throws when there is none.
void OnLoaded(SceneObject& root);
/// Forgets that callback.
void OnUnloaded(const SceneObject& root);

/// Loads a scene and gives its root once all its objects have woken; nothing is remembered afterwards.
/// Throws when the scene cannot be loaded or no root reports itself.
Task<Ref<SceneObject>> LoadRoot(std::string sceneName, bool async, bool additive);

}  // namespace YwApplication
