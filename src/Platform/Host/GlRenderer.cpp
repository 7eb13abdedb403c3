#include "Platform/Host/GlRenderer.h"

namespace Platform {
namespace {

/// The screen on which one SVG px of the interface is one pixel.
constexpr Vec2 LayoutSize(1080, 1920);

Vec2 ScreenSize() { return Runtime::Current().display.size; }

float DensityOf(Vec2 size) { return std::min(size.x / LayoutSize.x, size.y / LayoutSize.y); }

}  // namespace

GlRenderer::GlRenderer() { pictures.BeginFrame(DensityOf(ScreenSize()), MissingPictures::StandIn); }

Bitmap GlRenderer::CaptureScreen(int magnification) {
    return painter.PaintToBitmap(
        Build(nullptr, ScreenSize() * static_cast<float>(magnification), MissingPictures::Wait));
}

Bitmap GlRenderer::RenderCamera(const Camera& camera, Vec2Int size) {
    return painter.PaintToBitmap(Build(&camera, size, MissingPictures::Wait));
}

const Mesh& GlRenderer::BuildLiveFrame() {
    // The common letters are made one a frame from the start, so that a popup full of new ones does not stall.
    if (nextLetter <= '~') typeface.Glyph(nextLetter++);
    return Build(nullptr, ScreenSize(), MissingPictures::StandIn);
}

const Mesh& GlRenderer::Build(const Camera* camera, Vec2 size, MissingPictures missing) {
    if (size.x < 1 || size.y < 1) throw std::invalid_argument("Cannot draw a picture without pixels");
    const auto start = std::chrono::steady_clock::now();
    store.BeginFrame();
    pictures.BeginFrame(DensityOf(size), missing);
    const Mesh& mesh = camera ? builder.BuildCamera(*camera, size) : builder.BuildScreen(size);
    stats = {.drawCalls = mesh.batches.size(),
             .quads = mesh.vertices.size() / 4,
             .textureBytes = store.Bytes(),
             .pendingPictures = pictures.Pending(),
             .buildTime = std::chrono::steady_clock::now() - start};
    return mesh;
}

}  // namespace Platform
