#include "Scripts/Utils/Device/Folders.h"

#include <set>

namespace Games::Scripts::Utils::Extension::GameUtils {
namespace {

namespace fs = std::filesystem;

void Walk(const fs::path& folder, std::vector<fs::path>& files) {
    const std::set<fs::directory_entry> entries{fs::directory_iterator(folder), fs::directory_iterator()};
    for (const fs::directory_entry& entry : entries)
        if (!entry.is_directory()) files.push_back(entry);
    for (const fs::directory_entry& entry : entries)
        if (entry.is_directory() && !entry.is_symlink()) Walk(entry, files);
}

}  // namespace

std::vector<fs::path> GetAllFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    Walk(folder, files);
    return files;
}

void EnumerateFiles(const fs::path& folder, std::vector<fs::path>& files) {
    try {
        Walk(folder, files);
    } catch (const fs::filesystem_error&) {
        return;  // what was found so far stays in the list
    }
}

}  // namespace Games::Scripts::Utils::Extension::GameUtils
