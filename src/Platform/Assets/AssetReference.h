#pragma once

#include <compare>
#include <concepts>
#include <string>

#include "Platform/Assets/Assets.h"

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

/// In content, a reference is the asset's address.
template <class R>
    requires std::derived_from<R, AssetReference<typename R::AssetType>>
struct Codec<R> {
    static R Read(const JsonNode& node) { return R(node.AsText()); }
};

}  // namespace Platform
