#pragma once

#include <string>

#include "Platform/Core/IntrusiveList.h"
#include "Platform/Core/Runtime.h"
#include "Platform/Render/Bitmap.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Drawable.h"

namespace Platform {

class Sprite;

/// What a host that can draw does for the game. Its operations throw when they cannot be carried out.
class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;

    /// The screen as it would be drawn now, at `magnification` times its size.
    virtual Bitmap CaptureScreen(int magnification = 1) = 0;
    /// What one camera sees, without the interface, drawn into a texture of that size and read back.
    virtual Bitmap RenderCamera(const Camera& camera, Vec2Int size) = 0;
    /// The bytes of a 24-bit PNG file.
    virtual std::string EncodePng(const Bitmap& bitmap) = 0;
    /// Told of each sprite as it loads, so that it can be rasterised before its first appearance.
    virtual void Prepare(const Sprite&) {}
};

/// Everything that takes part in a drawn frame, and the host that draws it.
class Graphics {
public:
    static Graphics& Get() { return Runtime::Current().Service<Graphics>(); }

    /// Null with no host.
    GraphicsDevice* device = nullptr;
    /// The enabled ones.
    IntrusiveList<Camera> cameras;
    IntrusiveList<Drawable> drawables;
};

}  // namespace Platform
