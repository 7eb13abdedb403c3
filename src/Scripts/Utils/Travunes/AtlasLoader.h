#pragma once

#include <map>
#include <string>

#include "Platform/Render/SpriteAtlas.h"
#include "Scripts/Utils/Singleton/Singletons.h"

namespace Games::Scripts::Utils::Travunes {

/// The one load of an atlas. Requests are answered in order when it ends, and at once from then on.
class CacheAtlasRequestOperation {
public:
    void RequestAtlas(const std::string& name, const SpriteAtlasManager::Callback& callback) {
        if (!_cacheLoadAtlas.IsValid()) _cacheLoadAtlas = Assets::Load<const SpriteAtlas>(name);
        _cacheLoadAtlas.OnCompleted(callback);
    }

private:
    AssetHandle<const SpriteAtlas> _cacheLoadAtlas;
};

/// While it is enabled, answers the engine's requests for atlases with the asset whose address is the name.
class AtlasLoader : public Singleton::MonoSingleton<AtlasLoader> {
public:
    void OnEnable() override { SpriteAtlasManager::Get().atlasRequested.Connect(this, &AtlasLoader::RequestAtlas); }
    void OnDisable() override { SpriteAtlasManager::Get().atlasRequested.Disconnect(*this); }

    void RequestAtlas(const std::string& name, const SpriteAtlasManager::Callback& callback) {
        _atlas[name].RequestAtlas(name, callback);
    }

private:
    std::map<std::string, CacheAtlasRequestOperation> _atlas;
};

}  // namespace Games::Scripts::Utils::Travunes
