#pragma once

#include <filesystem>

namespace Platform {

/// A new, empty folder that is removed with everything in it: the data folder of a run that keeps nothing.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();
    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

}  // namespace Platform
