#pragma once

#include "Platform/Core/Math.h"
#include "Platform/Render/TextureSource.h"

namespace Platform {

/// A letter's distance field: 0.5 on its edge, rising inwards.
struct GlyphPicture {
    /// In ems from the pen's position on the baseline, y up.
    Rect area{};
    TextureRegion region;
};

/// The typeface, as the host provides it. All lengths are in ems.
class Font {
public:
    /// The distance from a letter's edge at which its field reaches 0 or 1.
    static constexpr float Spread = 0.1875f;

    virtual ~Font() = default;

    virtual float CapHeight() = 0;
    virtual float Advance(char32_t letter) = 0;
    virtual float Kerning(char32_t left, char32_t right) = 0;
    virtual GlyphPicture Glyph(char32_t letter) = 0;
};

}  // namespace Platform
