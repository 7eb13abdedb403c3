#include "Platform/Render/SpriteAtlas.h"

#include <nlohmann/json.hpp>

#include "Platform/Assets/Content.h"

namespace Platform {

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(const std::string& address) {
    const std::string file = address + ".json";
    const Json document = Content::Get().ReadJson(file);
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->sprites = Read<decltype(sprites)>(JsonNode(document, file));
    return atlas;
}

std::shared_ptr<const Sprite> SpriteAtlas::GetSprite(const std::string& name) const {
    const auto found = sprites.find(name);
    return found == sprites.end() ? nullptr : found->second;
}

}  // namespace Platform
