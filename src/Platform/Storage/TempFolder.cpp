/*
 * Makes a uniquely named folder with mkdtemp and deletes it on destruction.
 */
#include "Platform/Storage/TempFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace Platform {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "lumvark-XXXXXX";
    // mkdtemp fills in the name in place, so `pattern` afterwards holds the real path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("No temporary folder could be made");
    path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace Platform
