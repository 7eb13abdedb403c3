/*
 * Climbs from the running program's path, as Linux gives it, towards the root until the folder
 * turns up.
 */
#include "Platform/Assets/ContentFolder.h"

namespace Platform {

std::filesystem::path FindNearProgram(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::path above = std::filesystem::read_symlink("/proc/self/exe", ignored);
    // An unreadable link leaves the path empty, which skips the climb.
    while (above.has_relative_path()) {
        above = above.parent_path();
        if (std::filesystem::is_directory(above / folder, ignored)) return above / folder;
    }
    return folder;
}

}  // namespace Platform
