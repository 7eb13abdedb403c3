/*
 * Reports a loaded scene's root to whoever asked for it, and numbers its cameras and canvases
 * within a layer. `Awake` saves each camera's clear flags as it overrides them, and `ArrangeScene`
 * gives them back on layer 0.
 */
#include "Plugins/YwSystem/YwRoot.h"

#include <algorithm>

#include "Platform/UI/Canvas.h"
#include "Plugins/YwSystem/YwApplication.h"
#include "Plugins/YwSystem/YwSceneManager.h"

void YwRoot::Declare(Fields& fields) {
    fields.Add("PreventLoadCallBack", PreventLoadCallBack);
    fields.Add("m_Cameras", m_Cameras);
    fields.Add("m_EventSystem", m_EventSystem);
}

void YwRoot::Awake() {
    if (PreventLoadCallBack || !YwSceneManager::Instance()) return;
    for (const Ref<Camera>& camera : m_Cameras)
        AllCameraClearFlags.emplace_back(camera, std::exchange(camera->clearFlags, ClearFlags::DepthOnly));
    YwApplication::OnLoaded(GetObject());
}

void YwRootAutoDestroy::Awake() {
    YwRoot::Awake();
    if (!YwSceneManager::Instance()) return;
    // Forgets the callback along with the root, so that the same name can be loaded again.
    YwApplication::OnUnloaded(GetObject());
    Destroy(GetObject());
}

void ArrangeScene(SceneObject& root, int layer) {
    // Layer 2 starts at 20, so its canvases get 20, 21, 22 and so on; an eleventh would get 30,
    // where layer 3 starts.
    const int first = layer * YwSceneManager::DEPTH_DISTANCE;
    root.SetLocalPosition(Vec3{0});

    auto cameras = root.GetComponent<YwRoot>()->AllCameraClearFlags;
    // Sorts a copy, so the root's own list keeps its order. The id settles equal depths, and since
    // the new numbers rise in the same order, arranging the scene again keeps it.
    std::ranges::sort(cameras, {}, [](const auto& each) { return std::pair(each.first->depth, each.first->Id()); });
    for (int depth = first; const auto& [camera, ownFlags] : cameras) {
        camera->clearFlags = layer == 0 ? ownFlags : ClearFlags::DepthOnly;
        camera->depth = static_cast<float>(depth++);
    }

    auto canvases = root.GetComponentsInChildren<Canvas>(Inactive::Include);
    std::ranges::sort(canvases, {}, [](const auto& each) { return std::pair(each->sortingOrder, each->Id()); });
    for (int order = first; const Ref<Canvas>& canvas : canvases) {
        canvas->sortingOrder = order++;
        canvas->LayOut();
    }
}
