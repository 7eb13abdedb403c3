#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Platform/Core/Math.h"

namespace Platform {

using TextureId = uint32_t;

/// What the one shader reads. The material travels with each vertex, so only a change of texture ends a batch.
struct Vertex {
    /// In target pixels from the bottom left corner.
    Vec2 position{};
    Vec2 uv{};
    std::array<uint8_t, 4> color{}, overlay{};
    /// Twice the colours' strength at 255, unchanged at 128.
    uint8_t saturation = 128;
    uint8_t fade = 0;
    uint8_t additive = 0;
    uint8_t unused = 0;
    /// For letters, whose texture holds distances: the distance of the edge, and the width of its blur. 0 otherwise.
    uint16_t edge = 0, edgeBlur = 0;
};

/// A frame ready for the graphics card: quads in drawing order, in runs that share a texture.
struct Mesh {
    struct Batch {
        TextureId texture = 0;
        uint32_t firstQuad = 0, quads = 0;
    };

    Vec2 targetSize{};
    Color background{0, 0, 0, 1};
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
};

}  // namespace Platform
