#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/Prelude.h"

/// Walks through folders.
namespace Games::Scripts::Utils::Extension::GameUtils {

/// The folder's files and then those of each subfolder, each sorted by name. Links to folders are not followed.
/// Throws `std::filesystem::filesystem_error`.
std::vector<std::filesystem::path> GetAllFiles(const std::filesystem::path& folder);
/// Appends the same; an error ends the walk silently.
void EnumerateFiles(const std::filesystem::path& folder, std::vector<std::filesystem::path>& files);

// Aids for an editor's asset database. Outside an editor there is nothing to save or to find.
inline void SaveAssets() {}
inline std::string GetAssetPath(const Asset&) { return {}; }
inline std::string GetGuid(const Asset&) { return {}; }
template <class T>
std::vector<std::shared_ptr<T>> GetAssetList(const std::string& /*folder*/) {
    return {};
}

}  // namespace Games::Scripts::Utils::Extension::GameUtils
