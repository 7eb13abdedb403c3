/*
 * Builds a data asset from its JSON file: the type name picks the class, and the new instance
 * declares the fields that are then filled from the same file.
 */
#include "Platform/Assets/DataAsset.h"

#include "Platform/Assets/JsonFile.h"
#include "Platform/Scene/TypeRegistry.h"

namespace Platform {

std::shared_ptr<DataAsset> DataAsset::Load(const std::string& address) {
    const JsonFile root(address);

    std::shared_ptr<DataAsset> asset = TypeRegistry::Get().CreateDataAsset(root["type"].AsText());
    if (!asset) root["type"].Fail("there is no such kind of data asset");
    Fields fields;
    asset->Declare(fields);
    fields.Compile(asset.get(), root, {}, "type")(asset.get(), {});
    try {
        // Validation follows the setter, so it sees the file's values.
        asset->OnValidate();
    } catch (const ContentError& error) {
        root.Fail(error.what());
    }
    return asset;
}

}  // namespace Platform
