/*
 * Enters enabled cameras into the list in `Graphics` and maps world points to pixels.
 * `WorldToPixels` holds the whole mapping; the screen and viewport conversions pass it the
 * display's size, while a frame passes that of its own target.
 */
#include "Platform/Render/Camera.h"

#include "Platform/Render/Graphics.h"

namespace Platform {
namespace {

Vec2 ScreenSize() { return Runtime::Current().display.size; }

}  // namespace

Ref<Camera> Camera::Main() {
    for (Camera& camera : Graphics::Get().cameras)
        if (camera.main) return camera;
    return nullptr;
}

void Camera::Declare(Fields& fields) {
    fields.Add("orthographicSize", orthographicSize);
    fields.Add("depth", depth);
    fields.Add("clearFlags", clearFlags);
    fields.Add("backgroundColor", backgroundColor);
    fields.Add("main", main);
    fields.Add("showsWorld", showsWorld);
}

void Camera::OnValidate() { CheckField(orthographicSize > 0, "orthographicSize", "must be above 0"); }

void Camera::OnEnable() { Graphics::Get().cameras.PushBack(*this); }

float Camera::Aspect() const { return ScreenSize().x / ScreenSize().y; }

Affine Camera::WorldToPixels(Vec2 targetSize) const {
    // With `orthographicSize` 5, a target 1080 pixels high gets 1080 / 2 / 5 = 108 pixels per
    // unit. Its width plays no part.
    const Vec2 right = Vec2(GetTransform().Right()) * (targetSize.y / 2 / orthographicSize);
    // The columns undo the camera's turn. The origin then puts the camera's position at the middle
    // of the target.
    Affine view{{right.x, -right.y}, {right.y, right.x}};
    view.origin = targetSize / 2.f - view.Direction(Position());
    return view;
}

Vec2 Camera::WorldToScreenPoint(Vec3 point) const { return WorldToPixels(ScreenSize()).Point(point); }
Vec2 Camera::WorldToViewportPoint(Vec3 point) const { return WorldToScreenPoint(point) / ScreenSize(); }

}  // namespace Platform
