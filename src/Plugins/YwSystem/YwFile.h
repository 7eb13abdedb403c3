#pragma once

#include <filesystem>
#include <optional>
#include <string>

/// For tools: finds template files by their name.
namespace YwFile {

/// The first file of that name at or below the folder, in the order of their paths. Folders that may not be read
/// are passed over.
std::optional<std::filesystem::path> DirSearch(const std::filesystem::path& folder, const std::string& fileName);
/// The same over the content folders.
std::optional<std::filesystem::path> SearchTemplateFile(const std::string& fileName);
/// As text; empty when there is no such file.
std::string GetPathTemplateFile(const std::string& fileName);

}  // namespace YwFile
