#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Platform/Core/Signal.h"
#include "Platform/Render/Sprite.h"

namespace Platform {

/// Sprites that load and unload together. Its file is the address plus ".json": {"coin": "Art/UI/Coin.svg", ...}
class SpriteAtlas : public Asset {
public:
    static std::shared_ptr<SpriteAtlas> Load(const std::string& address);

    /// Null for a name that it does not hold.
    std::shared_ptr<const Sprite> GetSprite(const std::string& name) const;

private:
    std::map<std::string, std::shared_ptr<const Sprite>> sprites;
};

/// Where those who need an atlas by name meet whoever provides atlases.
struct SpriteAtlasManager {
    using Callback = std::function<void(std::shared_ptr<const SpriteAtlas>)>;

    static SpriteAtlasManager& Get() { return Runtime::Current().Service<SpriteAtlasManager>(); }

    /// Emit it to ask. With no provider connected there is no answer.
    Signal<const std::string&, const Callback&> atlasRequested;
};

}  // namespace Platform
