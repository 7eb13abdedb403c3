#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Assets/Assets.h"
#include "Platform/Core/Math.h"
#include "Platform/Render/SvgDocument.h"

namespace Platform {

/// A picture: "Art/X.svg", or its top-level group "Art/X.svg#name" alone on the same canvas. Loading one reads only
/// its tags; the host rasterises it for the size it is shown at. Copies are cheap and share the file's text.
class Sprite : public Asset {
public:
    static constexpr float PixelsPerUnit = 100;

    static std::shared_ptr<Sprite> Load(const std::string& address);
    /// Throws when the address names a group that the document lacks.
    Sprite(const std::string& address, std::shared_ptr<const SvgDocument> document);

    /// In SVG px.
    Vec2 Size() const { return document->Size(); }
    /// In SVG px from the top left corner.
    Vec2 Pivot() const { return document->Pivot(); }
    const Border& GetBorder() const { return document->GetBorder(); }
    /// The ids of the file's top-level groups, in drawing order.
    const std::vector<std::string>& Groups() const { return document->Groups(); }
    /// The canvas in world units about the pivot, y up.
    const Rect& LocalBounds() const { return localBounds; }

    /// One of `Groups()` as a picture of its own.
    std::shared_ptr<const Sprite> Group(const std::string& id) const;

    /// Stands for the address in the host's caches, which thus keep no asset loaded.
    uint64_t Key() const { return key; }
    /// An SVG of just this picture, stretched to that many pixels.
    std::string Source(int width, int height) const { return document->Extract(group, width, height); }

private:
    std::string group;
    std::shared_ptr<const SvgDocument> document;
    uint64_t key;
    Rect localBounds;
};

}  // namespace Platform
