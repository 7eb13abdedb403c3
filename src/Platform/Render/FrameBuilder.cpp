/*
 * Builds a mesh by running cameras and drawables through one `DrawList`. For a screen, the cameras
 * come first, then the debug lines, the drawables in screen space and last the labels, each
 * covering what came before. Both builds reuse the same list, so either one replaces the mesh that
 * the other returned.
 */
#include "Platform/Render/FrameBuilder.h"

#include <algorithm>

#include "Platform/Core/Log.h"
#include "Platform/Render/DebugDraw.h"
#include "Platform/Render/Graphics.h"

namespace Platform {

const Mesh& FrameBuilder::BuildScreen(Vec2 targetSize) {
    list.Begin(targetSize);
    cameras.clear();
    for (const Camera& camera : Graphics::Get().cameras) cameras.push_back(&camera);
    // The id settles equal depths, which keeps their order the same from frame to frame.
    std::ranges::sort(cameras, {}, [](const Camera* camera) { return std::pair(camera->depth, camera->Id()); });
    for (const Camera* camera : cameras) DrawCamera(*camera);

    if (const Ref<Camera> main = Camera::Main()) {
        list.SetView(main->WorldToPixels(targetSize));
        DebugDraw::Get().DrawLines(list);
    }

    // A display 1920 wide on a target of 3840 gives 2, so screen shapes keep their display
    // coordinates in an enlarged capture.
    const Vec2 magnification = targetSize / Vec2(Runtime::Current().display.size);
    list.SetView({{magnification.x, 0}, {0, magnification.y}});
    DrawInOrder(true);
    DebugDraw::Get().DrawLabels(list);
    return list.GetMesh();
}

const Mesh& FrameBuilder::BuildCamera(const Camera& camera, Vec2 targetSize) {
    list.Begin(targetSize);
    DrawCamera(camera);
    return list.GetMesh();
}

void FrameBuilder::DrawCamera(const Camera& camera) {
    if (camera.clearFlags == ClearFlags::SolidColor) list.Clear(camera.backgroundColor);
    if (!camera.showsWorld) return;
    // Must come before `DrawInOrder`, whose visibility test depends on the view.
    list.SetView(camera.WorldToPixels(list.GetMesh().targetSize));
    DrawInOrder(false);
}

void FrameBuilder::DrawInOrder(bool screenSpace) {
    queue.clear();
    for (Drawable& drawable : Graphics::Get().drawables) {
        if (drawable.IsScreenSpace() != screenSpace || !drawable.IsVisible(list)) continue;
        queue.push_back({drawable.sortingOrder, drawable.Id(), &drawable});
    }
    // Age never changes, so the members of a crowd do not swap places as they move.
    std::ranges::sort(queue, {}, [](const Queued& each) { return std::pair(each.order, each.age); });
    for (const Queued& each : queue) Guarded([&] { each.drawable->Draw(list); });
}

}  // namespace Platform
