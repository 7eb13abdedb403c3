#pragma once

#include "Platform/Scene/World.h"
#include "common/Singleton/Singleton.h"

namespace Pellorin::Utilities::Singleton {

enum class Lifetime { Scene, Persistent };

/// What the two kinds of component singleton share. A destroyed instance counts as none.
template <class T, class Base, Lifetime Span>
class ComponentSingleton : public Base {
public:
    /// The registered instance; failing that, the first active one in the scenes; failing that, a new one.
    static T& Instance() {
        if (T* instance = Registered().Get()) [[likely]]
            return *instance;
        return FindOrCreate();
    }

    /// The registered instance, or an empty handle. For late work, which must not conjure a new one.
    static Ref<T> Existing() { return Registered(); }
    static bool IsExist() { return static_cast<bool>(Registered()); }

    /// Registers this component, or destroys its object when another one is registered.
    void Awake() override {
        T* self = static_cast<T*>(this);
        if (!IsExist()) Register(*self);
        else if (Registered().Get() != self) Destroy(this->GetObject());
    }

private:
    struct Slot {
        Ref<T> instance;
    };

    static Ref<T>& Registered() { return Runtime::Current().Service<Slot>().instance; }

    static T& Register(T& instance) {
        Registered() = instance;
        if (Span == Lifetime::Persistent) instance.GetObject().KeepAcrossLoads();
        return instance;
    }

    [[gnu::noinline]] static T& FindOrCreate() {
        if (const Ref<T> found = FindFirst<T>()) return Register(*found);
        T& created = Register(*SceneObject::Create(SimpleTypeName(typeid(T)))->template AddComponent<T>());
        LogCreation(typeid(T));
        return created;
    }
};

/// The base of a component service that ends with its scene.
template <class T, class Base = Component>
class MonoSingleton : public ComponentSingleton<T, Base, Lifetime::Scene> {};

/// The base of a component service that survives scene loads.
template <class T>
class PersistentMonoSingleton : public ComponentSingleton<T, Component, Lifetime::Persistent> {};

}  // namespace Pellorin::Utilities::Singleton
