#pragma once

#include <string>

#include "Platform/Core/Math.h"
#include "Platform/Host/SdlHandles.h"

namespace Platform {

/// SDL's video system, for as long as it lives.
class VideoSystem {
public:
    enum class Kind { Display, OffScreen };

    /// Throws when there is no such display.
    explicit VideoSystem(Kind kind);
    ~VideoSystem();
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
};

/// A window with its OpenGL ES 3 context, which is made current. Needs a `VideoSystem`.
class GlWindow {
public:
    /// Throws a message for the player when the machine has no OpenGL ES 3.
    GlWindow(const std::string& title, Vec2Int size, Uint32 flags);

    SDL_Window* Handle() const { return window.get(); }

private:
    std::unique_ptr<SDL_Window, SdlDeleter<SDL_DestroyWindow>> window;
    std::unique_ptr<void, SdlDeleter<SDL_GL_DeleteContext>> context;
};

}  // namespace Platform
