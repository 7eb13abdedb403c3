#pragma once

#include <string>

#include "Platform/Render/TextStyle.h"
#include "Platform/UI/Graphic.h"

namespace Platform {

/// Rich text in a rectangle. The members of its style are fields of its own, and presses pass through it by default.
///
///     "Text": {"text": "Play", "fontSize": 84, "align": "Left", "color": "#231a2e", "outlineWidth": 0}
class Text final : public Graphic {
public:
    Text() { blocksPointer = false; }
    void Declare(Fields& fields) override;

    std::string text;
    TextStyle style;

protected:
    void AddShapes(DrawList& list, const Affine& pose, const Rect& area, const Paint& paint) override;
};

}  // namespace Platform
