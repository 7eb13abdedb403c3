#pragma once

#include <chrono>
#include <cstddef>

namespace Platform {

/// What the frame drawn last cost.
struct FrameStats {
    size_t drawCalls = 0, quads = 0;
    /// Of all textures on the graphics card, whether this frame used them or not.
    size_t textureBytes = 0;
    /// Pictures still being rasterised.
    size_t pendingPictures = 0;
    /// For making the mesh, with any rasterising and uploading on the frame's thread, but not for painting it.
    std::chrono::duration<double, std::milli> buildTime{};
};

}  // namespace Platform
