#pragma once

#include <functional>
#include <map>

#include "Scripts/Utils/Singleton/Singletons.h"
#include "Scripts/Utils/Travunes/ComponentReference.h"

namespace Games::Scripts::Utils::Travunes {

/// Loads assets by reference. A failed load gives an empty result, and is tried again at the next request.
class TravuneManager : public Singleton::Singleton<TravuneManager> {
public:
    template <class T>
    using Callback = std::type_identity_t<std::function<void(T)>>;

    /// These two keep nothing: the asset stays loaded for as long as the caller holds it.
    template <class T>
    Task<std::shared_ptr<T>> LoadAsset(AssetReference<T> reference) {
        const AssetHandle<T> load = reference.LoadAssetAsync();
        co_await load.Wait();
        co_return load.Result();
    }
    template <class T>
    void LoadAssetAsync(const AssetReference<T>& reference, Callback<std::shared_ptr<T>> callback) {
        reference.LoadAssetAsync().OnCompleted(std::move(callback));
    }

    /// These two keep the template loaded, and from then on call back at once.
    void LoadGameObjectAndCache(const TemplateReference& reference,
                                Callback<std::shared_ptr<const Template>> callback) {
        AssetHandle<const Template>& load = templates[reference];
        if (!load.IsValid() || load.Error()) load = reference.LoadAssetAsync();
        load.OnCompleted(std::move(callback));
    }
    template <class T>
    void LoadComponentAndCache(const ComponentReference<T>& reference, Callback<Prefab<T>> callback) {
        LoadGameObjectAndCache(reference, [callback = std::move(callback)](const auto& source) {
            callback(ComponentReference<T>::AsPrefab(source));
        });
    }

private:
    std::map<TemplateReference, AssetHandle<const Template>> templates;
};

}  // namespace Games::Scripts::Utils::Travunes
