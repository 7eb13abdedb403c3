#pragma once

#include <memory>
#include <string>

#include "Platform/Assets/Json.h"

namespace Platform {

/// The top value of the content file at an address, which is that address plus ".json". It owns the document that the
/// nodes taken from it point into.
class JsonFile : public JsonNode {
public:
    /// Throws a `ContentError` when the file is absent or is not JSON.
    explicit JsonFile(const std::string& address);

private:
    JsonFile(std::shared_ptr<const Json> parsed, std::string file);

    std::shared_ptr<const Json> document;
};

}  // namespace Platform
