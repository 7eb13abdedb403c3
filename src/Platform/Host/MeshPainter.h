#pragma once

#include <cstddef>

#include "Platform/Render/Bitmap.h"
#include "Platform/Render/Mesh.h"

namespace Platform {

/// The one shader and its buffers: draws a frame's mesh with one call per batch. Its objects go with the GL context.
class MeshPainter {
public:
    MeshPainter();

    /// Into the window, with its bottom left corner at that pixel and black around it.
    void Paint(const Mesh& mesh, Vec2Int corner);
    /// Into a texture, which is read back. Throws when the graphics card cannot make one of that size.
    Bitmap PaintToBitmap(const Mesh& mesh);

private:
    void ReserveIndices(size_t quads);

    int targetSizeUniform = -1;
    size_t indexedQuads = 0;
};

}  // namespace Platform
