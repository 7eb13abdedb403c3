/*
 * Looks files up by relative path, first among those supplied from memory and then in the content
 * folders in their configured order, where the first match wins. Listing merges all these sources.
 */
#include "Platform/Assets/Content.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <sstream>

#include "Platform/Core/Errors.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

std::optional<fs::path> FindOnDisk(const fs::path& path) {
    // A ".." component is refused even in "a/../b", which would stay inside; a name such as "a..b"
    // passes.
    if (path.is_absolute() || std::find(path.begin(), path.end(), "..") != path.end()) return std::nullopt;
    std::error_code ignored;
    for (const fs::path& folder : Runtime::Current().Options().contentFolders)
        if (fs::is_regular_file(folder / path, ignored)) return folder / path;
    return std::nullopt;
}

}  // namespace

bool Content::Exists(const std::string& path) const { return inMemory.contains(path) || FindOnDisk(path); }

std::string Content::Read(const std::string& path) const {
    if (const auto found = inMemory.find(path); found != inMemory.end()) return found->second;
    const auto location = FindOnDisk(path);
    if (!location) throw ContentError(path + ": there is no such file in the content folder");
    const std::ifstream file(*location, std::ios::binary);
    if (!file) throw ContentError(path + ": the file cannot be read");
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

Json Content::ReadJson(const std::string& path) const { return ParseJson(Read(path), path); }

std::vector<std::string> Content::List(const std::string& folder) const {
    // The set sorts the paths and drops repeats, since one path may be in memory and in several
    // folders.
    std::set<std::string> paths;
    // The added slash keeps "ui" from matching "uikit/a.png".
    for (const auto& [path, bytes] : inMemory)
        if (folder.empty() || path.starts_with(folder + "/")) paths.insert(path);
    std::error_code absent;
    // A root that lacks this folder gives an empty walk, because the error code takes the place of
    // an exception.
    for (const fs::path& root : Runtime::Current().Options().contentFolders)
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, absent))
            if (entry.is_regular_file()) paths.insert(entry.path().lexically_relative(root).generic_string());
    return {paths.begin(), paths.end()};
}

}  // namespace Platform
