#pragma once

#include <memory>

#include "Platform/Assets/Content.h"
#include "Platform/Scene/World.h"
#include "common/Prelude.h"

/// The kit's singleton bases. Unlike the game's they log nothing, and leave a second instance alone.
namespace Games::Scripts::Utils::Singleton {

/// A plain object, made on first use.
template <class T>
class Singleton {
public:
    static T& Instance() { return Runtime::Current().Service<T>(); }
};

/// A component that ends with its scene: the first one there, inactive objects included, or else a new one.
template <class T, class Base = Component>
class MonoSingleton : public Base {
public:
    static T& Instance() {
        Ref<T>& held = Runtime::Current().Service<Slot>().instance;
        if (!held) held = FindFirst<T>(Inactive::Include);
        if (!held) held = SceneObject::Create(SimpleTypeName(typeid(T)) + " Singleton")->template AddComponent<T>();
        return *held;
    }

private:
    struct Slot {
        Ref<T> instance;
    };
};

/// A data asset: the first of its class in `DATA_FOLDER`, or none.
template <class T>
class ResourcesSingleton : public DataAsset {
public:
    static constexpr char DATA_FOLDER[] = "Data/Singleton";

    static std::shared_ptr<T> Instance() {
        std::shared_ptr<T>& held = Runtime::Current().Service<Slot>().instance;
        if (!held) held = Find();
        return held;
    }

private:
    struct Slot {
        std::shared_ptr<T> instance;
    };

    static std::shared_ptr<T> Find() {
        for (const std::string& file : Content::Get().List(DATA_FOLDER)) {
            if (!file.ends_with(".asset.json")) continue;
            const auto asset = Assets::LoadNow<DataAsset>(file.substr(0, file.rfind('.')));
            if (auto match = std::dynamic_pointer_cast<T>(asset)) return match;
        }
        return nullptr;
    }
};

}  // namespace Games::Scripts::Utils::Singleton
