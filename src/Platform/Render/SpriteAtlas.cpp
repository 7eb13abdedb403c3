/*
 * Fills an atlas from one JSON file and looks its sprites up by name; the map's shared pointers
 * keep them loaded while the atlas lives.
 */
#include "Platform/Render/SpriteAtlas.h"

#include "Platform/Assets/JsonFile.h"

namespace Platform {

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(const std::string& address) {
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->sprites = Read<decltype(sprites)>(JsonFile(address));
    return atlas;
}

std::shared_ptr<const Sprite> SpriteAtlas::GetSprite(const std::string& name) const {
    const auto found = sprites.find(name);
    return found == sprites.end() ? nullptr : found->second;
}

}  // namespace Platform
