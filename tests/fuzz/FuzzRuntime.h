#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Platform/Assets/Content.h"
#include "Platform/Render/Font.h"
#include "common/Prelude.h"

/// A silent Runtime over the shipped content with every class registered. The player's files stay in memory.
class FuzzRuntime : public Runtime {
public:
    FuzzRuntime();

    /// Runs a few frames, short and long, and draws the last.
    void Play();
};

/// Stands in for the host's typeface.
struct BlockFont final : Font {
    float CapHeight() override { return 0.7f; }
    float Advance(char32_t letter) override { return static_cast<float>(letter % 8) / 8; }
    float Kerning(char32_t left, char32_t right) override { return left == right ? -0.2f : 0; }
    GlyphPicture Glyph(char32_t) override { return {.area = {{0, 0}, {1, 1}}}; }
};

inline std::string AsText(const uint8_t* data, size_t size) { return {data, data + size}; }

/// Ends the run, which keeps its input, when something that must hold for every input does not.
void Expect(bool holds, std::string_view what);

/// The asset that `json` describes, or null when it is refused. Only a `ContentError` that names the file may do that.
template <class T>
std::shared_ptr<T> LoadOrRefuse(const std::string& address, std::string json) {
    Content::Get().Add(address + ".json", std::move(json));
    try {
        return Assets::LoadNow<T>(address);
    } catch (const ContentError& error) {
        Expect(std::string_view(error.what()).starts_with(address), std::string("the file is named: ") + error.what());
        return nullptr;
    }
}
