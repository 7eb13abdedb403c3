#pragma once

#include <utility>
#include <vector>

#include "Platform/Render/Camera.h"
#include "common/Prelude.h"

/// Marks the root of a screen's or popup's scene, and reports it to the manager when it has loaded.
class YwRoot : public Component {
public:
    void Declare(Fields& fields) override;
    void Awake() override;
    Loader SetUpBy() const override {
        return {.setsUp = "the scene manager takes one only at the top of a scene that it opens", .atTopOfScene = true};
    }

    const std::vector<Ref<Camera>>& Cameras() const { return m_Cameras; }
    Ref<SceneObject> EventSystem() const { return m_EventSystem; }

    bool PreventLoadCallBack = false;
    /// How each camera cleared before the scene was put on a layer.
    std::vector<std::pair<Ref<Camera>, ClearFlags>> AllCameraClearFlags;

private:
    std::vector<Ref<Camera>> m_Cameras;
    Ref<SceneObject> m_EventSystem;
};

/// A root that goes as soon as it has reported itself.
class YwRootAutoDestroy final : public YwRoot {
public:
    void Awake() override;
};

/// Puts a scene's cameras and canvases on that layer, in the order they have among themselves.
void ArrangeScene(SceneObject& root, int layer);
