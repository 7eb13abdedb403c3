#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Assets/AssetReference.h"
#include "Scripts/Utils/Singleton/Singletons.h"

namespace Games::Scripts::Utils::Travunes {

using DataReference = AssetReference<DataAsset>;

struct DataReferenceInfo {
    void Declare(Fields& fields) {
        fields.Require("typeName", typeName);
        fields.Require("dataRef", dataRef);
    }

    /// The class's name without its namespaces.
    std::string typeName;
    DataReference dataRef;
};

/// Something that takes a while to get ready.
class IInitial {
public:
    virtual ~IInitial() = default;
    virtual bool Initialized() const = 0;
    virtual void SetInitialized(bool value) = 0;
    virtual void Initialize() = 0;
};

/// Loads the data assets that it lists, and hands them out by class.
class TravuneDataHolder : public Singleton::ResourcesSingleton<TravuneDataHolder>,
                          public IInitial,
                          public std::enable_shared_from_this<TravuneDataHolder> {
public:
    /// None until every load has ended, and for a class that is not listed or did not load.
    template <class T>
    static std::shared_ptr<T> GetData() {
        const auto holder = Instance();
        return holder ? std::dynamic_pointer_cast<T>(holder->Loaded(SimpleTypeName(typeid(T)))) : nullptr;
    }

    void Declare(Fields& fields) override { fields.Add("dataReferenceInfos", dataReferenceInfos); }
    void OnValidate() override;

    bool Initialized() const override { return initialized; }
    void SetInitialized(bool value) override { initialized = value; }
    void Initialize() override;

private:
    std::shared_ptr<DataAsset> Loaded(const std::string& typeName) const;
    bool AllLoadsEnded() const;

    std::vector<DataReferenceInfo> dataReferenceInfos;
    std::map<std::string, AssetHandle<DataAsset>> loads;
    bool initialized = false;
};

/// A data asset that the holder lists. The first answer stands, even when it came too early and was none.
template <class T>
class AddressScriptableSingleton : public DataAsset {
public:
    static std::shared_ptr<T> GetInstance() { return Runtime::Current().Service<FirstAnswer>().instance; }

private:
    struct FirstAnswer {
        std::shared_ptr<T> instance = TravuneDataHolder::GetData<T>();
    };
};

}  // namespace Games::Scripts::Utils::Travunes
