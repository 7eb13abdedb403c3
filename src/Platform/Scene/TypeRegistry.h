#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Assets/DataAsset.h"
#include "Platform/Scene/Component.h"

namespace Platform {

/// The names by which content refers to component classes, data asset classes and layers.
class TypeRegistry {
public:
    static TypeRegistry& Get() { return Runtime::Current().Service<TypeRegistry>(); }

    /// Registers component and data asset classes under their own names.
    template <class... T>
    void Add() {
        (AddAs<T>(SimpleTypeName(typeid(T))), ...);
    }

    /// For a class whose own name is taken by one in another namespace.
    template <class T>
    void AddAs(const std::string& name) {
        if constexpr (std::derived_from<T, Component>) Insert(name, {&ComponentType::Of<T>(), nullptr});
        else Insert(name, {nullptr, []() -> std::shared_ptr<DataAsset> { return std::make_shared<T>(); }});
    }

    void AddLayer(std::string name);

    /// Each gives nothing for an unknown name.
    const ComponentType* FindComponent(std::string_view name) const;
    std::shared_ptr<DataAsset> CreateDataAsset(std::string_view name) const;
    std::optional<int> FindLayer(std::string_view name) const;

private:
    struct Entry {
        const ComponentType* component;
        std::shared_ptr<DataAsset> (*createAsset)();
    };

    void Insert(const std::string& name, Entry entry);

    std::map<std::string, Entry, std::less<>> entries;
    std::vector<std::string> layers{"Default"};
};

}  // namespace Platform
