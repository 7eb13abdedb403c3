/*
 * Measures and draws the letters of one font with SDL_ttf, in units of the em. Advances and
 * kernings come from the large measuring size and are kept once found. Pictures come from the
 * smaller drawing size, turn into distance fields and go to the texture store, which may evict
 * them; `Glyph` then draws the letter anew. The place of each picture relative to the pen is kept
 * here, apart from the store.
 */
#include "Platform/Host/Typeface.h"

#include <algorithm>
#include <array>

#include "Platform/Host/DistanceField.h"

namespace Platform {
namespace {

constexpr std::array FontFiles{
    "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-ExtraBold.otf",
    "/usr/share/fonts/truetype/league-spartan/LeagueSpartan-ExtraBold.ttf",
};
constexpr int DrawingEm = 96, MeasuringEm = 1000;
constexpr int Margin = static_cast<int>(Font::Spread * DrawingEm);

uint8_t AlphaAt(const SDL_Surface& surface, int x, int y) {
    const auto* row = static_cast<const uint8_t*>(surface.pixels) + ptrdiff_t{y} * surface.pitch;
    return static_cast<uint8_t>(reinterpret_cast<const uint32_t*>(row)[x] >> surface.format->Ashift);
}

}  // namespace

// The library is the first member, so it starts before the fonts are opened and stops after they
// are closed.
Typeface::Library::Library() {
    if (TTF_Init() != 0) throw SdlError("Cannot start the font library");
}

Typeface::Typeface(TextureStore& store) : store(store), drawing(Open(DrawingEm)), measuring(Open(MeasuringEm)) {
    int top = 0;
    // The top of a flat capital above the baseline: 700 pixels at this size make 0.7 em.
    TTF_GlyphMetrics32(measuring.get(), 'H', nullptr, nullptr, nullptr, &top, nullptr);
    capHeight = static_cast<float>(top) / MeasuringEm;
}

Typeface::Handle Typeface::Open(int pixelsPerEm) {
    for (const char* file : FontFiles) {
        if (Handle font{TTF_OpenFont(file, pixelsPerEm)}) {
            // Hinting bends outlines to the pixel grid of one size, but these measures and shapes
            // serve all sizes.
            TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
            return font;
        }
    }
    throw std::runtime_error("The font League Spartan ExtraBold is missing: install fonts-league-spartan");
}

float Typeface::Advance(char32_t letter) {
    const auto [entry, isNew] = advances.try_emplace(letter);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(measuring.get(), letter, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / MeasuringEm;
    }
    return entry->second;
}

float Typeface::Width(std::u32string_view text) const {
    // Zeros fill the rest and end the text, so at most seven letters fit; `Kerning` passes four at
    // most. Letters are cut to 16 bits here, which is why `Kerning` skips those above 0xffff.
    std::array<Uint16, 8> terminated{};
    std::ranges::copy(text, terminated.begin());
    int width = 0;
    TTF_SizeUNICODE(measuring.get(), terminated.data(), &width, nullptr);
    return static_cast<float>(width) / MeasuringEm;
}

float Typeface::Kerning(char32_t left, char32_t right) {
    // The left letter takes the upper half of the key, so AV and VA are kept apart. A skipped pair
    // stays at zero.
    const auto [entry, isNew] = kernings.try_emplace(uint64_t{left} << 32 | right);
    if (isNew && std::max(left, right) <= 0xffff) {
        // The library applies this font's kerning only to whole texts, so the pair is measured between two letters
        // that kern with nothing.
        using Text = std::u32string;
        // If H, A and V are 700, 650 and 640 wide and AV kerns by -80, this is 2610 - 2050 - 2040
        // + 1400 = -80, or -0.08 em.
        entry->second = Width(Text{'H', left, right, 'H'}) - Width(Text{'H', left, 'H'}) -
                        Width(Text{'H', right, 'H'}) + Width(U"HH");
    }
    return entry->second;
}

GlyphPicture Typeface::Glyph(char32_t letter) {
    const TextureRegion* stored = store.Find(letter);
    const TextureRegion region = stored ? *stored : store.Add(letter, DrawField(letter), false);
    // `DrawField` fills in the area, so it has to be read after the drawing above.
    return {areas[letter], region};
}

Raster Typeface::DrawField(char32_t letter) {
    const SdlSurface line(TTF_RenderGlyph32_Blended(drawing.get(), letter, {255, 255, 255, 255}));
    if (!line) return {};
    Vec2Int low(line->w, line->h), high(-1);
    for (int y = 0; y < line->h; ++y) {
        for (int x = 0; x < line->w; ++x) {
            if (AlphaAt(*line, x, y) == 0) continue;
            low = glm::min(low, {x, y});
            high = glm::max(high, {x, y});
        }
    }
    // A letter without ink, such as a space, has an advance but no picture.
    if (high.x < 0) return {};

    // Both bounds are inclusive, hence the 1: ink in columns 5 to 44 is 40 wide, plus a margin on
    // each side.
    const Vec2Int size = high - low + 1 + 2 * Margin;
    Bitmap field(size.x, size.y);
    for (int y = low.y; y <= high.y; ++y)
        for (int x = low.x; x <= high.x; ++x) field.At(x - low.x + Margin, y - low.y + Margin).a = AlphaAt(*line, x, y);
    MakeDistanceField(field, Margin);

    // The surface grows to the left of the pen, and above the line, for a letter that reaches there.
    int left = 0, top = 0;
    TTF_GlyphMetrics32(drawing.get(), letter, &left, nullptr, nullptr, &top, nullptr);
    // The pen's place on the surface: a letter reaching 3 pixels left of it has the pen at column
    // 3, and one taller than the ascent pushes the baseline down.
    const Vec2Int pen(std::max(-left, 0), std::max(top, TTF_FontAscent(drawing.get())));
    // Rows count downwards but the area upwards from the baseline: with the baseline at 80 and the
    // lowest ink in row 79, the bottom is at `-Margin`.
    const Vec2 bottomLeft(low.x - Margin - pen.x, pen.y - (high.y + 1 + Margin));
    areas[letter] = {bottomLeft / float{DrawingEm}, Vec2(size) / float{DrawingEm}};
    return {std::move(field), size, {0, 0}};
}

}  // namespace Platform
