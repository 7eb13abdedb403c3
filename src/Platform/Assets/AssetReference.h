#pragma once

#include <compare>
#include <concepts>
#include <string>

#include "Platform/Assets/Assets.h"
#include "Platform/Assets/Content.h"

namespace Platform {

/// Names an asset of kind `T` without loading it.
template <class T>
class AssetReference {
public:
    using AssetType = T;

    AssetReference() = default;
    explicit AssetReference(std::string address) : address(std::move(address)) {}

    const std::string& Address() const { return address; }
    AssetHandle<T> LoadAssetAsync() const { return Assets::Load<T>(address); }

    auto operator<=>(const AssetReference&) const = default;

private:
    std::string address;
};

/// In content, a reference is the asset's address. It is loaded only when needed, so a file that is not there is
/// refused here, when the content is read.
template <class R>
    requires std::derived_from<R, AssetReference<typename R::AssetType>>
struct Codec<R> {
    static R Read(const JsonNode& node) {
        const std::string& address = node.AsText();
        // A file of JSON has that address plus ".json"; others have the address itself.
        if (!Content::Get().Exists(address) && !Content::Get().Exists(address + ".json"))
            node.Fail("there is no such file in the content folder");
        return R(address);
    }
};

}  // namespace Platform
