#pragma once

#include <map>
#include <string>
#include <vector>

#include "Platform/Assets/Json.h"
#include "Platform/Core/Runtime.h"

namespace Platform {

/// The files that ship beside the program, named by their paths inside the content folder.
class Content {
public:
    static Content& Get() { return Runtime::Current().Service<Content>(); }

    bool Exists(const std::string& path) const;
    /// The file's bytes. Throws a `ContentError` when it is absent or the path leads out of the folder.
    std::string Read(const std::string& path) const;
    Json ReadJson(const std::string& path) const;
    /// Every file at or below `folder`, sorted.
    std::vector<std::string> List(const std::string& folder = {}) const;

    /// Supplies a file from memory; it hides one of that path on disk.
    void Add(std::string path, std::string bytes) { inMemory[std::move(path)] = std::move(bytes); }

private:
    std::map<std::string, std::string> inMemory;
};

}  // namespace Platform
