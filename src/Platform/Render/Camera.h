#pragma once

#include "Platform/Core/IntrusiveList.h"
#include "Platform/Scene/Component.h"

namespace Platform {

enum class ClearFlags {
    /// Wipes what the cameras before it drew.
    SolidColor,
    /// Draws over it.
    DepthOnly,
};

/// An orthographic view of the world that fills the screen. Cameras draw in the order of their `depth`.
class Camera : public Component, public ListNode<Camera> {
public:
    /// The first enabled camera that is marked `main`; empty when there is none.
    static Ref<Camera> Main();

    void Declare(Fields& fields) override;
    void OnValidate() override;
    void OnEnable() override;
    void OnDisable() override { Unlink(); }

    /// The screen's width over its height.
    float Aspect() const;
    /// The viewport runs from (0, 0) at the bottom left of the screen to (1, 1) at the top right.
    Vec2 WorldToViewportPoint(Vec3 point) const;
    Vec2 WorldToScreenPoint(Vec3 point) const;
    /// The mapping of the world onto a target of that many pixels.
    Affine WorldToPixels(Vec2 targetSize) const;

    /// Half the height of the view, in units.
    float orthographicSize = 5;
    float depth = 0;
    ClearFlags clearFlags = ClearFlags::SolidColor;
    Color backgroundColor = Colors::Black;
    bool main = false;
    /// False for a camera that only clears the screen.
    bool showsWorld = true;
};

}  // namespace Platform
