/*
 * Resolves the names used in content. Components and data assets share one table, so a name stands
 * for one class of either kind, while a layer's number is its place in a list.
 */
#include "Platform/Scene/TypeRegistry.h"

namespace Platform {

void TypeRegistry::Insert(const std::string& name, Entry entry) {
    // Registering the same class again keeps the first entry and passes the check below.
    const Entry& known = entries.try_emplace(name, entry).first->second;
    if (known.component != entry.component || known.createAsset != entry.createAsset)
        throw std::logic_error("Two classes are registered under the name " + name);
}

void TypeRegistry::AddLayer(std::string name) {
    if (FindLayer(name)) return;
    if (layers.size() == MaxLayers) throw std::logic_error("There is no room for the layer " + name);
    layers.push_back(std::move(name));
}

const ComponentType* TypeRegistry::FindComponent(std::string_view name) const {
    const auto found = entries.find(name);
    return found == entries.end() ? nullptr : found->second.component;
}

std::shared_ptr<DataAsset> TypeRegistry::CreateDataAsset(std::string_view name) const {
    const auto found = entries.find(name);
    // A component's name is found too, but its entry has no creator, so it gives nothing here.
    return found == entries.end() || !found->second.createAsset ? nullptr : found->second.createAsset();
}

std::optional<int> TypeRegistry::FindLayer(std::string_view name) const {
    const auto found = std::ranges::find(layers, name);
    if (found == layers.end()) return std::nullopt;
    return static_cast<int>(found - layers.begin());
}

LayerMask MaskOf(std::string_view layerName) {
    const auto layer = TypeRegistry::Get().FindLayer(layerName);
    // Layer 0 gives 1 and layer 2 gives 4; an unknown name gives an empty mask.
    return layer ? LayerMask{1} << *layer : 0;
}

}  // namespace Platform
