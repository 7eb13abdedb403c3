#pragma once

#include "Platform/Host/FrameStats.h"
#include "Platform/Host/MeshPainter.h"
#include "Platform/Host/PictureCache.h"
#include "Platform/Host/Typeface.h"
#include "Platform/Render/FrameBuilder.h"
#include "Platform/Render/Graphics.h"

namespace Platform {

/// Draws the current Runtime's frames in the current GL context.
class GlRenderer : public GraphicsDevice {
public:
    GlRenderer();

    Bitmap CaptureScreen(int magnification) override;
    Bitmap RenderCamera(const Camera& camera, Vec2Int size) override;
    std::string EncodePng(const Bitmap& bitmap) override { return Platform::EncodePng(bitmap); }
    void Prepare(const Sprite& sprite) override { pictures.Prepare(sprite); }

    /// Builds a frame that never waits for a picture.
    const Mesh& BuildLiveFrame();
    MeshPainter& Painter() { return painter; }
    const FrameStats& Stats() const { return stats; }

private:
    /// Of the whole screen when there is no camera.
    const Mesh& Build(const Camera* camera, Vec2 size, MissingPictures missing);

    MeshPainter painter;
    TextureStore store;
    PictureCache pictures{store};
    Typeface typeface{store};
    FrameBuilder builder{pictures, typeface};
    FrameStats stats;
    char32_t nextLetter = '!';
};

}  // namespace Platform
