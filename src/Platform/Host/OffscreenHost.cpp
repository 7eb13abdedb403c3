/*
 * Serves as the graphics device of the current Runtime by handing the drawing to a `GlRenderer` in
 * a hidden window. `Open` makes video system, window and renderer on the first call that needs
 * them, and later calls share them. Live frames also set `live`, from which point `Prepare` is
 * passed on.
 */
#include "Platform/Host/OffscreenHost.h"

#include <fstream>

#include "Platform/Host/GlRenderer.h"
#include "Platform/Host/GlWindow.h"

namespace Platform {

struct OffscreenHost::Context {
    // Declared in the order of need, as the window needs the video system and the renderer the
    // window's GL context; destruction runs the other way.
    VideoSystem video{VideoSystem::Kind::OffScreen};
    GlWindow window{"", {16, 16}, SDL_WINDOW_HIDDEN};
    GlRenderer renderer;
};

OffscreenHost::OffscreenHost() { Graphics::Get().device = this; }

OffscreenHost::~OffscreenHost() {
    // The Runtime may be gone already, and `Graphics` is then left alone.
    if (Runtime::Exists()) Graphics::Get().device = nullptr;
}

OffscreenHost::Context& OffscreenHost::Open() {
    if (!context) context = std::make_unique<Context>();
    return *context;
}

Bitmap OffscreenHost::CaptureScreen(int magnification) { return Open().renderer.CaptureScreen(magnification); }

Bitmap OffscreenHost::RenderCamera(const Camera& camera, Vec2Int size) {
    return Open().renderer.RenderCamera(camera, size);
}

std::string OffscreenHost::EncodePng(const Bitmap& bitmap) { return Platform::EncodePng(bitmap); }

void OffscreenHost::Prepare(const Sprite& sprite) {
    // Before the first live frame, a loading sprite must not open a context.
    if (live) Open().renderer.Prepare(sprite);
}

void OffscreenHost::SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    const std::string bytes = EncodePng(bitmap);
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("Cannot write " + file.string());
}

const FrameStats& OffscreenHost::BuildLiveFrame() {
    Open().renderer.BuildLiveFrame();
    live = true;
    return Stats();
}

Bitmap OffscreenHost::CaptureLiveFrame() {
    GlRenderer& renderer = Open().renderer;
    live = true;
    return renderer.Painter().PaintToBitmap(renderer.BuildLiveFrame());
}

const FrameStats& OffscreenHost::Stats() { return Open().renderer.Stats(); }

}  // namespace Platform
