#include "Plugins/YwSystem/YwFile.h"

#include "common/Prelude.h"

namespace YwFile {

std::optional<std::filesystem::path> DirSearch(const std::filesystem::path& folder, const std::string& fileName) {
    std::optional<std::filesystem::path> first;
    std::error_code unreadable;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, unreadable))
        if (entry.is_regular_file() && entry.path().filename() == fileName && (!first || entry.path() < *first))
            first = entry.path();
    return first;
}

std::optional<std::filesystem::path> SearchTemplateFile(const std::string& fileName) {
    for (const auto& folder : Runtime::Current().Options().contentFolders)
        if (auto found = DirSearch(folder, fileName)) return found;
    return std::nullopt;
}

std::string GetPathTemplateFile(const std::string& fileName) { return SearchTemplateFile(fileName).value_or(""); }

}  // namespace YwFile
