// The input is a rich text, which is set in boxes from roomy to none at all. No box loses or adds a letter.

#include "FuzzRuntime.h"
#include "Platform/Render/TextLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<Letter> letters;
    ParseRichText(text, letters);
    std::erase_if(letters, [](const Letter& letter) { return letter.code <= ' '; });

    BlockFont font;
    TextLayout layout;
    for (const float width : {1000.f, 100.f, 1.f, 0.f}) {
        layout.Set(text, {.shrinkToFit = width < 1000}, {{0, 0}, {width, 100}}, font);
        const auto isPlaced = [](const Letter& letter, const TextLayout::Placed& placed) {
            return placed.letter.code == letter.code && std::isfinite(placed.pen.x + placed.pen.y);
        };
        Expect(std::ranges::equal(letters, layout.Letters(), isPlaced), "every letter has its place");
    }
    return 0;
}
