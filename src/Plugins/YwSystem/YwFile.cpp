#include "Plugins/YwSystem/YwFile.h"

#include "common/Prelude.h"

namespace YwFile {

std::optional<std::filesystem::path> DirSearch(const std::filesystem::path& folder, const std::string& fileName) {
    namespace fs = std::filesystem;
    std::optional<fs::path> first;
    std::error_code failed, unknown;
    // A folder that may not be read is passed over; any other failure ends the search with what it found.
    for (fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, failed), end;
         !failed && entry != end; entry.increment(failed))
        if (entry->is_regular_file(unknown) && entry->path().filename() == fileName &&
            (!first || entry->path() < *first))
            first = entry->path();
    return first;
}

std::optional<std::filesystem::path> SearchTemplateFile(const std::string& fileName) {
    for (const auto& folder : Runtime::Current().Options().contentFolders)
        if (auto found = DirSearch(folder, fileName)) return found;
    return std::nullopt;
}

std::string GetPathTemplateFile(const std::string& fileName) { return SearchTemplateFile(fileName).value_or(""); }

}  // namespace YwFile
