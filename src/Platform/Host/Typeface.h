#pragma once

#include <SDL_ttf.h>

#include <unordered_map>

#include "Platform/Host/SdlHandles.h"
#include "Platform/Host/TextureStore.h"
#include "Platform/Render/Font.h"

namespace Platform {

/// The installed font. Each letter is drawn once, as a distance field that is crisp at any size and with any outline.
class Typeface : public Font {
public:
    /// Throws when the font is not installed.
    explicit Typeface(TextureStore& store);

    float CapHeight() override { return capHeight; }
    float Advance(char32_t letter) override;
    float Kerning(char32_t left, char32_t right) override;
    GlyphPicture Glyph(char32_t letter) override;

private:
    using Handle = std::unique_ptr<TTF_Font, SdlDeleter<TTF_CloseFont>>;

    struct Library {
        Library();
        ~Library() { TTF_Quit(); }
    };

    static Handle Open(int pixelsPerEm);
    float Width(std::u32string_view text) const;
    Raster DrawField(char32_t letter);

    Library library;
    TextureStore& store;
    /// Measuring uses a far larger size than drawing, because the library rounds to whole pixels.
    Handle drawing, measuring;
    float capHeight = 0;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<uint64_t, float> kernings;
    std::unordered_map<char32_t, Rect> areas;
};

}  // namespace Platform
