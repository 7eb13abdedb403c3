#pragma once

#include <stdexcept>

#include "Platform/Assets/AssetReference.h"
#include "common/Prelude.h"

namespace Games::Scripts::Utils::Travunes {

using TemplateReference = AssetReference<const Template>;

/// Names a template whose root carries a `T`. Its operations fail with "Opera Result Null" when the template does
/// not load, and give none when it carries no `T`: an instance without one is destroyed, since nobody could hold it.
template <class T>
class ComponentReference : public TemplateReference {
public:
    using TemplateReference::TemplateReference;

    Task<Prefab<T>> LoadAssetAsync() const { return Load(TemplateReference::LoadAssetAsync()); }

    Task<Ref<T>> InstantiateAsync(Vec3 position, Quat rotation, Ref<Transform> parent = nullptr) const {
        return Instantiate(TemplateReference::LoadAssetAsync(), {parent, position, rotation});
    }
    Task<Ref<T>> InstantiateAsync(Ref<Transform> parent = nullptr, bool instantiateInWorldSpace = false) const {
        return Instantiate(TemplateReference::LoadAssetAsync(),
                           {.parent = parent, .keepWorldPose = instantiateInWorldSpace});
    }

    /// Destroys the object that the operation made, or makes yet.
    static void ReleaseInstance(Task<Ref<T>> operation) { DestroyResult(std::move(operation)).Forget(); }

    static bool ValidateAsset(const Asset& asset) {
        const auto* source = dynamic_cast<const Template*>(&asset);
        return source && source->Prototype().template GetComponent<T>();
    }
    /// Only an editor can look into an asset by its path.
    static bool ValidateAsset(std::string_view /*path*/) { return false; }

    /// Empty when there is no template or it carries no `T`.
    static Prefab<T> AsPrefab(const std::shared_ptr<const Template>& source) {
        return source && ValidateAsset(*source) ? Prefab<T>(source) : Prefab<T>();
    }

private:
    // These are static so that the reference need not outlive its operations.
    static Task<std::shared_ptr<const Template>> Loaded(AssetHandle<const Template> load) {
        co_await load.Wait();
        if (!load.Result()) throw std::runtime_error("Opera Result Null");
        co_return load.Result();
    }

    static Task<Prefab<T>> Load(AssetHandle<const Template> load) { co_return AsPrefab(co_await Loaded(load)); }

    static Task<Ref<T>> Instantiate(AssetHandle<const Template> load, Placement placement) {
        const std::shared_ptr<const Template> source = co_await Loaded(load);
        const Ref<SceneObject> instance = source->Instantiate(placement);
        Ref<T> component = instance->template GetComponent<T>();
        if (!component) Destroy(instance);
        co_return component;
    }

    static Task<> DestroyResult(Task<Ref<T>> operation) {
        try {
            Destroy(co_await operation);
        } catch (const std::exception&) {
            co_return;  // a failed operation made nothing
        }
    }
};

}  // namespace Games::Scripts::Utils::Travunes
