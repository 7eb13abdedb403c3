#pragma once

#include "Platform/Assets/Fields.h"
#include "Platform/Core/Math.h"

namespace Platform {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

/// How a block of rich text is set in its box. The text is UTF-8 and may hold `<color=name>`, `<color=#rrggbb[aa]>`,
/// `<b>` and `<br>`.
struct TextStyle {
    /// The em, in the units of the box.
    float fontSize = 48;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = true;
    /// Makes the letters smaller until the block fits its box, but not below `minFontSize`.
    bool shrinkToFit = false;
    float minFontSize = 0;
    /// From baseline to baseline, in ems.
    float lineSpacing = 1.15f;
    /// How far the outline reaches beyond the letters, in ems, up to 0.15; 0 for none.
    float outlineWidth = 0.1f;
    Color outlineColor{0x23 / 255.f, 0x1a / 255.f, 0x2e / 255.f, 1};

    void Declare(Fields& fields) {
        fields.Add("fontSize", fontSize);
        fields.Add("align", align);
        fields.Add("verticalAlign", verticalAlign);
        fields.Add("wrap", wrap);
        fields.Add("shrinkToFit", shrinkToFit);
        fields.Add("minFontSize", minFontSize);
        fields.Add("lineSpacing", lineSpacing);
        fields.Add("outlineWidth", outlineWidth);
        fields.Add("outlineColor", outlineColor);
    }
};

}  // namespace Platform
