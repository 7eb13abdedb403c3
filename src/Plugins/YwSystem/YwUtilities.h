#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "Plugins/YwSystem/YwRoot.h"

/// Sees to it that the top-most object above it has a `YwRoot`.
class YwAutoController final : public Component {
public:
    void Declare(Fields& fields) override { fields.Add("Root", Root); }
    void Awake() override;

    Ref<YwRoot> Root;
};

// Markers without behaviour.
class YwAutoSceneManager final : public Component {};
class YwAutoAddUICamera final : public Component {};

/// The first one survives scene loads, and any later one removes its object.
class YwEventSystemAutoDestroy final : public Component {
public:
    static Ref<YwEventSystemAutoDestroy> Instance();
    void Awake() override;
};

/// Reaches a component's declared fields by name. Both throw when it has no such field of that type.
namespace YwReflection {

void* FindProp(Component& component, std::string_view name, const std::type_info& type);

template <class V>
V GetPropValue(Component& component, std::string_view name) {
    return *static_cast<V*>(FindProp(component, name, typeid(V)));
}

template <class V>
void SetPropValue(Component& component, std::string_view name, V value) {
    *static_cast<V*>(FindProp(component, name, typeid(V))) = std::move(value);
}

}  // namespace YwReflection

/// For tools: finds template files by their name.
namespace YwFile {

/// The first file of that name at or below the folder, in the order of their paths.
std::optional<std::filesystem::path> DirSearch(const std::filesystem::path& folder, const std::string& fileName);
/// The same over the content folders.
std::optional<std::filesystem::path> SearchTemplateFile(const std::string& fileName);
/// As text; empty when there is no such file.
std::string GetPathTemplateFile(const std::string& fileName);

}  // namespace YwFile
