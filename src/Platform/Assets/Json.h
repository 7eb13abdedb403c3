#pragma once

#include <nlohmann/json_fwd.hpp>

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

using Json = nlohmann::ordered_json;

/// Parses content text, in which comments are allowed. Throws a `ContentError` that names `file`.
Json ParseJson(std::string_view text, const std::string& file);

/// A value in a content file that knows where it stands, so that every complaint names file, field and reason.
/// It points into a document that must outlive it.
class JsonNode {
public:
    JsonNode(const Json& value, std::string file, std::string path = {})
        : value(&value), file(std::move(file)), path(std::move(path)) {}

    const Json& Raw() const { return *value; }
    const std::string& File() const { return file; }
    /// Empty for the whole file.
    const std::string& Path() const { return path; }
    /// "file: path"
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view reason) const;

    bool IsNull() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;

    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    const std::string& AsText() const;
    /// A list of `least` to `most` numbers.
    std::vector<float> AsFloats(size_t least, size_t most) const;
    /// The position of this text among `names`.
    size_t AsOneOf(std::span<const std::string_view> names) const;

    std::vector<JsonNode> Items() const;
    std::vector<std::pair<std::string, JsonNode>> Members() const;
    /// Refuses an object with any other member, so that a misspelt key is not silently ignored.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;
    bool Has(std::string_view key) const;
    /// Fails when the member is absent.
    JsonNode operator[](std::string_view key) const;

private:
    JsonNode Member(std::string_view key, const Json& member) const;

    const Json* value;
    std::string file;
    std::string path;
};

}  // namespace Platform
