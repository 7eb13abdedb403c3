#pragma once

#include <string>

#include "Platform/Render/Renderer.h"
#include "Platform/Render/TextStyle.h"

namespace Platform {

/// A rich-text label in the world. A template sets the style's fields directly; `fontSize` is in units.
class TextRenderer : public Renderer {
public:
    void Declare(Fields& fields) override;
    /// An estimate on the large side: letters are measured only when they are drawn.
    Rect Bounds() const override;
    void Draw(DrawList& list) override;

    std::string text;
    TextStyle style{.fontSize = 0.4f};
    /// The box, centred on the object. Without one the text never wraps and is aligned on the object itself.
    Vec2 size{0};
};

}  // namespace Platform
