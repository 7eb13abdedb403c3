/*
 * Loads and parses a file, then shares the document among all copies of the node.
 */
#include "Platform/Assets/JsonFile.h"

#include <nlohmann/json.hpp>

#include "Platform/Assets/Content.h"

namespace Platform {

JsonFile::JsonFile(const std::string& address)
    : JsonFile(std::make_shared<Json>(Content::Get().ReadJson(address + ".json")), address + ".json") {}

// The base takes its pointer before `parsed` is moved from; the move leaves the document where it
// is.
JsonFile::JsonFile(std::shared_ptr<const Json> parsed, std::string file)
    : JsonNode(*parsed, std::move(file)), document(std::move(parsed)) {}

}  // namespace Platform
