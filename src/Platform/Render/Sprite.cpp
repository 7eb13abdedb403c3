/*
 * Turns an address into a picture backed by a parsed SVG document. A plain address reads and
 * parses the file, while one with a '#' takes the document of the whole file's sprite through the
 * asset loader, so that a group needs no parse of its own.
 */
#include "Platform/Render/Sprite.h"

#include "Platform/Assets/Content.h"
#include "Platform/Core/Errors.h"
#include "Platform/Render/Graphics.h"

namespace Platform {
namespace {

std::shared_ptr<const SvgDocument> ReadDocument(const std::string& file) {
    std::string text = Content::Get().Read(file);
    try {
        return std::make_shared<SvgDocument>(std::move(text));
    } catch (const std::runtime_error& error) {
        throw ContentError(file + ": " + error.what());
    }
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Load(const std::string& address) {
    const size_t hash = address.find('#');
    auto sprite = std::make_shared<Sprite>(address, hash == address.npos
                                                        ? ReadDocument(address)
                                                        : Assets::LoadNow<Sprite>(address.substr(0, hash))->document);
    // Without a graphics device the sprite loads all the same, only unprepared.
    if (GraphicsDevice* device = Graphics::Get().device) device->Prepare(*sprite);
    return sprite;
}

// `document` is declared before `localBounds`, so it is set when Pivot() and Size() read it. A 200
// by 100 canvas with its pivot at (50, 100) gives bounds from (-0.5, 0), 2 by 1 units large.
Sprite::Sprite(const std::string& address, std::shared_ptr<const SvgDocument> source)
    : document(std::move(source)),
      key(std::hash<std::string>{}(address)),
      localBounds{Vec2(-Pivot().x, Pivot().y - Size().y) / PixelsPerUnit, Size() / PixelsPerUnit} {
    const size_t hash = address.find('#');
    if (hash == address.npos) return;
    group = address.substr(hash + 1);
    if (!document->HasGroup(group)) throw ContentError(address + ": the picture has no top-level group of that id");
}

std::shared_ptr<const Sprite> Sprite::Group(const std::string& id) const {
    return Assets::LoadNow<Sprite>(Address() + '#' + id);
}

}  // namespace Platform
