#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace Drive {

/// The data folder of a run that was given none.
class ScratchFolder {
public:
    ScratchFolder() {
        if (!mkdtemp(path.data())) throw std::runtime_error("Cannot make the folder " + path);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::string path = std::filesystem::temp_directory_path() / "lumvark-drive-XXXXXX";
};

}  // namespace Drive
