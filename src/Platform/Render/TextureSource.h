#pragma once

#include "Platform/Core/Math.h"
#include "Platform/Render/Mesh.h"

namespace Platform {

class Sprite;

/// Where a rasterised picture lies in a texture.
struct TextureRegion {
    TextureId texture = 0;
    /// The part of the picture's canvas that is stored, within the unit square; the rest is transparent.
    Rect trimmed{};
    /// Take a point of the canvas to texture coordinates.
    Vec2 offset{}, scale{};

    Vec2 ToTexture(Vec2 uv) const { return offset + uv * scale; }
};

/// The host's side of a `DrawList`: hands out textures, valid for the frame being built.
class TextureSource {
public:
    virtual ~TextureSource() = default;

    /// The sprite, fit to be shown at `scale` target pixels per SVG px.
    virtual TextureRegion Picture(const Sprite& sprite, float scale) = 0;
    /// The same, untrimmed in a texture of its own that repeats.
    virtual TextureRegion RepeatingPicture(const Sprite& sprite, float scale) = 0;
    virtual TextureRegion White() = 0;
};

}  // namespace Platform
