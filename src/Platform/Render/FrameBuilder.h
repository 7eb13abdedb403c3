#pragma once

#include <cstdint>
#include <vector>

#include "Platform/Render/DrawList.h"

namespace Platform {

class Camera;
class Drawable;

/// Turns the current Runtime's cameras, renderers and canvases into a mesh.
class FrameBuilder {
public:
    FrameBuilder(TextureSource& textures, Font& font) : list(textures, font) {}

    /// The whole screen, on a target of that many pixels. The mesh is good until the next call.
    const Mesh& BuildScreen(Vec2 targetSize);
    /// One camera's view of the world alone.
    const Mesh& BuildCamera(const Camera& camera, Vec2 targetSize);

private:
    struct Queued {
        int order;
        uint64_t age;
        Drawable* drawable;
    };

    void DrawCamera(const Camera& camera);
    void DrawInOrder(bool screenSpace);

    DrawList list;
    std::vector<const Camera*> cameras;
    std::vector<Queued> queue;
};

}  // namespace Platform
