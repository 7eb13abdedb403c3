#pragma once

#include <filesystem>

namespace Platform {

/// How a program ends when its content cannot be loaded.
inline constexpr int BadContentExitCode = 2;

/// The nearest folder of that name beside or above the running program; the name itself when there is none.
std::filesystem::path FindNearProgram(const std::filesystem::path& folder);

}  // namespace Platform
