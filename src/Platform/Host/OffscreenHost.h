#pragma once

#include <filesystem>
#include <memory>

#include "Platform/Host/FrameStats.h"
#include "Platform/Render/Graphics.h"

namespace Platform {

/// Draws the current Runtime's screen on request, with no display. It costs nothing until the first request, which
/// throws when the machine has no OpenGL ES 3. One at a time; whoever owns the Runtime steps it.
class OffscreenHost : public GraphicsDevice {
public:
    OffscreenHost();
    ~OffscreenHost() override;

    Bitmap CaptureScreen(int magnification = 1) override;
    Bitmap RenderCamera(const Camera& camera, Vec2Int size) override;
    std::string EncodePng(const Bitmap& bitmap) override;
    void Prepare(const Sprite& sprite) override;

    /// Throws when the file cannot be written.
    void SavePng(const Bitmap& bitmap, const std::filesystem::path& file);
    void SaveScreen(const std::filesystem::path& file) { SavePng(CaptureScreen(), file); }

    /// Builds the frame as a window does, with stand-ins for pictures that are not ready, but does not paint it.
    /// From then on sprites are rasterised ahead as they load.
    const FrameStats& BuildLiveFrame();
    /// The same frame, painted.
    Bitmap CaptureLiveFrame();
    const FrameStats& Stats();

private:
    struct Context;

    Context& Open();

    std::unique_ptr<Context> context;
    bool live = false;
};

}  // namespace Platform
