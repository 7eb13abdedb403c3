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
/// refused here, when the content is read. So is a file of another kind, for a kind that can be told by reading its
/// file alone and says so with `static constexpr bool ReadWhereNamed = true`: such a file is read here once, as its
/// first use would read it. Other kinds, such as templates, may name what names them.
template <class R>
    requires std::derived_from<R, AssetReference<typename R::AssetType>>
struct Codec<R> {
    using Kind = std::remove_const_t<typename R::AssetType>;

    static R Read(const JsonNode& node) {
        const std::string& address = node.AsText();
        // A file of JSON has that address plus ".json"; others have the address itself.
        if (!Content::Get().Exists(address) && !Content::Get().Exists(address + ".json"))
            node.Fail("there is no such file in the content folder");
        if constexpr (requires { requires Kind::ReadWhereNamed; }) {
            try {
                Assets::LoadNow<Kind>(address);
            } catch (const ContentError& error) {
                node.Fail(error.what());
            }
        }
        return R(address);
    }
};

}  // namespace Platform
