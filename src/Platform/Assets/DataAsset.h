#pragma once

#include "Platform/Assets/Assets.h"
#include "Platform/Assets/Fields.h"

namespace Platform {

/// A shared record of settings. Its file (the address plus ".json") holds the registered class as "type",
/// beside that class's fields.
class DataAsset : public Asset {
public:
    static std::shared_ptr<DataAsset> Load(const std::string& address);

    virtual void Declare(Fields&) {}
    /// Runs once the fields are set. Refuse bad values with `CheckField`.
    virtual void OnValidate() {}
};

}  // namespace Platform
